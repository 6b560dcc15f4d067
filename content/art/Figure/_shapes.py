"""Shapes that know their own extent, so that nobody measures a piece by hand. Paths use absolute M L H V Q C Z."""

import functools
import math
import re
from typing import NamedTuple

from art import draw, palette

OUTLINE = 3.6
GLOSSY = {"steel", "steel.light", "steel.dark", "gold", "gold.light"}
BONE = "#f4ecd8"


class Shape(NamedTuple):
    svg: str
    points: tuple  # Their hull holds all that is drawn, but for its outline.


def light(color):
    return _tone(color, "light")


def dark(color):
    return _tone(color, "dark")


def _tone(color, tone):
    return palette.color(f"{color if color in palette.FAMILIES else palette.color(color)}.{tone}")


@functools.cache
def _shaded(color, gloss):
    shade = "gold" if color == "gold.light" else palette.mix(color, dark(color), 0.65)
    return f"cel({color} {shade} {palette.mix(color, 'white', 0.6) if gloss or color in GLOSSY else ''})"


@functools.cache
def _trace(outline):
    points = []
    for command, numbers in re.findall(r"([A-Za-z])([^A-Za-z]*)", outline):
        values = [float(number) for number in re.findall(r"-?\d*\.?\d+", numbers)]
        pairs = list(zip(values[::2], values[1::2]))
        if command in "ML":
            points += pairs
        elif command in "HV":
            points += [(value, points[-1][1]) if command == "H" else (points[-1][0], value) for value in values]
        elif command in "QC":
            count = 2 if command == "Q" else 3
            for first in range(0, len(pairs), count):
                curve = [points[-1], *pairs[first:first + count]]
                points += [_along(curve, step / 5) for step in range(1, 6)]
        elif command != "Z":
            raise ValueError(f'"{outline}": a figure\'s paths have no command {command}')
    return tuple(points)


def _along(curve, share):
    while len(curve) > 1:
        curve = [(x + (u - x) * share, y + (v - y) * share) for (x, y), (u, v) in zip(curve, curve[1:])]
    return curve[0]


def _rim(x, y, rx, ry):
    return tuple((x + rx * math.cos(step * math.pi / 4), y + ry * math.sin(step * math.pi / 4)) for step in range(8))


def solid(outline, color, ink=OUTLINE, gloss=False):
    return Shape(draw.path(outline, _shaded(color, gloss), ink=ink), _trace(outline))


def flat(outline, color, opacity=None):
    return Shape(draw.path(outline, color, opacity=opacity), _trace(outline))


def oval(x, y, rx, color, ry=None, ink=OUTLINE, gloss=False):
    return Shape(draw.ellipse(x, y, rx, ry or rx, _shaded(color, gloss), ink=ink), _rim(x, y, rx, ry or rx))


def dot(x, y, rx, color, ry=None, opacity=None):
    return Shape(draw.ellipse(x, y, rx, ry or rx, color, opacity=opacity), _rim(x, y, rx, ry or rx))


def glow(x, y, radius, color, strength=0.8):
    return dot(x, y, radius, f"out({color}/{strength} {color}/{strength * 0.6:.2f} {color}/0)")


def block(x, y, width, height, color, radius=3, ink=OUTLINE):
    corners = ((x, y), (x + width, y), (x, y + height), (x + width, y + height))
    return Shape(draw.rect(x, y, width, height, _shaded(color, False), radius, ink=ink), corners)


def stroke(outline, color="ink", width=3):
    reach = width / 2
    points = tuple((x + shift, y + shift) for x, y in _trace(outline) for shift in (-reach, reach))
    return Shape(draw.line(outline, color, width), points)


def rod(outline, color="wood", width=4):
    """A line with an outline: a shaft, a limb, a tail."""
    return [stroke(outline, "ink", width + 6), stroke(outline, color, width)]


def star(x, y, radius, color="gold.light", points=5, inner=0.5, ink=2.5):
    return Shape(draw.star(radius, points, inner, _shaded(color, False), at=(x, y), ink=ink or None),
                 _rim(x, y, radius, radius))


def gem(x, y, radius, color):
    return oval(x, y, radius, color, ink=2.2, gloss=True)


def puff(x, y, rx, ry, color, lobes=9):
    """A cloud: fur, foam, smoke."""
    def point(turn, reach):
        angle = 2 * math.pi * turn / lobes
        return f"{x + (rx + reach) * math.cos(angle):.1f} {y + (ry + reach) * math.sin(angle):.1f}"

    bulge = (rx + ry) * 2 / lobes
    curves = "".join(f"Q{point(lobe + 0.5, bulge)} {point(lobe + 1, 0)}" for lobe in range(lobes))
    return solid(f"M{point(0, 0)}{curves}Z", color)


def flame(x, y, size=1, color="orange", core="gold.light"):
    """Stands on x, y."""
    return placed(solid("M0 0Q-13-1-11-14Q-10-19-7-22L-4-17Q-5-28 4-34Q3-25 9-19Q17-2 0 0Z", color, 3 / size),
                  flat("M0-3Q-8-5-3-12L2-19Q3-13 6-10Q7-3 0-3Z", core), at=(x, y), scale=size)


def _flattened(shapes):
    for shape in shapes:
        if isinstance(shape, Shape):
            yield shape
        elif shape:
            yield from _flattened(shape)


def placed(*shapes, at=(0, 0), turn=0, scale=1):
    """One shape from shapes and lists of them. What is false is left out, so `flag and shape` works."""
    shapes = list(_flattened(shapes))
    svg = "".join(shape.svg for shape in shapes)
    points = tuple(point for shape in shapes for point in shape.points)
    if not shapes or (at, turn, scale) == ((0, 0), 0, 1):
        return Shape(svg, points)
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    moved = tuple((at[0] + x * across * cos - y * down * sin, at[1] + x * across * sin + y * down * cos) for x, y in points)
    return Shape(draw.group(svg, at=at, turn=turn or None, scale=None if scale == 1 else scale), moved)


def mirrored(*shapes, about=0):
    """The shapes, and their mirror image."""
    return [placed(shapes, at=(2 * about, 0), scale=(-1, 1)), *shapes]


def fanned(shape, turns, at=(0, 0)):
    return [placed(shape, at=at, turn=turn) for turn in turns]


def bounds(shape, margin=5):
    """Left, top, width and height, in whole pixels."""
    xs, ys = zip(*shape.points)
    left, top = math.floor(min(xs) - margin), math.floor(min(ys) - margin)
    return left, top, math.ceil(max(xs) + margin) - left, math.ceil(max(ys) + margin) - top
