"""The backdrops and panel pictures of the two holidays: the lantern festival by night, and the arena at dusk."""

import math

from art.draw import *

WIDTH, HEIGHT = 960, 1280


def wash(width, height, *colors):
    return rect(-4, -4, width + 8, height + 8, f"down({' '.join(colors)})")


def lantern(x, y, scale, color="red"):
    body = [line(f"M0 {-70}V-40", "ink", 3), rect(-14, -46, 28, 10, "gold", 3, ink=True),
            ellipse(0, 0, 38, 42, f"down({color}.light {color} {color}.dark)", ink=True),
            path("M-14-38Q-22 0-14 38M14-38Q22 0 14 38", "none", stroke=f"{color}.dark", stroke_width=3),
            rect(-14, 36, 28, 10, "gold", 3, ink=True), line("M0 46V74", "gold", 4),
            ellipse(0, -8, 22, 24, "out(gold.light/0.45 gold.light/0)")]
    return group(body, at=(x, y), scale=scale)


def string_of_lanterns(x1, x2, y, sag, count, scale):
    points = [(x1 + (x2 - x1) * index / (count - 1), y + sag * math.sin(math.pi * index / (count - 1)))
              for index in range(count)]
    cord = path(f"M{x1} {y}Q{(x1 + x2) / 2} {y + sag * 2} {x2} {y}", "none", stroke="ink", stroke_width=4)
    return [cord, [lantern(px, py + 70 * scale, scale) for px, py in points[1:-1]]]


def firework(x, y, radius, color):
    rays = [line(f"M{polar(radius * 0.25, a)[0]:.1f} {polar(radius * 0.25, a)[1]:.1f}L{polar(radius, a)[0]:.1f} "
                 f"{polar(radius, a)[1]:.1f}", color, 5) for a in range(0, 360, 24)]
    sparks = [circle(*polar(radius * 1.12, a + 12), 4, "white") for a in range(0, 360, 48)]
    return group(circle(0, 0, radius, f"out({color}/0.35 {color}/0)"), rays, sparks, at=(x, y), opacity=0.9)


def hall(x, top, width, color, trim):
    """A hall with upturned eaves, a gold ridge and lit windows."""
    left, right = x - width / 2, x + width / 2
    eave = (f"M{left - 44} {top + 34}Q{left} {top + 74} {left + 10} {top + 74}H{right - 10}"
            f"Q{right} {top + 74} {right + 44} {top + 34}L{right - 50} {top}H{left + 50}Z")
    windows = [rect(left + 40 + column * 68, top + 120, 40, 56, "out(gold.light orange)", 8, opacity=0.8)
               for column in range(int((width - 60) / 68))]
    pillars = [rect(px - 8, top + 74, 16, HEIGHT - top, "#5a1428", ink=True) for px in (left + 14, right - 14)]
    return [rect(left + 10, top + 70, width - 20, HEIGHT - top, color, ink=True), pillars, windows,
            path(eave, trim, ink=True), rect(left + 46, top - 10, width - 92, 14, "gold", 6, ink=True),
            circle(left - 40, top + 32, 7, "gold.light", ink=True), circle(right + 40, top + 32, 7, "gold.light", ink=True)]


def roofs(color, trim):
    return [hall(x, top, width, color, trim) for x, top, width in ((90, 1020, 280), (870, 1030, 280), (480, 950, 400))]


def festival():
    stars = [star(3 + index % 3, 4, 0.4, "gold.light", at=(index * 337 % WIDTH, index * 173 % 640), opacity=0.6)
             for index in range(28)]
    return [wash(WIDTH, HEIGHT, "#1c0c2c", "#5a1230", "#a8262e", "#e0643a"), stars,
            firework(230, 330, 110, "gold.light"), firework(760, 230, 90, "#ff9ab0"), firework(640, 560, 70, "gold"),
            string_of_lanterns(-40, 1000, 40, 70, 7, 0.9), string_of_lanterns(-40, 1000, 620, 50, 6, 0.7),
            roofs("#3a0f22", "#7a1c2c"), rect(-4, 1180, WIDTH + 8, 104, "#2a0a1a")]


def arches(y, count, height, color, light):
    width = WIDTH / count
    return [group(rect(0, 0, width + 1, height, color),
                  path(f"M{width * 0.2} {height}V{height * 0.45}A{width * 0.3} {width * 0.3} 0 0 1 {width * 0.8} "
                       f"{height * 0.45}V{height}Z", light), at=(index * width, y)) for index in range(count)]


def banner(x, y, color):
    return group(path("M-36 0H36V190L0 160-36 190Z", f"down({color} {color}.dark)", ink=True),
                 glyph("crossed-swords", 46, "gold.light", at=(0, 70)), line("M-50 0H50", "ink", 8), at=(x, y))


def arena():
    dust = [circle(index * 389 % WIDTH, 200 + index * 151 % 500, 2 + index % 3, "orange.light", opacity=0.5)
            for index in range(26)]
    return [wash(WIDTH, HEIGHT, "#1d1733", "#4a2748", "#b04a2c", "#f0a04a"), dust,
            circle(480, 430, 230, "out(gold.light/0.45 gold.light/0)"), circle(480, 430, 96, "gold.light", opacity=0.85),
            arches(700, 8, 140, "#4a2a3a", "#2a1626"), rect(-4, 838, WIDTH + 8, 16, "#6a3a3a", ink=True),
            arches(854, 10, 110, "#5c3440", "#2e1a28"), rect(-4, 962, WIDTH + 8, 14, "#7a4a40", ink=True),
            banner(160, 700, "red"), banner(800, 700, "blue"),
            rect(-4, 976, WIDTH + 8, 308, "down(#d9a060 #a86a3a)"),
            ellipse(480, 1110, 420, 90, "#c08850", opacity=0.6)]


def header(width, height, scene):
    """A panel's picture strip: a slice of the holiday's scene behind a frame."""
    return [rect(0, 0, width, height, scene[0], 24, ink=True), group(scene[1:], opacity=1),
            rect(6, 6, width - 12, height - 12, "none", 20, stroke="gold.light", stroke_width=3, opacity=0.7)]


def festival_strip(width, height, emblem):
    return header(width, height, ["down(#5a1230 #a8262e)", firework(width * 0.2, height * 0.4, height * 0.35, "gold.light"),
                                  firework(width * 0.82, height * 0.45, height * 0.3, "#ff9ab0"),
                                  lantern(width * 0.08, height * 0.35, 0.7), lantern(width * 0.92, height * 0.35, 0.7),
                                  group(circle(0, 0, height * 0.36, "red.dark", ink=True),
                                        glyph(emblem, height * 0.5, "gold.light"), at=(width / 2, height / 2))])


def arena_strip(width, height, emblem):
    return header(width, height, ["down(#3a2448 #b04a2c)", circle(width / 2, height * 0.7, height * 0.9,
                                                                   "out(gold.light/0.4 gold.light/0)"),
                                  banner(width * 0.1, 0, "red"), banner(width * 0.9, 0, "blue"),
                                  group(circle(0, 0, height * 0.36, "night.dark", ink=True),
                                        glyph(emblem, height * 0.5, "orange.light"), at=(width / 2, height / 2))])


def plain_strip(width, height, colors, trim):
    """A quiet plate for text to stand on."""
    dots = [circle(x, height / 2 + (x % 3 - 1) * height * 0.25, 3, trim, opacity=0.35) for x in range(30, width, 46)]
    return [rect(0, 0, width, height, f"down({colors})", 24, ink=True), dots,
            rect(6, 6, width - 12, height - 12, "none", 20, stroke=trim, stroke_width=3, opacity=0.7)]


def pictures(sheet):
    sheet.add("bg_cj", festival(), size=(WIDTH, HEIGHT), density=1)
    sheet.add("Abattoir/bg_cj_Abattoir", arena(), size=(WIDTH, HEIGHT), density=1)
    sheet.add("plt_mxzl", plain_strip(560, 160, "#8a1c2c #5a1230", "gold.light"), size=(560, 160), density=1)
    sheet.add("Abattoir/plt_mxzl_Abattoir", plain_strip(560, 160, "#4a2a4e #2a1626", "orange.light"), size=(560, 160),
              density=1)
    for name, size, emblem in (("ic_cjcj_mxtop", (560, 200), "crossed-swords"), ("zy_wjtz02", (600, 180), "calendar")):
        sheet.add(name, festival_strip(*size, emblem), size=size, density=1)
        sheet.add(f"Abattoir/{name}_Abattoir", arena_strip(*size, emblem), size=size, density=1)
