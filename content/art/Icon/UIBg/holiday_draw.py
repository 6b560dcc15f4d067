"""The holidays' draw and store pictures: a lantern-lit festival night, and an arena at sunset."""

import math

from art.draw import *

WIDTH, HEIGHT = 960, 1280


def wash(*colors):
    return rect(-4, -4, WIDTH + 8, HEIGHT + 8, f"down({' '.join(colors)})")


def lantern(x, y, size, color="red"):
    """A paper lantern hanging from its cord at x, y."""
    body = group(
        line(f"M0 {-size * 1.6}V{-size * 0.7}", "ink", 3),
        rect(-size * 0.35, -size * 0.8, size * 0.7, size * 0.2, "gold.dark", 3, ink=True),
        ellipse(0, 0, size * 0.75, size * 0.62, f"down({color}.light {color} {color}.dark)", ink=True),
        path(f"M{-size * 0.3} {-size * 0.56}Q{-size * 0.5} 0 {-size * 0.3} {size * 0.56}", stroke=f"{color}.dark", stroke_width=3),
        path(f"M{size * 0.3} {-size * 0.56}Q{size * 0.5} 0 {size * 0.3} {size * 0.56}", stroke=f"{color}.dark", stroke_width=3),
        rect(-size * 0.35, size * 0.58, size * 0.7, size * 0.2, "gold.dark", 3, ink=True),
        line(f"M0 {size * 0.8}V{size * 1.3}", "gold", 4),
        at=(x, y))
    return group(circle(x, y, size * 1.6, "out(gold.light/0.35 gold.light/0)"), body)


def burst(x, y, radius, color):
    rays = [line(f"M{math.sin(math.radians(a)) * radius * 0.35:.1f} {-math.cos(math.radians(a)) * radius * 0.35:.1f}"
                 f"L{math.sin(math.radians(a)) * radius:.1f} {-math.cos(math.radians(a)) * radius:.1f}", color, 5)
            for a in range(0, 360, 24)]
    sparks = [circle(*polar(radius * 1.1, a + 12), 4, "white") for a in range(0, 360, 48)]
    return group(rays, sparks, at=(x, y), opacity=0.75)


def rooftops(color, eave):
    roofs = []
    for x, width, height in ((-20, 300, 210), (250, 260, 260), (480, 240, 190), (700, 300, 240)):
        top = HEIGHT - height
        roofs.append(path(f"M{x} {HEIGHT + 4}V{top + 40}Q{x + width / 2} {top - 30} {x + width} {top + 40}V{HEIGHT + 4}Z", color, ink=True))
        roofs.append(path(f"M{x - 24} {top + 46}Q{x + width / 2} {top - 10} {x + width + 24} {top + 46}", stroke=eave, stroke_width=10,
                          stroke_linecap="round"))
    return roofs


def festival():
    cords = [path("M-10 40Q240 140 480 60T970 40", stroke="ink", stroke_width=3, opacity=0.7),
             path("M-10 260Q300 360 560 270T970 250", stroke="ink", stroke_width=3, opacity=0.6)]
    lanterns = [lantern(x, y, 30) for x, y in ((110, 118), (300, 128), (640, 112), (850, 96))]
    lanterns += [lantern(x, y, 22, "orange") for x, y in ((200, 318), (420, 312), (760, 300))]
    bursts = [burst(160, 560, 70, "gold.light"), burst(820, 520, 90, "red.light"), burst(520, 420, 50, "violet.light")]
    return [wash("#2a1846", "#5c1a3c", "#a52532", "#d2482f"), bursts, cords, lanterns,
            ellipse(480, 700, 420, 300, "out(gold.light/0.28 gold.light/0)"), rooftops("#3a1230", "#7a2438")]


def arena():
    arches = []
    for row, (top, height, width, color) in enumerate(((700, 150, 120, "#8a4a2c"), (860, 170, 140, "#733a22"))):
        for index in range(-1, WIDTH // width + 2):
            x = index * width + row * width / 2
            arches.append(path(f"M{x + 14} {top + height}V{top + 50}Q{x + width / 2} {top} {x + width - 14} {top + 50}V{top + height}Z",
                               "#2f1429", opacity=0.7))
        arches.insert(0, rect(-4, top - 16, WIDTH + 8, height + 24, color, ink=True))
    banners = [group(path("M-34 0H34V170L0 140-34 170Z", "down(red red.dark)", ink=True), star(16, 5, 0.45, "gold", at=(0, 70)),
                     at=(x, 560)) for x in (120, 360, 600, 840)]
    sand = path(f"M-4 1040Q480 990 964 1040V{HEIGHT + 4}H-4Z", "down(#e8b873 #c98a4a)", ink=True)
    return [wash("#3a1e5c", "#b34d6a", "#f57c1f", "#ffb14a"), circle(480, 560, 170, "out(paper/0.6 paper/0)"), circle(480, 560, 80, "#ffe2a0"),
            banners, arches, sand]


def stall(color, roof):
    """A market stall's awning, for the head of a store."""
    stripes = [rect(x, 0, 48, 80, roof if index % 2 else "paper", 0) for index, x in enumerate(range(0, 672, 48))]
    scallops = [circle(x + 24, 80, 24, roof if index % 2 else "paper", ink=True) for index, x in enumerate(range(0, 672, 48))]
    return [rect(0, 0, 672, 200, f"down({color} {color}.dark)", 24, ink=True), stripes, scallops]


def badge(glyph_name, color):
    return [circle(0, 0, 70, f"out({color}.light {color} {color}.dark)", ink=True), star(64, 12, 0.82, f"{color}.dark", opacity=0.4),
            glyph(glyph_name, 84, "gold.light")]


def pictures(sheet):
    sheet.add("bg_cjcj_d", festival(), size=(WIDTH, HEIGHT), density=1)
    sheet.add("Abattoir/bg_cjcj_d_Abattoir", arena(), size=(WIDTH, HEIGHT), density=1)
    sheet.add("cj_wjtz04", stall("red", "red"), size=(672, 200))
    sheet.add("Abattoir/cj_wjtz04_Abattoir", stall("orange", "orange"), size=(672, 200))
    sheet.add("gw_hdsd", badge("asian-lantern", "red"), box=(-80, -80, 160, 160))
    sheet.add("Abattoir/gw_hdsd_Abattoir", badge("crossed-swords", "orange"), box=(-80, -80, 160, 160))
