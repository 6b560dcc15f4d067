"""What all walls are built from. Each function draws upwards from a base line at y = 0."""

import random

from art.draw import *
from art.palette import mix


def bricks(left, width, height, color):
    """A face of stone, with some blocks picked out."""
    dice = random.Random(width * height)
    blocks = [rect(x, y, 32, 12, mix(color, dice.choice(("ink", "ink", "white")), 0.16), 4)
              for row, y in enumerate(range(-height + 10, -16, 18))
              for x in range(left + 6 + row % 2 * 20, left + width - 36, 42) if dice.random() < 0.6]
    return [rect(left, -height, width, height, color, 3, ink=True), blocks,
            rect(left + 2, -10, width - 4, 8, f"{color}.dark", opacity=0.6)]


def stakes(left, width, height, color):
    """A row of pointed trunks."""
    dice = random.Random(width + height)
    count = round(width / 25)
    step = width / count

    def stake(x, top):
        return [path(f"M{x} 0V{top + 16}L{x + step / 2} {top - 4}L{x + step} {top + 16}V0Z",
                     mix(color, "ink", dice.random() * 0.16), ink=3.5),
                line(f"M{x + 7} {top + 20}V-10", f"{color}.light", 3)]

    return [[stake(left + index * step, -height - dice.randint(0, 10)) for index in range(count)],
            rect(left, -height * 0.52, width, 10, f"{color}.dark", 4, ink=3)]


def merlons(left, width, color, y, step=54):
    count = max(round(width / step), 2)
    size = width / count * 0.62
    places = (left + index * (width - size) / (count - 1) for index in range(count))
    return [[rect(x, y - 24, size, 26, color, 4, ink=3.5), rect(x + 4, y - 20, size - 8, 6, f"{color}.light", 3)] for x in places]


def door(x, frame, leaves="wood.dark", bars=False):
    inside = line("M-17-52V-2M0-58V-2M17-52V-2M-30-34H30M-31-16H31", "steel.dark", 4) if bars else [
        line("M-16-52V-3M16-52V-3", "ink", 2, opacity=0.35), line("M0-60V0", "ink", 3.5),
        circle(-7, -24, 3, "gold.light"), circle(7, -24, 3, "gold.light")]
    return group(path("M-42 0V-30A42 40 0 0 1 42-30V0Z", frame, ink=3.5),
                 path("M-33 0V-30A33 31 0 0 1 33-30V0Z", leaves, ink=3.5), inside, at=(x, 0))


def banner(x, y, color, sign=None):
    mark = glyph(sign, 24, "paper", 0, at=(0, 21)) if sign else star(9, at=(0, 21))
    return group(path("M-17 0H17V52L0 42-17 52Z", color, ink=3), mark, rect(-21, -4, 42, 7, "gold", 3, ink=2.5), at=(x, y))


def roof(y, color, height, flag=None):
    pennant = flag and [line(f"M0 {-height}v-26", "ink", 3.5), path(f"M0 {-height - 27}l24 8-24 9Z", flag, ink=3)]
    return group(pennant, path(f"M-45 0Q-16 {-height * 0.4} 0 {-height}Q16 {-height * 0.4} 45 0Q0 12-45 0Z", color, ink=True),
                 path(f"M-35-2Q-12 {-height * 0.4} -1 {-height + 12}L-7 3Z", f"{color}.light"), at=(0, y))


def window(y, color="ink"):
    return path(f"M-9 {y}v-17a9 9 0 0 1 18 0v17Z", color, ink=3)


def damage(places, height, color):
    """Cracks that run down from the top of the face, holes, and fallen stones."""
    def scar(index, x):
        return group(line(f"M0 {-height + 2}l-9 15 11 10-8 15 7 12M2 {-height + 27}l15 5 5 12", "ink", 3.5),
                     path(f"M-42 {-height + 14}l16-6 9 12-5 14-17 1-7-10Z", mix(color, "ink", 0.75), ink=3),
                     path("M-30 1l4-15 15-4 9 9v10Z", color, ink=3), path("M2 1l3-9 12-1 5 10Z", f"{color}.dark", ink=3),
                     at=(x, 0), scale=(-1 if index % 2 else 1, 1))

    return [scar(index, x) for index, x in enumerate(places)]
