"""Copies the JSON that the game reads as it is written."""

from project import read_json

INPUTS = ["settings.json"]


def build(context):
    for pattern in INPUTS:
        for file in context.files(pattern):
            context.write_json(file.relative_to(context.source), read_json(file))
