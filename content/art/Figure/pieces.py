"""The pieces that the units' rigs move."""

from Figure._cast import pieces
from Figure._shapes import bounds


def pictures(sheet):
    for drawing, name in pieces().items():
        sheet.add(f"/{name}", drawing.svg, box=bounds(drawing), pivot=(0, 0), density=1.5)
