#!/bin/bash
# A screen at rest: the Release game in a real window under Xvfb, untouched for 30 s on Home, on Settings over Home,
# on the calendar over Home and on the first playground, then bare_sdl's window redrawing one full-screen picture at
# 60 frames a second, one after the other in the same sitting. Each runs 5 s to settle, then 30 s measured: its CPU
# time (utime + stime from /proc), the frames its window presented (from the game's --tally lines) and its resident
# memory. Prints each one's share of a core and its ratio to the bare window. Run by hand after `make build` and
# `cmake --build build/release --target bare_sdl` (bench/README.md).
#   bench/idle.sh [KIVO_PROGRAM]
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/release/app/kivo}
bare=build/release/bench/bare_sdl
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "$program is missing: build it first" >&2; exit 1; }
done
for command in Xvfb openssl; do
  command -v "$command" > /dev/null || { echo "$command is missing: run scripts/setup.sh" >&2; exit 1; }
done
exec python3 - "$game" "$bare" <<'PY'
import os, re, subprocess, sys, tempfile, time

sys.dont_write_bytecode = True
sys.path.insert(0, "bench")
import profile_file

game, bare = sys.argv[1], sys.argv[2]
SETTLE, MEASURED = 300, 1800  # frames, at 60 a second
KEY = "idle_bench_key_for_its_profiles_"  # the game reads its profile with KIVO_PROFILE_KEY
NOW = "2024-05-15T10:00:00"
TICKS = os.sysconf("SC_CLK_TCK")

def challenges():
    games = [(1, 3, 1), (2, 0, 0), (3, 2, 0), (4, 4, 0), (5, 1, 0)]
    return [{"Id": i, "GameId": g, "ChallengeType": t, "IsCompleted": False, "CompletePercent": 0,
             "CompleteValue": 0, "IsReceivedReward": False} for i, g, t in games]

def profile(claimed_today, stickers=()):
    # Past the tutorial, with today's challenges rolled; the calendar is due unless today's day is claimed.
    return {"Stickers": [{"Id": sticker, "PlaygroundId": 0} for sticker in stickers],"TutorialStep": 3, "PlayTimes": 3, "Gold": 10, "Silver": 2000, "ExtraLife": 1,
            "LastClaimDailyRewardItemId": 6 if claimed_today else 5,
            "LastTimeClaimDailyReward": "2024-05-15T09:00:00" if claimed_today else "2024-05-14T09:00:00",
            "LastTimeResetDailyReward": "2024-05-01T09:00:00", "LastTimeResetDailyChallenge": "2024-05-15T08:00:00",
            "CurrentDailyChallengeId": 1, "DailyChallenges": challenges()}

screens = [  # name, the player's profile, input script
    ("Home", profile(True), ""),
    ("Settings over Home", profile(True), "1 wait-for MenuBtn 900\n30 tap-on MenuBtn\n"),
    ("calendar over Home", profile(False), ""),
    # Every sticker of the first playground, out on its ground.
    ("playground", profile(True, range(1, 16)), "1 wait-for PlaygroundBtn0 900\n30 tap-on PlaygroundBtn0\n"),
]

def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as file:
        fields = file.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime

def resident_mb(pid):
    with open(f"/proc/{pid}/status") as file:
        status = dict(line.split(":", 1) for line in file)
    return int(status["VmRSS"].split()[0]) / 1024, int(status["VmHWM"].split()[0]) / 1024

def measure(command, environment):
    child = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    marks = {}
    for line in child.stderr:
        tally = re.search(r"Tally: (\d+) of (\d+) frames presented", line)
        if not tally:
            continue
        presented, frames = int(tally[1]), int(tally[2])
        if frames in (SETTLE, SETTLE + MEASURED) and frames not in marks:
            marks[frames] = (time.monotonic(), cpu_seconds(child.pid), presented, resident_mb(child.pid))
    status = child.wait()
    if status != 0 or len(marks) != 2:
        sys.exit(f"{' '.join(command)} failed (status {status}, {len(marks)} of 2 tallies)")
    (start, cpu_start, presented_start, _), (end, cpu_end, presented_end, memory) = marks[SETTLE], marks[SETTLE + MEASURED]
    return {"share": (cpu_end - cpu_start) / (end - start), "presented": presented_end - presented_start,
            "seconds": end - start, "rss": memory[0], "peak": memory[1]}

read_end, write_end = os.pipe()
server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "720x1280x24", "-nolisten", "tcp"],
                          pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_end)
display = os.read(read_end, 16).decode().strip()
environment = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", KIVO_PROFILE_KEY=KEY)
environment.pop("SDL_VIDEODRIVER", None)
load_before = os.getloadavg()[0]
results = {}
try:
    for name, record, script in screens:
        with tempfile.TemporaryDirectory() as folder:
            profile_file.write(folder, record, KEY)
            command = [game, "--frames", str(SETTLE + MEASURED), "--tally", str(SETTLE), "--data-dir", folder,
                       "--now", NOW, "--seed", "1"]
            if script:
                with open(os.path.join(folder, "input.txt"), "w") as file:
                    file.write(script)
                command += ["--input", os.path.join(folder, "input.txt")]
            results[name] = measure(command, environment)
    results["bare window"] = measure(
        [bare, "--window", "assets/Images/Playgrounds/Background_0.svg", str(SETTLE + MEASURED)], environment)
finally:
    server.terminate()
    server.wait()

bare_share = results["bare window"]["share"]
print(f"{'':20} {'core':>6} {'x bare':>7} {'presented':>10} {'a second':>9} {'RSS MB':>7} {'peak MB':>8}")
for name, r in results.items():
    print(f"{name:20} {r['share']:6.3f} {r['share'] / bare_share:7.3f} {r['presented']:10d}"
          f" {r['presented'] / r['seconds']:9.1f} {r['rss']:7.1f} {r['peak']:8.1f}")
print(f"over {MEASURED / 60:.0f} s each after {SETTLE / 60:.0f} s to settle;"
      f" load average: {load_before:.1f} before, {os.getloadavg()[0]:.1f} after")
PY
