"""Writes the rigs of the units that content/art/Figure draws, and the scenes that show them all."""

import sys

INPUTS = ["art/Figure"]


def build(context):
    if not context.files("art/Figure/_cast.py"):
        return
    sys.path.append(str(context.source / "art"))
    from Figure import _cast

    context.write_json("rigs/figures.json", _cast.rigs())
    context.write_json("scenes/figures.json", _cast.parades())
