"""What goes on four legs: ridden, or on its own."""

from Figure._doll import Animal
from Figure._shapes import *


def eye(x, y, iris=None):
    if iris:
        return [oval(x, y, 4.6, iris, ink=2), dot(x + 1, y, 2, "ink", 2.8), stroke(f"M{x - 6} {y - 7}L{x + 6} {y - 3}")]
    return [dot(x, y, 3, "ink", 4.2), dot(x - 0.8, y - 1.5, 1.2, "white")]


def leg(color, hoof=None, half=5):
    return [block(-half, -6, 2 * half, 24, color, 4, 3.2), hoof and block(-half - 1, 12, 2 * half + 2, 6, hoof, 2, 2.8)]


def saddle(color, trim="gold.light"):
    return [solid("M-22-15H6V4Q-8 13-22 4Z", color, 3), stroke("M-18 2Q-8 8 2 2", trim, 2.6)]


def barding(color, trim):
    return [solid("M-29-4Q-26-17 0-16Q26-17 29-4L30 14L20 10L10 16L0 10L-10 16L-20 10L-30 14Z", color),
            stroke("M-25 5H25", trim, 4)]


def horse(coat, mane, tack, armour=None, iris=None):
    head = [solid("M-12 0Q-18-26 4-36L10-26L-2 4Z", mane), solid("M2-28L4-41L12-30Z", coat, 3),
            solid("M-10 6Q-8-28 8-31Q20-31 25-20L34-10Q36 2 24 1Q16 0 11-4L8 10Z", coat),
            armour and solid("M8-32Q22-33 27-20L34-11L27-8Q22-22 8-25Z", armour, 2.6),
            stroke("M23-13L19-2", "wood.dark", 2.6), eye(13, -17, iris), dot(29, -6, 1.5, "ink")]
    tail = solid("M2-2Q-16-12-18 6Q-18 16-24 22Q-4 22-2 6Z", mane)
    return Animal([oval(0, 0, 28, coat, 16), tack], head, tail, leg(coat, "wood.dark"), neck=(22, -2))


def wolf_head(coat, pale, iris="gold.light"):
    return [solid("M8-20L15-36L21-16Z", dark(coat), 3), solid("M-6-16L-3-37L10-21Z", coat, 3),
            solid("M-12-12Q-2-26 14-21Q22-18 24-11L37-8Q39 4 26 7Q14 15 2 12L-10 15L-8 7L-17 4L-11-2Z", coat),
            flat("M8 2Q22-2 34 1Q30 5 25 5Q14 13 4 10Z", pale), stroke("M15 3Q24 4 33 1", width=2.2),
            solid("M20 4L23 11L26 3Z", "white", 1.6), dot(36, -7, 3.6, "ink"), eye(13, -9, iris)]


def wolf(coat, pale, iris="gold.light"):
    trunk = [oval(0, 0, 27, coat, 15), dot(2, 7, 17, pale, 5)]
    tail = [solid("M3 3Q-22 6-24-24Q-4-20 3-6Z", coat), flat("M-22-21Q-14-19-11-16L-15-14L-14-10L-20-10Z", pale)]
    return Animal(trunk, wolf_head(coat, pale, iris), tail, leg(coat, pale), height=25, half=27, neck=(25, -4))


def ram(horn, tack):
    head = [solid("M-4-14Q10-26 22-14L31-1Q31 10 19 9Q0 10-4-14Z", "#8a7a86"), puff(7, -19, 8, 4, "paper", 6), eye(17, -6),
            dot(28, 2, 1.8, "ink"), oval(-1, -9, 14, horn), stroke("M6 1Q-10 2-8-11Q-4-20 4-13Q7-6-1-6", width=2.4)]
    return Animal([puff(0, 0, 26, 14, "paper", 11), tack], head, puff(-4, 0, 5, 5, "paper", 5), leg("#8a7a86", "night"),
                  neck=(29, -3))


def boar(tack):
    coat = "#8f5a44"
    head = [solid("M-4-12L-6-28L8-18Z", coat, 3), solid("M-10-6Q-2-24 16-15L30-5V10Q-8 22-10-6Z", coat),
            oval(30, 3, 6, "#f0a0a0", 8, 3), dot(31, 3, 1.6, "ink", 3), eye(12, -6, "red.light"),
            solid("M12 12Q26 12 24-8Q20 4 12 5Z", BONE, 2.4)]
    return Animal([oval(0, 0, 29, coat, 18), tack], head, rod("M0 0Q-12 2-10-8Q-4-10-6-2", coat, 2), leg(dark(coat), "night"),
                  height=25, neck=(25, 1))


def rhino(tack):
    hide = "#9a93a8"
    head = [oval(-3, -20, 5, hide, 8, 3), solid("M-10-8Q0-24 16-13L34-6Q42 12 26 15Q-10 20-10-8Z", hide),
            solid("M-8-12Q2-25 18-14L14-8Q2-14-6-5Z", "gold", 2.6), solid("M23-6Q32-16 33-36Q44-16 36 0Z", "steel.light", 3),
            eye(11, -1, "red.light"), stroke("M22 9H34", width=2.2)]
    return Animal([oval(0, 0, 35, hide, 21), tack], head, rod("M0 0Q-8 2-9 12", hide, 2), leg(hide, "gold", 7),
                  height=31, half=35, neck=(29, 2))


def mammoth(ivory, tack, armour=None):
    coat = "#a5653c"
    trunk = [solid("M-36 4Q-38-26 0-26Q34-28 36 4L34 20L24 15L16 23L6 16L-4 23L-13 16L-23 22L-28 14L-37 18Z", coat),
             placed(tack, at=(0, -10))]
    head = [rod("M20 2Q32 14 28 26Q28 36 38 32", coat, 9), oval(8, -8, 21, coat, 22), puff(5, -29, 9, 3, dark(coat), 6),
            armour and solid("M2-28Q22-30 29-10L22-6Q16-18 2-18Z", armour, 2.8), oval(-9, -5, 10, dark(coat), 15),
            eye(16, -7), solid("M9 6Q24 22 42 8Q48 2 48-8Q56 16 36 23Q16 27 5 13Z", ivory, 3)]
    return Animal(trunk, head, rod("M0 0Q-9 4-8 16", coat, 3), leg(dark(coat), BONE, 8), height=37, half=36, neck=(30, -2))


def thin_leg(color):
    return rod("M0-4Q-9 4-5 16", color, 3.6)


def pincer(color):
    return [rod("M-10 4L4 0", color, 6), solid("M0 2Q-4-22 20-24Q22-15 13-9Q24-8 30-14Q32 10 10 9Q3 8 0 2Z", color)]
