"""The gears. A cell is 118 pixels wide, and neighbours stand half a tooth apart, so eight teeth of this size mesh."""

from art.draw import *
from art.palette import mix

BOX = (-72, -72, 144, 144)
TIP, ROOT, HUB = 67, 50, 38
STAR_COLORS = ["green", "blue", "violet", "red"]
SLOW_COLORS = ["#a98467", "#94674d", "#7d4f43", "#633a44"]
EMBLEMS = {"": ("orange", "electric"), "Brass": ("wood", "cog"), "Grove": ("green", "oak-leaf"),
           "Lantern": ("red", "asian-lantern"), "Arena": ("blue", "crossed-swords")}


def teeth(fill, **attributes):
    tooth = ((ROOT, -13.5), (TIP, -6.5), (TIP, 6.5), (ROOT, 13.5), (ROOT, 22.5))
    return polygon([polar(radius, 45 * index + shift) for index in range(8) for radius, shift in tooth], fill, **attributes)


def wheel(color, hub=None):
    """It turns, so it is lit from straight above; the card lays the gloss on."""
    return [teeth(color, ink=True),
            [rect(-4.5, -TIP + 5, 9, 6, f"{color}.light", 3, turn=45 * index) for index in range(8)],
            circle(0, 0, HUB, hub or f"{color}.dark", ink=True)]


def rusty_wheel(color):
    spots = [circle(*polar(45, angle), size, "ink", opacity=0.3) for angle, size in ((15, 3), (100, 4), (205, 3), (290, 4))]
    return [wheel(color), spots]


def power_wheel():
    """Its short teeth clear the neighbours; the one long tooth strikes them in turn."""
    return [cog(53, 12, 0.15, "gold", ink=True), path("M-15-44-9-68H9L15-44Z", "gold.light", ink=True),
            circle(0, 0, 43, "gold"), circle(0, 0, 42, "none", stroke="gold.light", stroke_width=3),
            circle(0, 0, 35, "gold.dark", ink=True)]


def emblem(color, sign, form):
    studs = [star(6.5, at=polar(28, 180 + 30 * (index - (form - 1) / 2)), ink=2) for index in range(form)]
    mark = path("M6-23-14 4H-2L-6 23 14-6H2Z", "blue.light", ink=3.5) if sign == "electric" else glyph(sign, 40, "paper", 2.5)
    return [circle(0, 0, 31, f"{color}.dark", ink=3), circle(0, -2, 26, color), mark, studs]


def pictures(sheet):
    wheels = {"Fun": wheel("orange"), "Manpower": wheel("#35bfb0")}
    for level, (color, slow) in enumerate(zip(STAR_COLORS, SLOW_COLORS), 1):
        wheels[f"Hero{level}"] = wheel(color, mix(f"{color}.light", "paper", 0.35))
        wheels[f"Speed{level}"] = wheel("steel", color if level > 1 else None)
        wheels[f"Slow{level}"] = rusty_wheel(slow)
        sheet.add(f"/Icon/Common/Gear_{level}", wheels[f"Speed{level}"], box=BOX)
        sheet.add(f"/Icon/Common/GearSlow_{level}", wheels[f"Slow{level}"], box=BOX)
    for name, drawing in {**wheels, "Power": power_wheel()}.items():
        sheet.add(f"Gear{name}", drawing, box=BOX, density=1.5)
    for name in ("Fun", "Manpower"):
        sheet.add(f"/Icon/Common/Gear{name}", wheels[name], box=BOX)
    sheet.add("GearShape", teeth("white", ink=True, stroke="white"), box=BOX)
    sheet.add("PowerShape", circle(0, 0, 53, "white"), box=BOX)

    for skin, (color, sign) in EMBLEMS.items():
        for form in range(5 if skin else 1):
            sheet.add(f"/Icon/Unit/W_Bearing/{skin}Bearing_{form}", emblem(color, sign, form), box=(-36, -36, 72, 72), density=2)
