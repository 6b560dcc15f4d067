"""Faces, hair and hats, around the centre of a head that is 54 wide and 50 high."""

from Figure._shapes import *

GOBLIN = "#9bd155"
TAN = "#e8ac78"
BROWN_SKIN = "#a9683f"


def eyes(y=5):
    return [[dot(x, y, 3.7, "ink", 5.6), dot(x - 1, y - 2, 1.4, "white", 1.7)] for x in (-6, 13)]


def lit_eyes(color, y=4):
    return [[glow(x, y, 9, color), dot(x, y, 3.4, light(color), 4.4)] for x in (-6, 13)]


def wild_eyes(color="gold.light", y=3):
    return [[oval(x, y, 6, color, ink=2.2), dot(x + 1, y + 0.5, 2.6, "ink", 3.4)] for x in (-7, 13)]


def frown(y=0, color="ink", width=3.6):
    return stroke(f"M-14 {y - 5}L-1 {y}M20 {y - 5}L8 {y}", color, width)


def fangs(y=15):
    return placed(solid("M-7 0Q4 3 15-1Q12 8 4 8Q-4 8-7 0Z", "red.dark", 2.2),
                  flat("M-4 1L-1 6L2 2ZM6 2L9 6L12 1Z", "white"), at=(0, y))


def tusk(x, y=19, size=1):
    return placed(solid("M-4 0Q-4-8 1-13L4 0Z", BONE, 2.2), at=(x, y), scale=size)


def face(skin="skin", lashes=False, stern=False):
    return [oval(0, 0, 27, skin, 25), dot(-14, 13, 4.5, "red.light", 2.8, 0.5), dot(20, 12, 3.5, "red.light", 2.6, 0.5),
            eyes(), stern and frown(-1, width=3), lashes and stroke("M-8 1L-12-1M15 1L19-1", width=2.2),
            stroke("M1 16Q4 15 8 16" if stern else "M0 15Q4 19 8 15", "red.dark" if lashes else "ink", 2.2)]


def monster(skin, eye="gold.light"):
    return [oval(0, 0, 27, skin, 25), wild_eyes(eye), frown(-2), fangs(13)]


def ears(skin):
    return mirrored(solid("M22-8Q34-10 46-18Q42 4 24 11Z", skin), flat("M28-3L39-10Q36 1 28 5Z", dark(skin)))


def goblin():
    return [ears(GOBLIN), monster(GOBLIN)]


def skull(eye="#6ff0d8"):
    return [solid("M-13 17Q-27 13-26-3Q-24-25 1-25Q27-25 27-2Q27 13 17 17V26H-13Z", BONE),
            dot(-8, 3, 7.5, "ink", 8), dot(13, 3, 7, "ink", 8), dot(-7, 4, 2.8, eye), dot(14, 4, 2.8, eye),
            flat("M3 10L0 16H6Z", "ink"), stroke("M-5 20V25M2 20V25M9 20V25", width=2)]


def fringe(color):
    return solid("M-28 12Q-35-28 0-28Q31-28 28 0Q18-4 12-13Q2-3-16-5Q-20 6-28 12Z", color, gloss=True)


def long_hair(color):
    """Goes behind the face."""
    return solid("M-26-12Q-42 14-35 34Q-24 38-16 30H18Q28 36 33 28Q36 8 26-12Z", color)


def braid(color):
    return [oval(x, y, radius, color, ink=3) for x, y, radius in ((-33, 38, 4.5), (-30, 29, 6.5), (-25, 19, 7.5))]


def moustache(color):
    return mirrored(solid("M4 12Q12 8 18 14Q23 15 26 10Q26 22 15 21Q7 20 4 16Z", color, 2.5), about=4)


def beard(color, length=38):
    return [solid(f"M-26 5Q-16 16 4 12Q20 15 27 5Q31 26 17 {length - 8}L12 {length - 10}L4 {length}L-5 {length - 9}"
                  f"L-11 {length - 6}Q-30 26-26 5Z", color), stroke("M0 20Q4 23 9 20", width=2.4)]


def veil(color):
    return solid("M-27 8Q2 15 27 8Q25 24 4 31Q-22 26-27 8Z", color)


def dome(color, band=None):
    return [solid("M-28-7Q-27-33 0-33Q27-33 28-7Z", color), band and block(-30, -12, 60, 8, band, 4, 3)]


def helm(metal, trim=None):
    return [solid("M-29 15V-4Q-28-32 0-32Q28-32 29-5H-15V11Z", metal), trim and block(-19, -11, 49, 7, trim, 3, 2.6),
            gem(-22, -4, 3, trim or metal)]


def great_helm(metal, eye):
    return [solid("M-26 20V-8Q-24-28 1-28Q26-28 28-8V20Q2 30-26 20Z", metal),
            flat("M-17-3H26V8H9V20H1V8H-17Z", "ink"), lit_eyes(eye, 2)]


def plume(color, size=1):
    return placed(solid("M3 2Q10-22-10-22Q-26-22-32-4Q-22-10-18-8L-20-2Q-8-10-5 2Z", color), at=(0, -31), scale=size)


def feather(x, y, turn, color, size=1):
    return placed(solid("M0 0Q-12-16 0-32Q12-16 0 0Z", color, 3), stroke("M0-3V-19", dark(color), 1.8),
                  at=(x, y), turn=turn, scale=size)


def horns(color=BONE, size=1):
    return mirrored(placed(solid("M-2 6Q24 2 19-26Q12-10-5-8Z", color), at=(21, -19), scale=size))


def antlers(color):
    return mirrored(rod("M14-24Q30-32 28-52M25-35L39-41M27-42L18-50", color, 3.6))


def helm_wings(color="white"):
    return mirrored(solid("M23-8Q22-32 46-42Q47-33 41-29L46-27Q44-19 37-18L40-14Q34-6 23-8Z", color, 3))


def hood(color, peak=True):
    """Covers all but the face."""
    top = "Q-34-22-22-29L-33-42Q-8-42 8-33" if peak else "Q-33-33 2-33"
    return solid(f"M-16 25Q-36 18-33-4{top}Q35-26 31 8L26 14Q27-11 3-11Q-21-10-21 10Q-20 18-16 25Z", color)


def brim(color, radius=38):
    return oval(0, -12, radius, color, 8.5)


def wizard_hat(color, band):
    return [brim(dark(color), 39), solid("M-21-15Q-15-36-12-48Q-22-50-30-44Q-22-68-2-60Q14-48 22-15Q0-8-21-15Z", color),
            solid("M-21-15L-19-23Q0-17 20-23L22-15Q0-8-21-15Z", band, 2.6)]


def crown(color="gold.light", jewel="red", y=-13):
    return placed(solid("M-23 0L-28-28L-13-16L0-33L13-16L28-28L23 0Q0 4-23 0Z", color), gem(0, -8, 4.5, jewel),
                  [gem(x, top, 3.2, color) for x, top in ((-28, -29), (0, -34), (28, -29))], at=(0, y))


def spikes(color, turns, length=22, width=7, radius=22):
    """Stand out around the head, behind it."""
    return fanned(solid(f"M{-width} {-radius}L0 {-radius - length}L{width} {-radius}Z", color, 3), turns)


def toadstool(color, spots="paper", size=1):
    cap = solid("M-40 0Q-38-34 0-35Q38-34 40 0Q0 9-40 0Z", color)
    marks = [dot(x, y, r, spots, r * 0.8) for x, y, r in ((-22, -12, 7), (1, -23, 7.5), (24, -10, 6), (2, -5, 4))]
    return placed(cap, marks, at=(0, -10), scale=size)
