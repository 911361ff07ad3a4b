#!/usr/bin/env python3
"""Makes the shop's wallpapers and special stickers from the game's own pictures.

Wallpapers: assets/Images/Wallpapers/w1.jpg to w12.jpg, 1242x2688, three packs of four, each pack on one of the
playground backgrounds with the cat and that playground's stickers. Special stickers:
assets/Images/SpecialStickers/Sticker01.png to Sticker15.png, 512x512, the cat and fourteen stickers with a white
outline. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert; the files are committed, so building the game
does not run this.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
IMAGES = ROOT / "assets" / "Images"
WIDTH, HEIGHT = 1242, 2688
JPEG_QUALITY = 78
STICKER_SIZE, OUTLINE = 512, 14

# Per wallpaper of a pack: the cat's box and four stickers' boxes, (x, y, size) in pixels.
LAYOUTS = [
    [(271, 1500, 700), (90, 420, 330), (820, 520, 330), (130, 1080, 280), (860, 1150, 280)],
    [(321, 380, 600), (100, 1250, 360), (780, 1250, 360), (240, 1750, 300), (700, 1800, 300)],
    [(171, 900, 900), (120, 300, 300), (822, 300, 300), (120, 2050, 300), (822, 2050, 300)],
    [(421, 1100, 400), (120, 500, 420), (700, 500, 420), (120, 1650, 420), (700, 1650, 420)],
]


def svg_parts(path, prefix):
    """The root's viewBox and its content, with ids made unique by `prefix`."""
    text = path.read_text()
    root = re.search(r"<svg\b[^>]*>", text)
    view_box = re.search(r'viewBox="([^"]+)"', root.group(0)).group(1)
    inner = text[root.end():text.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', inner)
    return view_box, inner


def placed(path, prefix, x, y, width, height, aspect="xMidYMid meet"):
    view_box, inner = svg_parts(path, prefix)
    return (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{view_box}" '
            f'preserveAspectRatio="{aspect}">{inner}</svg>')


def render(svg_text, out_png, width, height, work):
    source = work / "compose.svg"
    source.write_text(svg_text)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(out_png), str(source)], check=True)


def wallpapers(work):
    folder = IMAGES / "Wallpapers"
    folder.mkdir(parents=True, exist_ok=True)
    cat = IMAGES / "Kivo.svg"
    for pack in range(3):
        stickers = [IMAGES / "Stickers" / f"Sticker_{pack * 100 + n:03d}.svg" for n in range(1, 16)]
        for page, layout in enumerate(LAYOUTS):
            number = pack * 4 + page + 1
            parts = [placed(IMAGES / "Playgrounds" / f"Background_{pack}.svg", "bg", 0, 0, WIDTH, HEIGHT,
                            "xMidYMid slice")]
            # A soft light behind the cat, so that it stands out from the background.
            cx, cy, size = layout[0]
            parts.append(f'<circle cx="{cx + size / 2}" cy="{cy + size / 2}" r="{size * 0.62}" fill="#FFFFFF" '
                         f'fill-opacity="0.45"/>')
            parts.append(placed(cat, "cat", cx, cy, size, size))
            for index, (x, y, box) in enumerate(layout[1:]):
                sticker = stickers[(page * 4 + index) % len(stickers)]
                parts.append(placed(sticker, f"s{index}", x, y, box, box))
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                   f'viewBox="0 0 {WIDTH} {HEIGHT}">{"".join(parts)}</svg>')
            png = work / f"w{number}.png"
            render(svg, png, WIDTH, HEIGHT, work)
            subprocess.run(["convert", str(png), "-strip", "-sampling-factor", "4:2:0", "-quality",
                            str(JPEG_QUALITY), str(folder / f"w{number}.jpg")], check=True)


def special_stickers(work):
    folder = IMAGES / "SpecialStickers"
    folder.mkdir(parents=True, exist_ok=True)
    sources = [IMAGES / "Kivo.svg"] + [IMAGES / "Stickers" / f"Sticker_{pack * 100 + n:03d}.svg"
                                       for pack in range(3) for n in (2, 5, 8, 11, 14)][:14]
    inner = STICKER_SIZE - 2 * (OUTLINE + 20)
    for number, source in enumerate(sources, start=1):
        png = work / f"sticker{number}.png"
        subprocess.run(["rsvg-convert", "-w", str(inner), "-h", str(inner), "-a", "-o", str(png), str(source)],
                       check=True)
        subprocess.run(["convert", str(png), "-background", "none", "-gravity", "center", "-extent",
                        f"{STICKER_SIZE}x{STICKER_SIZE}",
                        "(", "+clone", "-alpha", "extract", "-morphology", "Dilate", f"Disk:{OUTLINE}",
                        "-background", "white", "-alpha", "shape", ")",
                        "+swap", "-composite", "-strip", f"PNG32:{folder / f'Sticker{number:02d}.png'}"], check=True)


def main():
    with tempfile.TemporaryDirectory() as temporary:
        work = Path(temporary)
        wallpapers(work)
        special_stickers(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
