"""The player's wall in each skin and form, whole and broken, and the walls of the enemy."""

from _masonry import banner, bricks, damage, door, merlons, roof, stakes, window
from art.draw import *
from art.palette import mix

CASTLE_BOX = (-432, -144, 864, 288)
CASTLE_BASE = 140
CASTLE_DOORS = (-227, 0, 227)
FACE = 78

# Stone, roofs, banners and their sign.
SKINS = {"": ("#d3c7b4", "blue", "blue", None), "Brass": ("#d9a962", "#35a79b", "#2a8a80", "cog"),
         "Grove": ("#aebd94", "green", "#2e7d22", "oak-leaf"), "Lantern": ("#e9b9a0", "red", "red", "asian-lantern"),
         "Arena": ("#eee6da", "violet", "violet", "crossed-swords")}

# Builder, colour, banners, their sign, and the doors' distance from the middle.
ENEMY_WALLS = {
    80002: (stakes, "#b0703a", "green", "goblin-head", 168),
    80003: (bricks, "#dfae6a", "#c2452f", "scorpion", 168),
    80004: (stakes, "#5f6b45", "violet", "mushroom", 168),
    80005: (bricks, "#a9dcf5", "#1c5cb0", "snowflake-2", 168),
    80006: (stakes, "#e4dcc8", "#51467c", "death-skull", 168),
    80007: (bricks, "#54485f", "orange", "flame", 168),
    80009: (stakes, "#4f8f92", "#e86f8a", "trident", 168),
    80101: (stakes, "#8a5a3c", "red", "crossed-axes", 222),
    80008: (bricks, "#7d879e", "red", "crossed-axes", 222),
}


def curtain(left, width, stone):
    """The face, the walk on top of it, and the battlements on the field's side."""
    return [rect(left, -FACE - 34, width, 38, mix(stone, "ink", 0.22), ink=True),
            merlons(left, width, mix(stone, "white", 0.25), -FACE - 30), bricks(left, width, FACE, stone),
            rect(left + 2, -FACE + 2, width - 4, 5, f"{stone}.light")]


def castle_tower(x, form, stone, roof_color, broken):
    height = 124 + 9 * form
    roofed = form >= 1 and not broken
    top = roof(-height, roof_color, 52 + 8 * form, "red" if form >= 2 else None) if roofed else \
        merlons(-42, 84, mix(stone, "white", 0.25), -height + 4, 30)
    return group(bricks(-38, 76, height, stone), window(-height + 62, "gold.light" if form >= 2 else "ink"),
                 form >= 3 and rect(-41, -46, 82, 10, "gold", 4, ink=3), top, at=(x, 0))


def castle(skin, form, broken):
    stone, roof_color, cloth, sign = SKINS[skin]
    stone = mix(stone, "wood", 0.3) if form == 0 else mix(stone, "white", 0.07 * (form - 1))
    if broken:
        stone = mix(stone, "ink", 0.14)
    frame = "gold" if form == 4 else mix(stone, "white", 0.4)
    return group(curtain(-360, 720, stone), form >= 3 and rect(-358, -FACE - 3, 716, 9, "gold", 3, ink=3),
                 [door(x, frame) for x in CASTLE_DOORS],
                 (skin or form >= 1) and [banner(x, -FACE + 8, cloth, sign) for x in (-114, 114)],
                 [castle_tower(x, form, stone, roof_color, broken) for x in (-384, 384)],
                 broken and damage((-296, -150, 84, 160, 310), FACE, stone), at=(0, CASTLE_BASE))


def enemy_wall(build, color, cloth, sign, reach, broken):
    height = 96
    if broken:
        color = mix(color, "ink", 0.16)

    def tower(x):
        top = merlons(-46, 92, mix(color, "white", 0.25), -140, 30) if build is bricks else None
        return group(build(-42, 84, 144, color), top, banner(0, -112, cloth, sign), at=(x, 0))

    return [rect(-576, -4, 1152, 16, "ink", opacity=0.2),
            build is bricks and merlons(-580, 1160, mix(color, "white", 0.25), -height + 2), build(-584, 1168, height, color),
            [door(x, f"{color}.dark", "night.dark", bars=True) for x in (-reach, 0, reach)],
            [banner(x, -height + 22, cloth, sign) for x in (-reach / 2, reach / 2)], tower(-340), tower(340),
            broken and damage((-460, -270, -58, 130, 280, 470), height - 8, color)]


def pictures(sheet):
    for broken, suffix in ((False, ""), (True, "Broken")):
        for skin in SKINS:
            for form in range(5):
                sheet.add(f"/Icon/Unit/Wall/{skin}Wall{suffix}_{form + 1}", castle(skin, form, broken), box=CASTLE_BOX)
        for number, style in ENEMY_WALLS.items():
            sheet.add(f"Wall{number}{suffix}", enemy_wall(*style, broken), box=(-576, -172, 1152, 188))
    # Only wide screens see past the castle's towers.
    sheet.add("Rampart", curtain(-84, 168, "#bdb3a6"), box=(-88, -140, 176, 144))
