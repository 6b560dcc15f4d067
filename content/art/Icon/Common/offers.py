"""The shop's goods: the further down its shelf an offer stands, the bigger its heap."""

from art.draw import *

BOX = (-96, -84, 192, 168)
SHELVES = {"Coin": 3, "Energy": 3, "NoAdCoupon": 3, "Gem": 6}


def heap(item, rows, bottom, scale):
    """`rows` counts the pieces from the bottom up; the lower ones lie in front."""
    pitch = 62 * scale
    return [use(f"Icon/Item/{item}", at=((index - (count - 1) / 2) * pitch, bottom - level * pitch * 0.72), scale=scale,
                turn=(index * 5 + level * 3) % 7 * 6 - 18)
            for level, count in reversed(list(enumerate(rows))) for index in range(count)]


def sack(item):
    cloth = path("M-34-22Q-72 14-60 50-52 72 0 72T60 50Q72 14 34-22L48-38H-48Z", "wood.light", ink=True)
    return [heap(item, [3, 2], -40, 0.48), cloth, rect(-38, -26, 76, 12, "red", 6, ink=True), use(f"Icon/Item/{item}", at=(0, 28), scale=0.6)]


def chest(item, color):
    spilled = [use(f"Icon/Item/{item}", at=(x, 58), scale=0.46, turn=x / 4) for x in (-68, 68)]
    return [use(f"UI/chest_{color}_open", at=(0, 4), scale=1.7), heap(item, [4, 3, 2], -12, 0.46), spilled]


def pictures(sheet):
    shadow = ellipse(0, 66, 76, 12, "ink", opacity=0.25)
    for item, count in SHELVES.items():
        sizes = [heap(item, [2, 1], 32, 0.76), heap(item, [3, 2, 1], 38, 0.68), sack(item),
                 chest(item, "wood"), chest(item, "blue"), chest(item, "red")]
        step = len(sizes) // count
        for number, drawing in enumerate(sizes[::step], start=1):
            sheet.add(f"Shop_{item}{number}", shadow, drawing, box=BOX)
