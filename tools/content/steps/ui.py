"""Copies the UI packages, which the game reads as they are written."""

INPUTS = ["ui"]


def build(context):
    for file in context.files("ui/**/*.xml"):
        context.write(file.relative_to(context.source), file.read_bytes())
