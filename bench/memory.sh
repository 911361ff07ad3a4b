#!/bin/bash
# Peak memory: runs the game headless through each case below, from a seeded data folder and an input script, and
# prints the peak resident memory of the run (the kernel's figure, which `/usr/bin/time -v` reports too), the
# median of RUNS runs (3). Each case runs twice: as a logic run, which draws nothing and which the aims are for,
# and with its last frame drawn (--screenshot), which adds the software display, the pictures that frame shows and
# the PNG writer. SHOTS=DIR keeps those frames, to see that each case reached its screen. Run by hand after
# `make build` (bench/README.md); figures from a Debug or sanitizer build say nothing.
#   bench/memory.sh [KIVO_PROGRAM]
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/release/app/kivo}
[ -x "$game" ] || { echo "$game is missing: build it first" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec python3 - "$game" "${RUNS:-3}" <<'PY'
import os, re, statistics, subprocess, sys, tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, "bench")
import profile_file

game, runs = sys.argv[1], int(sys.argv[2])
NOW = "2024-05-15T10:00:00"


# A player past the tutorial who owns every sticker of the three playgrounds and has 100 gold fish: nothing is due
# on Home today (the calendar was claimed this morning, no challenge is complete), so each case sees only its screens.
def seasoned_player():
    challenges = [{"Id": i + 1, "GameId": game_id, "ChallengeType": 0, "IsCompleted": False, "CompletePercent": 0,
                   "CompleteValue": 0, "IsReceivedReward": False} for i, game_id in enumerate([3, 0, 2, 4, 1])]
    return {"TutorialStep": 3, "PlayTimes": 3, "Gold": 100, "Silver": 5000, "UnlockPlaygroundCount": 3,
            "Stickers": [{"Id": playground * 100 + i, "PlaygroundId": playground}
                         for playground in range(3) for i in range(1, 16)],
            "LastTimeClaimDailyReward": "2024-05-15T09:00:00", "LastTimeResetDailyReward": "2024-05-01T09:00:00",
            "LastClaimDailyRewardItemId": 2, "LastTimeResetDailyChallenge": "2024-05-15T08:00:00",
            "LastTimeResetStickerFish": "2024-05-15T08:00:00", "CurrentDailyChallengeId": 1,
            "DailyChallenges": challenges}


HOME = ["wait-for Home 900"]
SHOP = HOME + ["tap-on ShopBtn", "wait-for ViewWallPaper1 300"]
PREVIEW = SHOP + ["tap-on ViewWallPaper1", "wait-for WallpaperPack 300"]


def playground(index):
    # A page is tapped once the pager has come to rest on it.
    swipes = [step for page in range(index) for step in ("drag-from PlaygroundBtn%d -300 0 0.3" % page, "+60")]
    return HOME + swipes + ["wait-for PlaygroundBtn%d 120" % index, "tap-on PlaygroundBtn%d" % index,
                            "wait-for Playground 600"]


# name: (the aim in MB, the seeded profile or None for a first start, the script's steps, frames after its last)
CASES = {
    # The first frame of a first start, as bench/startup.sh measures it, and the rest of its first second.
    "loading screen": (20, None, [], 1),
    "loading screen, first second": (None, None, [], 60),
    "home": (None, seasoned_player(), HOME, 120),
    "playground 0": (25, seasoned_player(), playground(0), 120),
    "playground 1": (25, seasoned_player(), playground(1), 120),
    "playground 2": (25, seasoned_player(), playground(2), 120),
    "shop": (None, seasoned_player(), SHOP, 120),
    "wallpaper preview": (35, seasoned_player(), PREVIEW, 120),
    "preview, purchase and saving": (50, seasoned_player(), PREVIEW + [
        "tap-on PurchaseBt", "wait-for MessageBox 900"], 60),
}


# The input script, whose waits stop its clock: the run lasts its frames, its waits at most and what comes after.
def write_script(file, steps, frames_after):
    frame, waits = 0, 0
    with open(file, "w") as script:
        for step in steps:
            if step.startswith("+"):
                frame += int(step[1:])
                continue
            frame += 1
            script.write("%d %s\n" % (frame, step))
            waits += int(step.split()[-1]) if step.startswith("wait-for") else 0
    return frame + waits + frames_after


def peak_kb(name, steps, profile, frames_after, drawn):
    peaks = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as folder:
            data = os.path.join(folder, "data")
            os.mkdir(data)
            if profile is not None:
                profile_file.write(data, profile)
            script = os.path.join(folder, "input.txt")
            frames = write_script(script, steps, frames_after)
            command = [game, "--headless", "--data-dir", data, "--now", NOW, "--seed", "1", "--input", script,
                       "--frames", str(frames)]
            if drawn:
                shots = os.environ.get("SHOTS")
                shot = os.path.join(shots, re.sub(r"\W+", "-", name) + ".png") if shots else None
                command += ["--screenshot", os.path.abspath(shot) if shot else os.path.join(folder, "shot.png")]
            with open(os.path.join(folder, "log.txt"), "w+") as log:
                child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
                _, status, usage = os.wait4(child.pid, 0)
                if os.waitstatus_to_exitcode(status) != 0:
                    log.seek(0)
                    sys.exit("%s: the game ended with status %d (3: a step never came up)\n%s\n%s" % (
                        name, os.waitstatus_to_exitcode(status), " ".join(command), log.read()[-2000:]))
            peaks.append(usage.ru_maxrss)
    return statistics.median(peaks)


load_before = os.getloadavg()[0]
print("%-30s %9s %9s %7s" % ("case", "logic MB", "drawn MB", "aim MB"))
for name, (aim, profile, steps, frames_after) in CASES.items():
    logic = peak_kb(name, steps, profile, frames_after, False) / 1024
    drawn = peak_kb(name, steps, profile, frames_after, True) / 1024
    verdict = "" if aim is None else ("  ok" if logic <= aim else "  OVER")
    print("%-30s %9.1f %9.1f %7s%s" % (name, logic, drawn, "-" if aim is None else aim, verdict))
print("load average: %.1f before, %.1f after (median of %d runs each)" % (load_before, os.getloadavg()[0], runs))
PY
