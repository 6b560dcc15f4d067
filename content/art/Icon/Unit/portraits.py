"""Portraits, heads and avatars, drawn from the pieces of the figures."""

from art import draw
from Figure._cast import UNITS
from Figure._doll import LAYERS
from Figure._kings import SKILLS
from Figure._shapes import bounds, placed

PORTRAIT = 256
HEAD = 128
ENEMY = 192
AVATAR_COLORS = ["blue", "green", "orange", "violet", "gold"]
KING_STARS = 5

# What a template hangs on its unit is no part of the doll.
CARRIED = {"20306": draw.use("Figure/Keg", at=(42, 92), turn=-16, scale=1.5)}


def fitted(shape, size, largest):
    """In the middle of a square, as large as fits, but never so that a small unit towers over the others."""
    left, top, width, height = bounds(shape, margin=3)
    scale = min(size / width, size / height, largest)
    return placed(shape, at=(size / 2 - (left + width / 2) * scale, size / 2 - (top + height / 2) * scale), scale=scale).svg


def portrait(doll):
    return fitted(doll.at_rest(), PORTRAIT, 2.3)


def head(doll):
    return fitted(doll.parts["head"].drawing, HEAD, 1.75)


def avatar(doll, color, stars=0):
    row = [draw.star(13, at=(HEAD / 2 + 21 * (index - (stars - 1) / 2), HEAD - 17), ink=3) for index in range(stars)]
    return [draw.rect(2, 2, HEAD - 4, HEAD - 4, f"down({color}.light {color})", 24, ink=True),
            draw.circle(64, 64, 50, "white", opacity=0.25), draw.group(head(doll), at=(6.4, 6.4), scale=0.9), row]


def pictures(sheet):
    for unit, looks in UNITS.items():
        if unit in SKILLS:
            add_king(sheet, unit, looks)
        elif unit.startswith("1"):
            add_looks(sheet, unit, looks)
            sheet.add(f"{unit}/Head1", head(looks[0]), size=HEAD, alias=unit)
            sheet.add(f"/Icon/Head/Head{unit}", avatar(looks[0], AVATAR_COLORS[int(unit) % len(AVATAR_COLORS)]), size=HEAD)
        elif unit.isdigit():
            figure = fitted(looks[0].at_rest(set(LAYERS) - {"shadow"}), ENEMY, 2)
            sheet.add(f"Enemy/{unit}", CARRIED.get(unit), figure, size=ENEMY)


def add_looks(sheet, unit, looks):
    for number, doll in enumerate(looks, 1):
        sheet.add(f"{unit}/{number}", portrait(doll), size=PORTRAIT, density=1.5)


def add_king(sheet, unit, looks):
    glyph, color = SKILLS[unit]
    plain, grand = looks
    add_looks(sheet, unit, looks)
    sheet.add(f"{unit}/Head1", head(plain), size=HEAD, alias=unit)
    sheet.add(f"{unit}/Head2", head(grand), size=HEAD)
    sheet.add(f"{unit}/S1", draw.circle(64, 64, 61, f"cel({color} {color}.dark)", ink=True), draw.glyph(glyph, 82, at=(64, 62)), size=HEAD)
    sheet.add(f"/Icon/Head/Head{unit}", avatar(plain, color), size=HEAD)
    for stars in range(2, KING_STARS + 1):
        sheet.add(f"/Icon/Head/Head{unit}_{stars - 1}", avatar(grand if stars > 3 else plain, color, stars), size=HEAD)
