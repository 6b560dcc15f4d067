"""Copies templates, scenes, rigs and clips, with palette colours such as "#gold.light" turned into hex."""

import re

from art import palette
from project import ContentError, read_json

INPUTS = ["clips", "rigs", "scenes", "templates"]

_NAMED_COLOR = re.compile(rf"#((?:{'|'.join([*palette.FAMILIES, *palette.SINGLES])})(?:\.\w+)?)(?:/([\d.]+))?")


def build(context):
    for folder in INPUTS:
        for file in context.files(f"{folder}/**/*.json"):
            try:
                context.write_json(file.relative_to(context.source), _with_hex_colors(read_json(file)))
            except ValueError as error:
                raise ContentError(file, str(error)) from error


def _with_hex_colors(value):
    if isinstance(value, dict):
        return {key: _with_hex_colors(member) for key, member in value.items()}
    if isinstance(value, list):
        return [_with_hex_colors(item) for item in value]
    if isinstance(value, str) and (named := _NAMED_COLOR.fullmatch(value)):
        name, opacity = named.groups()
        return palette.color(name) + (f"{round(min(float(opacity), 1) * 255):02x}" if opacity else "")
    return value
