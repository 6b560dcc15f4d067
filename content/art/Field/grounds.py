"""The grounds of the battlefields, each one opaque picture. The origin is the world's, at 32 pixels to a unit."""

import random
from dataclasses import dataclass

from _scenery import *
from art.draw import *
from art.palette import mix

LEFT, TOP, WIDTH = -576, -1120, 1152
FIELD_BOTTOM, COURTYARD_BOTTOM = 96, 1056
ROADS = (-227, 0, 227)
VERGES = (-114, 114)


@dataclass
class Land:
    soil: str
    road: str
    tall: list  # Beside the field: (thing, colour).
    flat: list  # Between the roads.


CHAPTERS = [
    Land("#6cc24a", "#e8d3a0", [(pine, "#2f9150"), (tree, "#3fa83c"), (pine, "#2f9150"), (rock, "steel")],
         [(tuft, "#4a9c36"), (tuft, "#4a9c36"), (tuft, "#4a9c36"), (flower, "white")]),
    Land("#e9b963", "#f7e0ab", [(cactus, "#57a84a"), (rock, "#c47f4a"), (column, "#ecd3a0"), (cactus, "#57a84a")],
         [(ripple, "#d39d48"), (ripple, "#d39d48"), (bone, "paper"), (tuft, "#b08a3c")]),
    Land("#4f8a62", "#a39a72", [(mushroom, "violet"), (dead_tree, "#6b5240"), (mushroom, "#e0607e"), (tree, "#36705a")],
         [(tuft, "#39704e"), (tuft, "#39704e"), (pool, "#5fb3a1"), (flower, "violet.light")]),
    Land("#e3f1fb", "#b4cfe6", [(lambda color: pine(color, snow=True), "#3c8a8a"), (crystal, "#62c8ff"), (rock, "steel")],
         [(ripple, "#c2dcf0"), (ripple, "#c2dcf0"), (pool, "#a8e0fa"), (tuft, "#a9c4d8")]),
    Land("#6f7590", "#aaa3ae", [(grave, "steel"), (dead_tree, "#51467c"), (grave, "#b9b2c4"), (column, "#9d9bb5")],
         [(tuft, "#565b78"), (tuft, "#565b78"), (bone, "#dcd6cc"), (fissure, "#565b78")]),
    Land("#5c4448", "#a07e6c", [(rock, "#4a3d52"), (crystal, "orange"), (dead_tree, "#3f3040"), (rock, "#7a5552")],
         [(fissure, "orange"), (fissure, "#43313b"), (fissure, "#43313b"), (pool, "orange")]),
    Land("#4cbcc9", "#f5e3b3", [(palm, "#3fae5a"), (rock, "#6f93a8"), (crystal, "#f58aa0"), (palm, "#3fae5a")],
         [(ripple, "#a5ecf0"), (ripple, "#a5ecf0"), (ripple, "#35a0b8"), (flower, "#ffb0a0")]),
]
ENDLESS = Land("#a9a84e", "#dcc08e", [(tree, "#e08a2e"), (tree, "#cf5a34"), (war_banner, "red"), (rock, "steel")],
               [(tuft, "#85873a"), (tuft, "#85873a"), (flower, "orange")])
FESTIVAL = Land("#62b56a", "#ecd0b0", [(lantern, "red"), (tree, "#f59ab8"), (lantern, "red")], [(tuft, "#479a52"), (flower, "#ffc4d8")])
ARENA = Land("#c99a62", "#f3dca8", [(column, "#eee6da"), (war_banner, "violet"), (column, "#eee6da")], [(fissure, "#ad7f4c"), (bone, "paper")])

# The light of each difficulty (day, dusk, night), and what it adds beside the field.
LIGHTS = [(None, []), (("#b0432e", 0.2), [(war_banner, "orange")]), (("#241558", 0.42), [(war_banner, "red"), (crystal, "violet")])]


def road(x, land, dice, top=TOP, bottom=FIELD_BOTTOM):
    def strip(half, color):
        heights = range(top - 64, bottom + 128, 64)
        sides = [[(x + side * (half + dice.uniform(-3, 3)), y) for y in heights] for side in (-1, 1)]
        return polygon(sides[0] + sides[1][::-1], color)

    pebbles = [ellipse(x + dice.uniform(-44, 44), y + dice.uniform(0, 60), dice.uniform(4, 9), 3.5, mix(land.road, "ink", 0.1))
               for y in range(top, bottom, 76)]
    return [strip(72, mix(land.road, land.soil, 0.35)), strip(60, land.road), pebbles]


def ring(land):
    """The duellists' circle."""
    return [road(0, land, random.Random(1)), circle(0, -260, 290, mix(land.road, "ink", 0.25)), circle(0, -260, 280, land.road),
            circle(0, -260, 236, "none", stroke=mix(land.road, "ink", 0.1), stroke_width=8),
            star(150, 8, 0.55, mix(land.road, "ink", 0.07), at=(0, -260))]


def courtyard(land, dice):
    stone = mix(land.road, "night", 0.72)
    return [rect(LEFT, FIELD_BOTTOM, WIDTH, COURTYARD_BOTTOM, mix(stone, "ink", 0.3)),
            [rect(x, y, 90, 58, mix(stone, "ink", dice.random() * 0.16), 10)
             for row, y in enumerate(range(FIELD_BOTTOM, COURTYARD_BOTTOM, 64)) for x in range(LEFT - row % 2 * 48, -LEFT, 96)]]


def scatter(things, columns, step, sway, dice):
    """Down each column, from far to near."""
    places = sorted((y + dice.uniform(0, step * 0.6), x + dice.uniform(-sway, sway)) for x in columns for y in range(TOP, 0, step))
    return [group(draw(color), at=(x, y), scale=dice.uniform(0.85, 1.15)) for y, x in places for draw, color in [dice.choice(things)]]


def ground(land, seed, difficulty=0, duel=False):
    dice = random.Random(seed)
    light, extras = LIGHTS[difficulty]
    height = (COURTYARD_BOTTOM if duel else FIELD_BOTTOM) - TOP
    patches = [ellipse(dice.uniform(LEFT, -LEFT), dice.uniform(TOP, 0), dice.uniform(50, 110), dice.uniform(24, 44),
                       mix(land.soil, dice.choice(("white", "ink")), 0.06)) for _ in range(44)]
    return [rect(LEFT, TOP, WIDTH, height, land.soil), patches,
            scatter(land.flat, (*VERGES, -340, 340, -460, 460), 84, 10, dice),
            ring(land) if duel else [road(x, land, dice) for x in ROADS],
            scatter(land.tall + extras, (-535, -392, 392, 535), 150, 30, dice),
            light and rect(LEFT, TOP, WIDTH, height, light[0], opacity=light[1]),
            duel and courtyard(land, dice)], (LEFT, TOP, WIDTH, height)


def pictures(sheet):
    grounds = {f"{chapter}_{difficulty}": ground(land, chapter, difficulty)
               for chapter, land in enumerate(CHAPTERS, 1) for difficulty in range(len(LIGHTS))}
    grounds |= {"G": ground(ENDLESS, 8), "MX": ground(FESTIVAL, 9, duel=True), "MXTwo": ground(ARENA, 10, duel=True)}
    for name, (drawing, box) in grounds.items():
        sheet.add(f"Ground_{name}", drawing, box=box, density=0.875)
