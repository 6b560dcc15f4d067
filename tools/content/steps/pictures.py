"""Renders content/art, with lettered pictures in every language, and lists them for the game's sprite catalogue."""

import dataclasses

from project import ASSET_ROOT

INPUTS = ["art", "fonts.json", "text"]
USES_PIXELS = True

LETTERING = "Icon/PictureText/"  # Then a language code: the pictures whose words are in that language.
LETTERING_TEXTS = "pictures.txt"  # In each language's folder of content/text: the words of those pictures.
LETTERING_PREFIX = "PictureText_"  # The keys of those words, which the sheets read as variables: {PictureText_...}.
ENGLISH = "EN"

# The lettering face of a script whose signs differ between the languages that write it.
CJK_FACES = {"ZH_TW": "Noto Sans CJK TC", "JP": "Noto Sans CJK JP", "KR": "Noto Sans CJK KR"}
DEFAULT_CJK_FACE = "Noto Sans CJK SC"


def build(context):
    from art import library, raster  # Slow to import, and most builds change no art.

    pictures = library.Library(context.source / "art", lettering(context, ENGLISH)).pictures()
    pictures += translated_lettering(context, library)
    files = raster.render_all(pictures, context.source)
    fast = raster.convert_to_pixels(set(files), context.pixels) if context.pixels else {}
    rows = []
    for picture, file in zip(pictures, files):
        context.link(f"{ASSET_ROOT}{picture.name}.png", file)
        if file in fast:
            context.link(f"{ASSET_ROOT}{picture.name}.pixels", fast[file])
        width, height, opaque = raster.read_header(file)
        rows.append({
            "name": picture.name,
            "digest": file.stem,
            "width": width,
            "height": height,
            "opaque": opaque,
            "pixels": file in fast,
            "size": picture.size,
            "pivot": picture.pivot,
            "border": picture.border,
        })
    context.write_json("pictures.json", {"root": ASSET_ROOT, "pictures": rows})


def lettering(context, language):
    from tables.sources import read_text_file

    return {key: text for file in context.files(f"text/{language}/{LETTERING_TEXTS}")
            for key, text in read_text_file(file) if key.startswith(LETTERING_PREFIX)}


def translated_lettering(context, library):
    """The English lettered pictures drawn again in each language that translates some of their words.

    A picture whose words a language leaves untranslated is not drawn for it: the game then shows the English one."""
    folder = f"{LETTERING}{ENGLISH}/"
    english_texts = lettering(context, ENGLISH)
    drawn = library.Library(context.source / "art", english_texts, folder).pictures()
    english = {picture.name: picture for picture in drawn}
    pictures = []
    for language_folder in context.files("text/*/" + LETTERING_TEXTS):
        language = language_folder.parent.name
        if language == ENGLISH:
            continue
        texts = english_texts | lettering(context, language)
        for picture in library.Library(context.source / "art", texts, folder).pictures():
            if picture.svg != english[picture.name].svg:
                name = picture.name.replace(folder, f"{LETTERING}{language}/", 1)
                svg = picture.svg.replace(DEFAULT_CJK_FACE, CJK_FACES.get(language, DEFAULT_CJK_FACE))
                pictures.append(dataclasses.replace(picture, name=name, svg=svg))
    return pictures
