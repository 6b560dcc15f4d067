"""Gathers the faces that content/fonts.json names, and lists the font of each language for the game."""

from art import typefaces
from project import ContentError, read_json

INPUTS = ["fonts.json"]


def build(context):
    source = context.source / "fonts.json"
    listing = read_json(source)
    faces = {}
    for name, face in listing["faces"].items():
        if "npm" in face:
            file = f"fonts/{name}.ttf"
            context.link(file, typefaces.from_npm(face["npm"]))
        else:
            file = str(typefaces.from_system(face["system"]))
        faces[name] = {"file": file, "index": face.get("index", 0), "display": face.get("display", False)}

    fonts = {}
    for name, own_faces in listing["fonts"].items():
        names = dict.fromkeys(own_faces + listing["fallbacks"])
        if unknown := names.keys() - faces.keys():
            raise ContentError(source, f"font {name} has unknown faces: {', '.join(sorted(unknown))}")
        fonts[name] = [faces[face] for face in names]
    context.write_json("fonts.json", fonts)
    context.write_json("font-languages.json", listing["languages"])
