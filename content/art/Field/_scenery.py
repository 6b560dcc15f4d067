"""What stands and lies about a battlefield. Each thing is drawn around its foot, in the colours it is given."""

from art.draw import *


def standing(width, *parts):
    return [ellipse(0, 0, width, width * 0.3, "ink", opacity=0.2), parts]


def pine(color, snow=False):
    def tier(y, half, height):
        return [path(f"M{-half} {y}L0 {y - height}L{half} {y}Q0 {y + 9} {-half} {y}Z", color, ink=True),
                path(f"M{-half + 8} {y - 2}L-1 {y - height + 9}V{y + 2}Z", "white" if snow else f"{color}.light", opacity=0.9 if snow else 0.55)]

    return standing(34, rect(-7, -22, 14, 22, "wood.dark", 3, ink=True), tier(-18, 40, 58), tier(-52, 30, 56))


def tree(color):
    crown = [(-22, -52, 24), (22, -52, 24), (0, -74, 28), (0, -48, 24)]
    return standing(36, rect(-8, -36, 16, 36, "wood.dark", 4, ink=True),
                    [circle(*ball, color, ink=8) for ball in crown], [circle(*ball, color) for ball in crown],
                    ellipse(-9, -82, 14, 10, f"{color}.light"), ellipse(-28, -56, 9, 7, f"{color}.light"))


def dead_tree(color):
    limbs = "M0-2V-52L-6-86M0-36-24-54-28-76M-24-54-40-56M0-50 22-66 24-90M22-66 36-70"
    return standing(28, line(limbs, "ink", 16), line(limbs, color, 8))


def cactus(color):
    limbs = "M0-8V-76M0-30H-16Q-25-30-25-40V-56M0-42H16Q25-42 25-52V-66"
    return standing(28, line(limbs, "ink", 25), line(limbs, color, 17), line("M-3-12V-76", f"{color}.light", 4))


def palm(color):
    fronds = [path("M0 0Q22-24 50 4Q24-4 0 0Z", color, ink=3.5, at=(8, -84), scale=(side, 1), turn=side * turn)
              for side in (-1, 1) for turn in (-42, -6, 32)]
    return standing(30, line("M0-3Q-4-46 8-82", "ink", 19), line("M0-3Q-4-46 8-82", "wood.light", 11), fronds, circle(8, -80, 7, "wood.dark", ink=3))


def mushroom(color):
    return standing(30, path("M-11 0Q-6-24-9-44H9Q6-24 12 0Q0 5-11 0Z", "paper", ink=True),
                    path("M-40-40Q-36-82 0-82T40-40Q0-28-40-40Z", color, ink=True),
                    [circle(*spot, "paper") for spot in ((-18, -58, 7), (6, -69, 5), (20, -50, 6))])


def rock(color):
    return standing(30, path("M-28 0-22-24-4-36 18-28 29 0Q0 6-28 0Z", color, ink=True),
                    path("M-19-22-4-32 12-26-6-18Z", f"{color}.light"), path("M26-2 17-25 8-12 10 0Z", f"{color}.dark"))


def crystal(color):
    def shard(x, height, turn):
        return group(path(f"M-11 0V{16 - height}L0 {-height}L11 {16 - height}V0Z", color, ink=3.5),
                     path(f"M-8-3V{17 - height}L0 {5 - height}V-3Z", f"{color}.light"), at=(x, 0), turn=turn)

    return standing(32, shard(-14, 48, -22), shard(15, 54, 20), shard(0, 80, 0))


def grave(color):
    return standing(26, path("M-20 0V-34A20 20 0 0 1 20-34V0Z", color, ink=True), line("M0-40V-16M-9-31H9", f"{color}.dark", 5))


def column(color):
    return standing(28, rect(-15, -78, 30, 72, color, ink=True), line("M-5-70V-16M6-70V-16", f"{color}.dark", 3),
                    rect(-22, -12, 44, 13, color, 3, ink=True), rect(-22, -88, 44, 13, f"{color}.light", 3, ink=True))


def war_banner(color):
    return standing(16, rect(-3, -104, 6, 104, "wood.dark", 3, ink=3), path("M-21-96H21V-40L0-52-21-40Z", color, ink=3.5),
                    glyph("death-skull", 26, "paper", 0, at=(0, -75)))


def lantern(color):
    return standing(16, circle(0, -80, 54, "out(gold.light/0.55 gold/0)"), rect(-3, -64, 6, 64, "wood.dark", 3, ink=3),
                    ellipse(0, -80, 21, 19, color, ink=3.5), ellipse(0, -80, 8, 17, "gold.light"), rect(-9, -103, 18, 7, "gold", 2, ink=3))


# Flat things, which units may walk over.
def tuft(color):
    return line("M-8 0-11-10M0 0V-14M8 0 11-10", color, 3)


def flower(color):
    return [[circle(*polar(5, 72 * petal), 3.6, color) for petal in range(5)], circle(0, 0, 3, "gold.light")]


def ripple(color):
    return line("M-22 0Q-11-8 0 0T22 0", color, 3.5)


def pool(color):
    return [ellipse(0, 0, 34, 16, f"{color}.dark"), ellipse(0, 2, 30, 12, color), line("M-14 0H2", f"{color}.light", 3)]


def fissure(color):
    return line("M-22-6-8 2 2-5 12 5 24 2M2-5 5-15", color, 4)


def bone(color):
    return group(line("M-10 0H10", color, 5), [circle(x, y, 3.6, color) for x in (-12, 12) for y in (-3, 3)], turn=-24)
