"""Renders content/art and lists the pictures for the game's sprite catalogue."""

from project import ASSET_ROOT

INPUTS = ["art", "fonts.json"]


def build(context):
    from art import library, raster  # Slow to import, and most builds change no art.

    pictures = library.Library(context.source / "art").pictures()
    rows = []
    for picture, file in zip(pictures, raster.render_all(pictures, context.source)):
        context.link(f"{ASSET_ROOT}{picture.name}.png", file)
        width, height, opaque = raster.read_header(file)
        rows.append({
            "name": picture.name,
            "digest": file.stem,
            "width": width,
            "height": height,
            "opaque": opaque,
            "size": picture.size,
            "pivot": picture.pivot,
            "border": picture.border,
        })
    context.write_json("pictures.json", {"root": ASSET_ROOT, "pictures": rows})
