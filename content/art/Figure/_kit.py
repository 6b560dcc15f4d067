"""Clothes, which stand on the origin, and what is held, with the grip at the origin and the point upwards."""

from Figure._shapes import *


def tunic(color, belt="wood.dark", buckle="gold.light", half=20):
    return [solid(f"M{5 - half}-29H{half - 5}Q{half}-16 {half} 0Q0 4 {-half} 0Q{-half}-16 {5 - half}-29Z", color),
            flat(f"M{2 - half}-12H{half - 2}V-6H{2 - half}Z", belt), block(0, -13, 8, 8, buckle, 2, 2)]


def robe(color, trim):
    return [solid("M-14-29H14Q18-8 24 5Q0 10-24 5Q-18-8-14-29Z", color),
            stroke("M-19 2Q0 6 19 2M3-24V3", trim, 4)]


def rags(color, half=20):
    return solid(f"M{5 - half}-29H{half - 5}L{half + 1} 2L10-3L4 4L-3-3L-10 3L-14-3L{-half - 1} 1Z", color)


def belly(color, front=None, radius=25):
    return [oval(0, -16, radius, color, 20), front and dot(4, -12, radius * 0.6, front, 12)]


def loincloth(color, half=23):
    return solid(f"M{-half}-8Q0-2 {half}-8L{half - 4} 2L8 1L2 8L-6 1L{4 - half} 2Z", color, 3)


def ribs():
    return [solid("M-14-29H14L12-6L15 1H-15L-12-6Z", "night.dark"), stroke("M0-26V-2M-10-19H10M-9-12H9M-10-3H10", BONE, 3.6)]


def cape(color, lining=None):
    """Hangs from the origin."""
    return [solid("M12-2Q22 14 20 30Q-10 35-40 27Q-32 6-12-4Z", color), lining and stroke("M-34 25Q-12 31 16 28", lining, 4)]


def scarf(color, length=1):
    return placed(solid("M-6-2Q-22-8-32-2Q-40 2-48-4L-44 5L-50 11Q-36 15-28 8Q-20 4-6 7Z", color, 3), scale=(length, 1))


def collar(color):
    return solid("M-18-28H18Q20-17 2-17Q-20-17-18-28Z", color, 3)


def pauldrons(metal, half=20, size=1):
    return mirrored(placed(solid("M-9-2Q-4-11 6-7Q13-3 13 6Q0 7-9-2Z", metal, 3), at=(half, -22), scale=size))


def hand(color="skin", radius=6):
    return oval(0, 0, radius, color, ink=3)


def held(*weapon, by="skin", size=1):
    return [placed(weapon, scale=size), hand(by)]


def fist(color, radius=11):
    return [oval(2, 2, radius, color), stroke(f"M{radius - 5}-1H{radius}M{radius - 5} 5H{radius}", width=2)]


def arm(color, paw=None, claws=None):
    """A heavy arm that hangs from its shoulder."""
    return [oval(0, -6, 10, color, 14), claws and [solid(f"M{x - 3} 14L{x + 1} 24L{x + 4} 14Z", claws, 2) for x in (-5, 2, 9)],
            oval(2, 8, 12, paw or color, 10.5)]


def _hilt(color):
    return [gem(0, 9, 3, color), block(-10, -10, 20, 6, color, 3, 3)]


def sword(blade="steel.light", hilt="gold", length=48, half=5.5):
    return [solid(f"M{-half}-6V{10 - length}L0 {-length}L{half} {10 - length}V-6Z", blade, 3.2),
            stroke(f"M0-12V{12 - length}", dark(blade), 1.6), _hilt(hilt)]


def sabre(blade="steel.light", hilt="gold"):
    return [solid("M-4-6Q0-30-8-52Q16-36 5-6Z", blade, 3.2), _hilt(hilt)]


def shaft(length, color="wood", below=16):
    return rod(f"M0 {below}V{-length}", color, 3.6)


def spear(tip="steel.light", length=44, color="wood"):
    return [shaft(length, color), solid(f"M0 {4 - length}L-7 {-4 - length}L0 {-22 - length}L7 {-4 - length}Z", tip, 3)]


def axe(blade="steel", length=34, double=False):
    bit = placed(solid("M0-5Q9-5 15-13Q28 2 15 16Q9 7 0 7Z", blade, 3.2), at=(0, 6 - length))
    return [shaft(length + 3, below=9), mirrored(bit) if double else bit]


def hammer(color="steel", band="gold", length=34):
    return [shaft(length), block(-15, -length - 14, 30, 19, color, 4), block(-4, -length - 16, 8, 23, band, 2, 2.6)]


def club(color="wood"):
    return [solid("M-3 8L-10-30Q0-48 10-30L3 8Z", color), dot(-2, -28, 2, dark(color)), dot(2, -18, 1.6, dark(color))]


def ladle(color="steel"):
    return [shaft(30, color, 8), oval(3, -36, 10, color, 9), dot(4, -36, 5, dark(color), 4.5)]


def bow(color="wood.light", tips=None):
    return [stroke("M-7-29V21", "paper", 1.8), rod("M-8-31Q16-5-8 23", color, 4),
            tips and [gem(-8, -31, 3.6, tips), gem(-8, 23, 3.6, tips)]]


def quiver(fletching):
    """Hangs from the origin."""
    arrows = [solid(f"M{x}-6L{x - 4}-16L{x}-24L{x + 4}-16Z", fletching, 2.4) for x in (-4, 4)]
    return placed(arrows, block(-7, -8, 14, 28, "wood.dark"), at=(-22, 2), turn=-38)


def banner(color, trim):
    """Flies from a shaft of length 60."""
    return [solid("M1-60H31L24-49L31-38H1Z", color, 3), star(13, -49, 7.5, trim, 8, 0.6, ink=0)]


def lantern(x, y, color):
    return placed(glow(0, 0, 22, color), block(-7, -8, 14, 17, light(color), 4, 3), dot(0, 1, 3, "white", 5),
                  solid("M-9-7L0-15L9-7Z", "night.light", 2.6), block(-8, 7, 16, 4, "night.light", 1, 2.4), at=(x, y))


def orb(x, y, radius, color):
    return [glow(x, y, radius * 2, color), oval(x, y, radius, color, ink=3, gloss=True)]


def round_shield(color, rim="steel", radius=14, boss=None):
    return [oval(0, 0, radius, rim), dot(0, 0, radius - 5, color), gem(0, 0, radius / 3.6, boss or rim)]


def kite_shield(color, rim):
    return [solid("M-14-15H14V2Q14 14 0 20Q-14 14-14 2Z", rim), flat("M-9-10H9V2Q9 10 0 14Q-9 10-9 2Z", color)]


def bat_wings(color, bone):
    wing = [solid("M4 4Q-4-30-22-44Q-44-34-56-8Q-44-14-38-2Q-28-10-22 4Q-10-4 4 4Z", color),
            stroke("M-22-40L-37-6M-22-40L-22 0", bone, 2.6)]
    return [placed(wing, at=(12, 0), turn=48, scale=0.8), wing]
