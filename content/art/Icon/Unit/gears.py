"""The emblems of function gears: a glyph on a round plate, which sits in the wheel's hub. A gate's plate is an arch."""

from art.draw import *

BOX = (-64, -64, 128, 128)

GEARS = {
    60001: ("biceps", "red"), 60002: ("cartwheel", "blue"), 60003: ("crown-coin", "gold"),
    60004: ("shield-echoes", "blue"), 60005: ("trowel", "green"), 60006: ("swap-bag", "orange"),
    60007: ("water-fountain", "blue"), 60008: ("anvil-impact", "violet"), 60009: ("drum", "orange"),
    60010: ("linked-rings", "green"), 60011: ("fairy-wand", "violet"), 60012: ("power-lightning", "gold"),
    60013: ("jester-hat", "red"), 60014: ("mirror-mirror", "steel"), 60015: ("cowboy-boot", "wood"),
    60016: ("spring", "green"), 60017: ("whistle", "steel"), 60018: ("progression", "red"),
    70001: ("cobweb", "night"), 70002: ("rusty-sword", "night"), 70003: ("dripping-goo", "night"),
    70004: ("crossed-chains", "night"),
    71001: ("camping-tent", "green"), 71002: ("hut", "blue"), 71003: ("medieval-barracks", "violet"),
    71004: ("watchtower", "orange"), 71005: ("barrel", "red"), 71007: ("melting-metal", "orange"),
}


def pointer(degrees):
    arrow = element("path", d="M0-20 19 0H8V17H-8V0H-19Z", fill="gold.light", ink="")
    return group(arrow, at=(34, 36), turn=degrees)


TWICE = label("x2", 40, fill="gold.light", at=(30, 38))

GATES = {
    60019: ("ghost", "blue", pointer(-90)), 60020: ("ghost", "violet", pointer(0)), 60021: ("ghost", "green", pointer(90)),
    60022: ("rune-stone", "gold", None), 60023: ("broadsword", "red", TWICE), 60024: ("horseshoe", "orange", TWICE),
    60025: ("bow-arrow", "green", TWICE), 60026: ("visored-helm", "blue", TWICE), 60027: ("wooden-fence", "wood", None),
    60028: ("pointy-hat", "violet", TWICE),
}


def medal(color):
    return [element("circle", r=54, fill=f"{color}.dark", ink=5),
            element("circle", r=47, cy=-4, fill=f"down({color}.light {color})")]


def arch(color):
    return [element("path", d="M-47 50V-8A47 47 0 0 1 47-8V50Z", fill="steel.light", ink=5),
            element("path", d="M-37 50V-8A37 37 0 0 1 37-8V50Z", fill=f"down({color}.light {color} {color}.dark)", ink=3)]


def pictures(sheet):
    for gear, (name, color) in GEARS.items():
        sheet.add(str(gear), medal(color), glyph(name, 72, outline=4, at=(0, -2)), box=BOX)
    for gear, (name, color, badge) in GATES.items():
        sheet.add(str(gear), arch(color), glyph(name, 62, outline=4, at=(0, 4)), badge, box=BOX)
