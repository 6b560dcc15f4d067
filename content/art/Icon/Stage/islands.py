"""The chapters' pictures: the keep on a floating piece of each land. The lobby puts an enemy at the front right."""

from art.draw import *
from art.palette import mix

BOX = (-256, -330, 512, 512)  # The origin is the middle of the island's top.


def island(top, rock, *marks):
    shade = mix(rock, "ink", 0.3)
    return [path("M-214 10Q-190 80-110 118L-84 112-44 172 10 136 62 160 104 116Q190 84 214 10Z", rock, ink=True),
            path("M96 60 64 156 103 114Q188 82 211 14ZM-30 70-44 168 8 134 20 70Z", shade),
            line("M-160 70l22 12M-104 92l26 4M36 104l22-4", shade, 6),
            ellipse(0, 10, 220, 68, mix(top, "ink", 0.22), ink=True),
            ellipse(0, 0, 212, 57, top), ellipse(-8, -4, 180, 42, mix(top, "white", 0.2)), marks]


def flag(x, y, color):
    return group(line("M0 0V-26", "ink"), path("M0-28 26-19 0-10Z", color, ink=3), at=(x, y))


def tower(x, base, width, height, stone, roof, style):
    half = width / 2 + 8
    roofs = {
        "cone": [path(f"M{-half} 0 0 {-width}L{half} 0Z", roof, ink=True), path(f"M{6 - half}-3 0 {7 - width}-5-3Z", "white", opacity=0.3)],
        "dome": [path(f"M{4 - half} 0C{-half - 12} {-width * 0.6}-6 {-width * 0.65} 0 {-width}C6 {-width * 0.65} {half + 12} {-width * 0.6} {half - 4} 0Z",
                      roof, ink=True), ellipse(-width * 0.22, -width * 0.32, 6, 10, "white", opacity=0.45, turn=8)],
    }
    snow = style == "snow" and path(f"M{-half / 2} {-width / 2} 0 {-width} {half / 2} {-width / 2}l{-half / 3} 8 {-half / 6}-8 {-half / 5} 9Z", "white", ink=3)
    body = [rect(-width / 2, 0, width, height, stone, ink=True), rect(width / 2 - 14, 2, 12, height - 4, "ink", opacity=0.12),
            rect(-7, 20, 14, 26, "night.dark", 7)]
    return group(body, flag(0, 4 - width, "red"), roofs.get(style, roofs["cone"]), snow, at=(x, base - height))


def keep(stone, roof, style="cone"):
    merlons = [rect(x, -112, 24, 20, mix(stone, "white", 0.25), 3, ink=True) for x in (-66, -30, 6, 42)]
    bricks = [rect(x, y, 20, 8, "ink", 3, opacity=0.1) for x, y in ((-60, -78), (38, -70), (-54, -30), (42, -24))]
    return group(ellipse(0, 2, 140, 14, "ink", opacity=0.15),
                 tower(0, -90, 76, 110, mix(stone, "ink", 0.08), roof, style), use("#gear", {"c": "gold"}, at=(0, -156), scale=0.6),
                 rect(-72, -96, 144, 96, stone, ink=True), merlons, bricks,
                 path("M-27 0V-42A27 27 0 0 1 27-42V0Z", "wood.dark", ink=True), line("M0-66V-2", "ink", 3),
                 [tower(x, 0, 54, 118, stone, roof, style) for x in (-98, 98)], at=(0, -6))


def road(color):
    return path("M-26-8H26Q30 24 74 53 10 62-44 55-18 24-26-8Z", color)


def pine(x, y, scale, color, cap=None):
    tiers = [path(f"M0 {-50 - 22 * tier}L{36 - 7 * tier} {-10 - 24 * tier}H{7 * tier - 36}Z", color, ink=True) for tier in range(3)]
    return group(rect(-6, -14, 12, 18, "wood.dark", ink=True), tiers, cap and path("M0-94 13-72 4-68 0-73-5-68-13-72Z", cap, ink=3),
                 at=(x, y), scale=scale)


def oak(x, y, scale):
    crown = path("M-26-30A22 22 0 0 1-30-72 30 30 0 0 1 28-76 24 24 0 0 1 26-30Z", "green", ink=True)
    return group(rect(-7, -34, 14, 38, "wood", ink=True), crown, ellipse(-10, -76, 13, 8, "green.light"),
                 [circle(*at, 4, "red") for at in ((14, -62), (-20, -48), (6, -44))], at=(x, y), scale=scale)


def boulder(x, y, scale, color):
    return group(path("M-22 0-16-18 2-26 18-16 24 0Z", color, ink=True), path("M-12-16 2-22 4-12Z", "white", opacity=0.35), at=(x, y), scale=scale)


def flower(x, y, color):
    return group([circle(*polar(5, 72 * petal), 4, color) for petal in range(5)], circle(0, 0, 3, "gold"), at=(x, y))


def cactus(x, y, scale):
    arms = "M0 0V-70M0-24H-20V-48M0-36H20V-60"
    return group(line(arms, "ink", 24), line(arms, "green", 16), line("M-3-8V-68", "green.light", 4), at=(x, y), scale=scale)


def toadstool(x, y, scale, color):
    spots = [ellipse(*spot, 7, 5, "white", opacity=0.85) for spot in ((-20, -62), (4, -76), (22, -60))]
    return group(circle(0, -60, 58, f"out({color}/0.5 {color}/0)"), path("M-10-52H10L14 2H-14Z", "paper", ink=True),
                 path("M-42-48C-40-100 40-100 42-48Z", color, ink=True), spots, at=(x, y), scale=scale)


def peak(x, width, height, color, cap):
    half = width / 2
    return group(path(f"M{-half} 0 0 {-height} {half} 0Z", color, ink=True), path(f"M0 {4 - height} {half - 3} 0H{half / 4}Z", "ink", opacity=0.15),
                 path(f"M0 {-height} {half * 0.3} {-height * 0.7}l{-half * 0.18} 14 {-half * 0.12}-14 {-half * 0.14} 16L{-half * 0.3} {-height * 0.7}Z",
                      cap, ink=3), at=(x, -4))


def crystal(x, y, scale, color):
    return group(path("M-4 0-26-26-22-40-8-32 0-58 12-36 26-38 24-20 8 0Z", color, ink=True), path("M-2-8-4-30 0-48 4-30Z", "white", opacity=0.6),
                 at=(x, y), scale=scale)


def grave(x, y, turn):
    return group(path("M-16 0V-28A16 16 0 0 1 16-28V0Z", "steel", ink=True), line("M0-32V-12M-7-25H7", "steel.dark"), at=(x, y), turn=turn)


def dead_tree(x, y, scale):
    limbs = "M0 0Q6-40-4-70L-26-100M-2-62 24-92 20-118M2-36-26-56-30-72M18-86 38-88"
    return group(line(limbs, "ink", 16), line(limbs, "night.light", 8), at=(x, y), scale=scale)


def palm(x, y, scale):
    fronds = [path("M0 0Q26-26 54 6 26-4 0 0Z", "green", ink=3.5, at=(12, -96), turn=turn, scale=(side, 1))
              for side, turn in ((1, 20), (-1, -20), (1, -28), (-1, 28))]
    return group(line("M0 0Q-6-56 12-94", "ink", 18), line("M0 0Q-6-56 12-94", "wood.light", 10), fronds, circle(12, -90, 7, "wood.dark", ink=3),
                 at=(x, y), scale=scale)


def stream(x, color):
    """It runs over the island's front edge."""
    return group(ellipse(0, 30, 44, 14, color, ink=3), path("M-16 40H14V128Q8 140 2 130-8 150-16 132Z", color, ink=3),
                 ellipse(0, 32, 36, 10, color), line("M-6 50V96M6 70V112M-22 28H-4", mix(color, "white", 0.55)), at=(x, 0))


def meadows():
    flowers = [flower(*spot) for spot in ((-120, 32, "white"), (-84, 42, "#ffc2dc"), (150, 26, "white"), (-150, 18, "#ffc2dc"))]
    return [island("#74d043", "wood", road("#ecd29a"), flowers), oak(-168, -6, 1.1), keep("#ece2cc", "blue"), pine(176, 4, 1, "#2f9b57")]


def dunes():
    relic = group(cog(84, 12, 0.18, "gold", ink=True), circle(0, 0, 44, "gold.dark", ink=True), circle(0, 0, 18, "night", ink=True), at=(146, -78), turn=8)
    return [island("#f5cf6b", "#cf8a45", road("#dfae52")), peak(-140, 150, 150, "#e9b458", "gold.light"), relic,
            path("M110 6Q160-34 208-6 200 16 170 22Z", "#f8d989"), keep("#f6dcae", "#2fc0b0", "dome"), cactus(-168, 24, 0.9), boulder(-104, 40, 0.7, "#cf8a45")]


def marsh():
    return [island("#3f9a7c", "#5a4a52", road("#7d8a5a"), stream(-112, "#5fe0b8")), toadstool(-156, -10, 1.9, "violet"), toadstool(160, -12, 1.4, "#2fc8d8"),
            keep("#b5c4ae", "#3d8f5a"), toadstool(-182, 26, 0.6, "red"), toadstool(186, 22, 0.55, "violet.light")]


def frost():
    icicles = [path(f"M{x - 10} {y}l10 36 10-34Z", "#c9f0ff", ink=3) for x, y in ((-170, 52), (-128, 64), (-70, 74), (120, 66), (168, 52))]
    return [island("#e6f4ff", "#7fa6d4", road("#b9d8f2"), icicles), peak(-128, 160, 230, "#8db9e6", "white"), peak(136, 140, 190, "#a5cbf0", "white"),
            keep("#d5deec", "blue.dark", "snow"), pine(-176, 20, 0.95, "#2d7f78", "white"), crystal(-112, 42, 0.7, "blue.light"), pine(188, 10, 0.7, "#2d7f78", "white")]


def barrows():
    mist = [ellipse(x, y, 64, 13, "white", opacity=0.3) for x, y in ((-176, 50), (-120, 66), (176, 44))]
    return [circle(138, -190, 92, "out(#d8ffe8/0.6 #d8ffe8/0)"), circle(138, -190, 50, "#eafbe4", ink=True), circle(152, -204, 10, "#c5dcc8"),
            island("#8577a8", "#514668", road("#aaa0c4")), dead_tree(-166, -4, 1.35), keep("#aaa6bd", "violet.dark"),
            grave(-176, 26, -8), grave(-118, 42, 6), grave(180, 10, 8), mist]


def cinders():
    smoke = [circle(x, y, radius, "#8a7f90", ink=True) for x, y, radius in ((-160, -262, 28), (-134, -240, 22), (-146, -212, 16))]
    volcano = [path("M-214-2-166-180H-112L-50-2Z", "#4d3d4a", ink=True), path("M-166-180H-112L-102-150-118-156-126-116-140-152-156-136-162-154-174-150Z", "orange", ink=True)]
    return [island("#5d4c58", "#3f3040", road("#7d6a70"), stream(-120, "orange"), line("M120 30l24-8 18 8 20-12", "orange.light")), smoke, volcano,
            peak(156, 110, 130, "#4d3d4a", "orange.light"), keep("#9a8c94", "red"), crystal(-186, 26, 0.7, "red.light"), boulder(188, 14, 0.8, "#3f3040")]


def coast():
    wreck = group(line("M0-30V-150", "ink", 12), line("M0-30V-150", "wood.light", 5), path("M4-140Q62-120 54-66L38-78 30-62 18-74 4-62Z", "paper", ink=True),
                  path("M-50-40H58Q50 4 10 8H-50L-38-8-52-20Z", "wood", ink=True), line("M-36-24H48", "wood.dark"), at=(156, -8), turn=10)
    return [island("#f2dfa6", "#8a8fa3", road("#d9c184"), stream(-116, "#45c4ee")), wreck, palm(-176, 2, 1.3), keep("#f4f1ea", "#ff7f6e", "dome"),
            star(13, 5, 0.45, "orange", ink=3, at=(-184, 24), turn=14), boulder(192, 20, 0.6, "steel")]


def pictures(sheet):
    for number, chapter in enumerate((meadows, dunes, marsh, frost, barrows, cinders, coast), 1):
        sheet.add(f"GameScene_{number}", chapter(), box=BOX)
