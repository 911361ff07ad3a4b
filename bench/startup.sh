#!/bin/bash
# Cold start: launches the game headless to its first frame and a bare SDL2 program that draws one picture and one
# text, in turn, RUNS times each (15), every run on a fresh data folder, and prints the median wall time and peak
# resident memory of each, the ratio of the medians and the load average they were taken at. Run by hand after
# `make build` and `cmake --build build/release --target bare_sdl` (bench/README.md); a loaded machine makes single
# runs noisy, so trust the medians.
#   bench/startup.sh [KIVO_PROGRAM]
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/release/app/kivo}
bare=build/release/bench/bare_sdl
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "$program is missing: build it first" >&2; exit 1; }
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec python3 - "$game" "$bare" "${RUNS:-15}" <<'PY'
import os, statistics, subprocess, sys, tempfile, time

game, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
commands = {
    "game": lambda folder: [game, "--headless", "--frames", "1", "--data-dir", folder],
    "bare": lambda folder: [bare, "assets/Images/Loading/Sticker_010.svg", "assets/Fonts/Game.ttf"],
}
load_before = os.getloadavg()[0]
seconds = {name: [] for name in commands}
peak_kb = {name: [] for name in commands}
for _ in range(runs):
    for name, command in commands.items():
        with tempfile.TemporaryDirectory() as folder:
            start = time.perf_counter()
            child = subprocess.Popen(command(folder), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            seconds[name].append(time.perf_counter() - start)
            if status != 0:
                sys.exit(f"{name} failed with status {status}: {' '.join(command(folder))}")
            peak_kb[name].append(usage.ru_maxrss)
median = {name: statistics.median(values) for name, values in seconds.items()}
for name in commands:
    print(f"{name}: median {median[name] * 1000:.1f} ms, peak resident {statistics.median(peak_kb[name]) / 1024:.1f} MB"
          f" (fastest {min(seconds[name]) * 1000:.1f} ms, {runs} runs)")
print(f"ratio game/bare: {median['game'] / median['bare']:.2f}")
print(f"load average: {load_before:.1f} before, {os.getloadavg()[0]:.1f} after")
PY
