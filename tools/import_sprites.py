#!/usr/bin/env python3
"""Imports the sprites listed in tools/sprites.txt from Twemoji into assets/.

Needs npm, which fetches the set once into build/. The imported files are committed, so building the game does not.
"""
import re
import subprocess
import sys
import tarfile
from pathlib import Path

PACKAGE = "@twemoji/svg"
VERSION = "15.0.0"
ROOT = Path(__file__).resolve().parent.parent
MANIFEST = ROOT / "tools" / "sprites.txt"
COLOUR = re.compile(r"#(?:[0-9a-f]{6}|[0-9a-f]{3})\b", re.IGNORECASE)


def read_pictures():
    """Maps each code point to its SVG text."""
    cache = ROOT / "build" / "art"
    archive = cache / f"twemoji-svg-{VERSION}.tgz"
    if not archive.exists():
        cache.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "pack", "--silent", f"{PACKAGE}@{VERSION}"], cwd=cache, check=True)
    with tarfile.open(archive) as tar:
        return {Path(m.name).stem: tar.extractfile(m).read().decode() for m in tar if m.name.endswith(".svg")}


def six_digits(colour):
    digits = colour.lstrip("#").upper()
    return "".join(digit * 2 for digit in digits) if len(digits) == 3 else digits


def recolour(svg, rules):
    swaps = {}
    for rule in rules:
        if not re.fullmatch(r"(\*|[0-9a-f]{6}|[0-9a-f]{3})=[0-9a-f]{6}", rule, re.IGNORECASE):
            raise ValueError(f"'{rule}' is not OLD=NEW")
        old, new = rule.split("=")
        swaps[six_digits(old)] = "#" + new.upper()
    present = {six_digits(colour) for colour in COLOUR.findall(svg)}
    if absent := swaps.keys() - present - {"*"}:
        raise ValueError(f"no colour {' '.join(sorted(absent))} in the picture; it has {' '.join(sorted(present))}")
    svg = COLOUR.sub(lambda match: swaps.get(six_digits(match[0]), swaps.get("*", match[0])), svg)
    # Shapes that name no colour are black unless the root gives them one.
    return svg.replace("<svg ", f'<svg fill="{swaps["*"]}" ', 1) if "*" in swaps else svg


def main():
    pictures = read_pictures()
    imported = set()
    for number, line in enumerate(MANIFEST.read_text().splitlines(), 1):
        if not (fields := line.partition("#")[0].split()):
            continue
        try:
            path, code_point, *rules = fields
            if path in imported:
                raise ValueError(f"{path} is listed twice")
            if code_point not in pictures:
                raise ValueError(f"the set has no picture {code_point}")
            svg = recolour(pictures[code_point], rules)
        except ValueError as error:
            sys.exit(f"{MANIFEST.name}:{number}: {error}")
        target = ROOT / "assets" / f"{path}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(svg.strip() + "\n")
        imported.add(path)
    print(f"Imported {len(imported)} sprites")


if __name__ == "__main__":
    main()
