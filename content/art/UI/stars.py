"""Rows of stars: stars_N shows N of them, centred; starbar_N lights N out of five."""

from art.draw import *

MOST = 5
PITCH = 48
BOX = (-132, -32, 264, 64)


def row(names):
    return [use(name, at=((index - (len(names) - 1) / 2) * PITCH, 0)) for index, name in enumerate(names)]


def pictures(sheet):
    for lit in range(MOST + 1):
        sheet.add(f"stars_{lit}", row(["UI/star"] * lit), box=BOX)
        sheet.add(f"starbar_{lit}", row(["UI/star"] * lit + ["UI/star_off"] * (MOST - lit)), box=BOX)
