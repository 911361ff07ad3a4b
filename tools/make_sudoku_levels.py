#!/usr/bin/env python3
"""Writes the Sudoku levels, assets/<Mode>/Level_<n>.json, with Debian's qqwing (apt-get install qqwing).

Usage: make_sudoku_levels.py [COUNT]   (50 levels a mode by default; the files are committed, and neither the
build nor the tests run this)

Each file is one grid in the game's saved-grid format: 81 cells in row order, no white space, members in the
order num, canEdit, andNum, hintNum. A given digit has canEdit false and num equal to its answer; a cell to fill
has num 0. qqwing only prints puzzles with a single solution, and every one is counted again here to be sure.
"""
import json
import shutil
import subprocess
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
# Game mode to qqwing's difficulty; the four modes step up one grade each.
MODES = [("Easy", "simple"), ("Medium", "easy"), ("Hard", "intermediate"), ("Expert", "expert")]


def qqwing(*arguments, text=None):
    return subprocess.run(["qqwing", *arguments], input=text, capture_output=True, text=True, check=True).stdout


def generate(difficulty, count):
    """Pairs of (puzzle, solution), each 81 characters with '.' for an empty cell."""
    puzzles = []
    while len(puzzles) < count:
        lines = qqwing("--generate", str(count - len(puzzles)), "--difficulty", difficulty, "--one-line",
                       "--solution").split()
        for puzzle, solution in zip(lines[0::2], lines[1::2]):
            if puzzle not in (p for p, _ in puzzles):
                puzzles.append((puzzle, solution))
    return puzzles


def check(puzzle, solution):
    if len(puzzle) != 81 or len(solution) != 81 or not solution.isdigit() or "0" in solution:
        sys.exit(f"qqwing gave a malformed grid: {puzzle} {solution}")
    if any(p != "." and p != s for p, s in zip(puzzle, solution)):
        sys.exit(f"the solution does not keep the givens: {puzzle}")
    counted = qqwing("--solve", "--count-solutions", "--nosolution", text=puzzle + "\n")
    if "solution to the puzzle is unique" not in counted:
        sys.exit(f"not a single solution ({counted.strip()}): {puzzle}")


def level_json(puzzle, solution):
    blocks = [{"num": 0 if p == "." else int(p), "canEdit": p == ".", "andNum": int(s), "hintNum": "000000000"}
              for p, s in zip(puzzle, solution)]
    return json.dumps({"blocks": blocks}, separators=(",", ":"))


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 50
    if not shutil.which("qqwing"):
        sys.exit("qqwing is missing: apt-get install qqwing")
    for mode, difficulty in MODES:
        folder = ASSETS / mode
        folder.mkdir(exist_ok=True)
        for old in folder.glob("Level_*.json"):
            old.unlink()
        for level, (puzzle, solution) in enumerate(generate(difficulty, count)):
            check(puzzle, solution)
            (folder / f"Level_{level}.json").write_text(level_json(puzzle, solution))
        print(f"{mode}: {count} levels ({difficulty})")


if __name__ == "__main__":
    main()
