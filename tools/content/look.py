#!/usr/bin/env python3
"""Draws a contact sheet of pictures, screenshots or glyphs of the icon set. It needs no build."""

import argparse
import base64
import math
import struct
import sys
from fnmatch import fnmatchcase
from pathlib import Path
from xml.sax.saxutils import escape

import project
from art import draw, library, palette, raster

SHEET_WIDTH = 1440
PICTURE_CELL = 144
SHOT_CELL = 360
MARGIN = 6
CAPTION_HEIGHT = 20
MOST_ENLARGED = 2


def chosen_pictures(source, choices):
    paths = [Path(choice).resolve() for choice in choices]

    def wanted(name, file):
        return (any(file.is_relative_to(path) for path in paths) or
                any(fnmatchcase(name, choice) or name.startswith(f"{choice}/") for choice in choices))

    pictures = library.Library(source / "art").pictures(wanted)
    folder = len(pictures[0].name.rpartition("/")[0]) if pictures else 0
    shared = folder + 1 if folder and len({picture.name[:folder + 1] for picture in pictures}) == 1 else 0
    return [(picture.name[shared:], image(file, picture.size), picture.size)
            for picture, file in zip(pictures, raster.render_all(pictures, source))]


def image(file, size):
    data = base64.b64encode(file.read_bytes()).decode()
    return draw.element("image", width=size[0], height=size[1], href=f"data:image/png;base64,{data}")


def chosen_glyphs(words):
    return [(name, draw.group(icon["body"], color="white"), (draw.ICON_SET_SIZE,) * 2)
            for name, icon in draw.icon_set().items() if any(word in name for word in words)]


def chosen_screenshots(choices):
    """PNG files, and those in folders. A PNG's header holds its size at a fixed place."""
    files = [file for path in map(Path, choices) for file in (sorted(path.glob("*.png")) if path.is_dir() else [path])]
    sizes = [struct.unpack_from(">II", file.read_bytes(), 16) for file in files]
    return [(file.stem, image(file, size), size) for file, size in zip(files, sizes)]


def contact_sheet(entries, cell, background):
    columns = max(1, min(len(entries), SHEET_WIDTH // cell))
    tall = round(cell * min(max(1, size[1] / size[0]) for _, _, size in entries))
    width, height = columns * cell, math.ceil(len(entries) / columns) * (tall + CAPTION_HEIGHT)
    cells = []
    for index, (caption, drawing, size) in enumerate(entries):
        scale = min(MOST_ENLARGED, (cell - 2 * MARGIN) / size[0], (tall - 2 * MARGIN) / size[1])
        x, y = (cell - size[0] * scale) / 2, (tall - size[1] * scale) / 2
        cells.append(draw.group(
            draw.rect(x, y, size[0] * scale, size[1] * scale, "white", opacity=0.12),
            draw.group(drawing, transform=f"translate({x} {y}) scale({scale})"),
            draw.element("text", escape(caption), x=cell / 2, y=tall + 10, fill="white", text_anchor="middle",
                         font_family="Noto Sans", font_size=min(13, 1.8 * cell / len(caption))),
            transform=f"translate({index % columns * cell} {index // columns * (tall + CAPTION_HEIGHT)})"))
    return draw.element("svg", draw.rect(0, 0, width, height, background), cells,
                        xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", nargs="+", help='files or folders of content/art, or names such as "Icon/Skill/Fire*"')
    parser.add_argument("--glyphs", action="store_true", help="show the glyphs whose names hold one of the words")
    parser.add_argument("--shots", action="store_true", help="show PNG files, or folders of them")
    parser.add_argument("--cell", type=int, help="the width of the room for each picture, in pixels")
    parser.add_argument("--on", type=palette.color, default="steel.dark", help="the background colour")
    parser.add_argument("-o", "--out", type=Path, default=project.ROOT / "build/look.png")
    options = parser.parse_args()

    source = project.ROOT / "content"
    if options.shots:
        entries = chosen_screenshots(options.what)
    else:
        entries = chosen_glyphs(options.what) if options.glyphs else chosen_pictures(source, options.what)
    if not entries:
        sys.exit("error: nothing matches")
    svg = contact_sheet(entries, options.cell or (SHOT_CELL if options.shots else PICTURE_CELL), options.on)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    options.out.write_bytes(raster.convert(svg, raster.font_settings(source), options.out, "the sheet"))
    print(f"{options.out}: {len(entries)} pictures")


if __name__ == "__main__":
    try:
        main()
    except project.ContentError as error:
        sys.exit(f"error: {error}")
