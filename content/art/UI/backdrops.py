"""Full-screen backdrops. They are as wide as a tablet; a phone shows the middle 720."""

from art.draw import *
from art.palette import mix

WIDTH, HEIGHT = 960, 1280
COGS = [(150, 170, 130, 10), (330, 60, 76, 8), (830, 330, 160, 12), (110, 720, 96, 9), (800, 860, 90, 8),
        (250, 1170, 190, 14), (700, 1230, 110, 10)]
WORKSHOPS = {"night": ("#584a94", "#322a58"), "blue": ("blue", "#173a7a"), "violet": ("#7a3fc4", "#2c1a58"),
             "red": ("#d23a3f", "#5c1530"), "green": ("#3a9a4a", "#16482f"), "orange": ("orange", "#7a2c1c")}


def wash(*colors):
    return rect(-4, -4, WIDTH + 8, HEIGHT + 8, f"down({' '.join(colors)})")


def workshop(top, bottom):
    wheels = [group(cog(radius, teeth, 0.2, "white"), circle(0, 0, radius * 0.36, mix(top, "ink", 0.8)), at=(x, y), turn=x)
              for x, y, radius, teeth in COGS]
    return [wash(top, bottom), group(wheels, opacity=0.06)]


def cloud(x, y, scale):
    puffs = [ellipse(0, 0, 100, 30, "white"), circle(-28, -24, 40, "white"), circle(28, -16, 32, "white")]
    return group(puffs, at=(x, y), scale=scale, opacity=0.8)


def pine(x, y, scale, color):
    return group(rect(-6, -6, 12, 22, "wood.dark"), path("M0-110 30-56H16L42 0H-42L-16-56H-30Z", color), at=(x, y), scale=scale)


def hills(far, middle, near, trees):
    return [path("M-4 880Q180 740 400 850T964 790V1284H-4Z", far),
            [pine(x, y, scale, trees) for x, y, scale in ((150, 930, 0.9), (215, 915, 0.6), (770, 950, 0.7), (840, 930, 1))],
            path("M-4 950Q260 880 520 940T964 900V1284H-4Z", middle),
            path("M-4 1120Q420 1010 964 1130V1284H-4Z", near)]


def meadow():
    return [wash("#45a5f5", "#9fdcff", "#e2f6ff"), cloud(230, 320, 1), cloud(740, 220, 0.8), cloud(800, 590, 1.1),
            cloud(140, 640, 0.7), hills("#93d69a", "#66c264", "#55b354", "#3f9f58")]


def dusk():
    stars = [star(4 + index % 4 * 2, 4, 0.35, "white", at=(index * 373 % WIDTH, index * 211 % 680), opacity=0.7)
             for index in range(36)]
    return [wash("#1f1850", "#5c389c", "#e07a8c", "#ffb878"), stars, circle(740, 250, 120, "out(paper/0.5 paper/0)"),
            circle(740, 250, 52, "paper"), hills("#6a4694", "#453274", "#33275c", "#33275c")]


def storm():
    embers = [circle(index * 419 % WIDTH, 240 + index * 167 % 620, 2 + index % 3, "orange.light", opacity=0.6) for index in range(30)]
    return [wash("#220f26", "#641c34", "#d2482f", "#ff9a4a"), embers, circle(600, 450, 190, "out(red.light/0.5 red.light/0)"),
            circle(600, 450, 84, "red.light"), hills("#6a2438", "#43192f", "#2f1429", "#2f1429")]


def hall():
    bricks = [rect(column * 160 - row % 2 * 80 + 4, row * 72 + 4, 152, 64, "white", 10, opacity=0.03 + (row * 3 + column * 5) % 4 * 0.012)
              for row in range(12) for column in range(7)]
    banners = [group(path("M-44-8H44V300L0 260-44 300Z", "red.dark", ink=True), cog(28, 8, 0.26, "gold", at=(0, 180)),
                     circle(0, 180, 10, "red.dark"), at=(x, 0)) for x in (200, 760)]
    return [wash("night", "#5d5190", "night.light"), bricks, banners, rect(-4, 864, WIDTH + 8, 420, "down(#463b70 #2f2752)", ink=True),
            ellipse(480, 520, 380, 420, "out(gold.light/0.22 gold.light/0)")]


def pictures(sheet):
    scenes = {name: workshop(*colors) for name, colors in WORKSHOPS.items()}
    for name, drawing in (scenes | {"meadow": meadow(), "dusk": dusk(), "storm": storm(), "hall": hall()}).items():
        sheet.add(f"bg_{name}", drawing, size=(WIDTH, HEIGHT), density=1)
