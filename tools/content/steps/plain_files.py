"""Copies the JSON that the game reads as it is written."""

from project import read_json

FOLDERS = ["clips", "rigs", "scenes", "templates"]
FILES = ["settings.json"]
INPUTS = FOLDERS + FILES


def build(context):
    for pattern in [f"{folder}/**/*.json" for folder in FOLDERS] + FILES:
        for file in context.files(pattern):
            context.write_json(file.relative_to(context.source), read_json(file))
