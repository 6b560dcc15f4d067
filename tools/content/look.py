#!/usr/bin/env python3
"""Draws a contact sheet of pictures, or of glyphs of the icon set. It needs no build."""

import argparse
import base64
import math
import sys
from fnmatch import fnmatchcase
from pathlib import Path
from xml.sax.saxutils import escape

import project
from art import draw, library, palette, raster

SHEET_WIDTH = 1440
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


def contact_sheet(entries, cell, background):
    columns = max(1, min(len(entries), SHEET_WIDTH // cell))
    width, height = columns * cell, math.ceil(len(entries) / columns) * (cell + CAPTION_HEIGHT)
    cells = []
    for index, (caption, drawing, size) in enumerate(entries):
        scale = min(MOST_ENLARGED, (cell - 2 * MARGIN) / max(size))
        x, y = (cell - size[0] * scale) / 2, (cell - size[1] * scale) / 2
        cells.append(draw.group(
            draw.rect(x, y, size[0] * scale, size[1] * scale, "white", opacity=0.12),
            draw.group(drawing, transform=f"translate({x} {y}) scale({scale})"),
            draw.element("text", escape(caption), x=cell / 2, y=cell + 10, fill="white", text_anchor="middle",
                         font_family="Noto Sans", font_size=min(13, 1.8 * cell / len(caption))),
            transform=f"translate({index % columns * cell} {index // columns * (cell + CAPTION_HEIGHT)})"))
    return draw.element("svg", draw.rect(0, 0, width, height, background), cells,
                        xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", nargs="+", help='files or folders of content/art, or names such as "Icon/Skill/Fire*"')
    parser.add_argument("--glyphs", action="store_true", help="show the glyphs whose names hold one of the words")
    parser.add_argument("--cell", type=int, default=144, help="the room for each picture, in pixels")
    parser.add_argument("--on", type=palette.color, default="steel.dark", help="the background colour")
    parser.add_argument("-o", "--out", type=Path, default=project.ROOT / "build/look.png")
    options = parser.parse_args()

    source = project.ROOT / "content"
    entries = chosen_glyphs(options.what) if options.glyphs else chosen_pictures(source, options.what)
    if not entries:
        sys.exit("error: nothing matches")
    svg = contact_sheet(entries, options.cell, options.on)
    options.out.parent.mkdir(parents=True, exist_ok=True)
    options.out.write_bytes(raster.convert(svg, raster.font_settings(source), options.out, "the sheet"))
    print(f"{options.out}: {len(entries)} pictures")


if __name__ == "__main__":
    try:
        main()
    except project.ContentError as error:
        sys.exit(f"error: {error}")
