"""SVG to PNG, through the cache."""

import os
import struct
import subprocess
from xml.sax.saxutils import escape

from art import typefaces
from cache import cached, in_parallel
from project import ContentError, cache_folder, read_json

PNG_WITHOUT_ALPHA = 2
PIXELS_FORM = "p1"  # Changes with the game's own form of picture, so that no file of an older form is used.


def font_settings(source):
    """A fontconfig file that offers the game's faces and no others."""
    files = [typefaces.from_npm(face["npm"]) if "npm" in face else typefaces.from_system(face["system"])
             for face in read_json(source / "fonts.json")["faces"].values()]
    folders = "".join(f"<dir>{escape(str(folder))}</dir>" for folder in sorted({file.parent for file in files}))
    text = f"<fontconfig>{folders}<cachedir>{escape(str(cache_folder()))}/fontconfig</cachedir></fontconfig>"
    return cached(text, ".conf", text.encode)


def convert(svg, fonts, file, what):
    try:
        result = subprocess.run(["rsvg-convert", "--unlimited"], input=svg.encode(), capture_output=True,
                                env=os.environ | {"FONTCONFIG_FILE": str(fonts)})
    except FileNotFoundError:
        raise ContentError("rsvg-convert", "is not installed; it comes with the package librsvg2-bin") from None
    if result.returncode:
        raise ContentError(file, f"{what}: {result.stderr.decode().strip()}")
    return result.stdout


def render_all(pictures, source):
    """The PNG file of each picture. Equal drawings share one."""
    fonts = font_settings(source)

    def render(picture):
        recipe = picture.svg + (fonts.name if "<text" in picture.svg else "")
        return cached(recipe, ".png", lambda: convert(picture.svg, fonts, picture.file, f"picture {picture.name}"))

    distinct = {picture.svg: picture for picture in pictures}
    files = dict(zip(distinct, in_parallel(render, distinct.values())))
    return [files[picture.svg] for picture in pictures]


def convert_to_pixels(files, program):
    """The game's own form of each PNG file, which it reads much faster, made by `program` where not yet cached."""
    converted = {file: file.with_name(f"{file.stem}.{PIXELS_FORM}.pixels") for file in files}
    missing = sorted(file for file, pixels in converted.items() if not pixels.exists())
    if missing:
        jobs = "".join(f"{file}\t{converted[file]}\n" for file in missing)
        try:
            result = subprocess.run([program], input=jobs.encode(), capture_output=True)
        except FileNotFoundError:
            raise ContentError(program, "the converter of pictures has not been built") from None
        if result.returncode:
            raise ContentError(program, f"cannot convert the pictures: {result.stderr.decode().strip()}")
    return converted


def read_header(file):
    """Width, height, and whether every pixel is opaque: the converter leaves the alpha channel out if so."""
    with open(file, "rb") as png:
        width, height, color_type = struct.unpack(">16xIIxB", png.read(26))
    return width, height, color_type == PNG_WITHOUT_ALPHA
