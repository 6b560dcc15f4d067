"""A small drawing library. Every function gives SVG text, and passes further keywords on as attributes
(stroke_width=2; ink=True for the outline). Those in FIGURES can also be written as elements in a sheet."""

import functools
import math
from xml.sax.saxutils import escape, quoteattr

from project import npm_file, read_json

ICON_SET = "@iconify-json/game-icons/icons.json"
ICON_SET_SIZE = 512


def element(tag, *children, **attributes):
    written = "".join(f" {name.replace('_', '-')}={quoteattr(_written(value))}"
                      for name, value in attributes.items() if value is not None and value is not False)
    return f"<{tag}{written}>{joined(children)}</{tag}>"


def joined(parts):
    """Text, or lists and generators of it to any depth, as one text. None is skipped."""
    return parts if isinstance(parts, str) else "".join(joined(part) for part in parts if part)


def _written(value):
    if isinstance(value, (tuple, list)):
        return " ".join(map(_written, value))
    if isinstance(value, dict):
        return " ".join(f"{name}={_written(item)}" for name, item in value.items())
    if value is True:
        return ""
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def group(*children, **attributes):
    """Like every element, a group takes at=(x, y), turn=degrees and scale=s or (sx, sy)."""
    return element("g", *children, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(outline, fill="none", **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def polygon(points, fill, **attributes):
    return element("polygon", points=list(points), fill=fill, **attributes)


def line(outline, color, width=4, **attributes):
    return path(outline, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **attributes)


def use(name, let=None, **attributes):
    """A shared part ("#gear") or another picture ("Icon/Common/Coin"), with `let` for its variables."""
    return element("use", href=name, let=let, **attributes)


def polar(radius, degrees):
    """A point around the origin, clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(r=20, points=5, inner=0.5, fill="gold.light", **attributes):
    """Around the origin; `inner` is the share of the radius at which the points meet."""
    corners = [polar(r * (inner if index % 2 else 1), index * 180 / points) for index in range(2 * int(points))]
    return polygon(corners, fill, **attributes)


def cog(r=40, teeth=8, depth=0.24, fill="steel", **attributes):
    """Around the origin; `depth` is the share of the radius that the teeth take."""
    root = r * (1 - depth)
    tooth = ((root, -0.3), (r, -0.17), (r, 0.17), (root, 0.3))
    corners = [polar(radius, (index + shift) * 360 / teeth) for index in range(int(teeth)) for radius, shift in tooth]
    return polygon(corners, fill, **attributes)


def plate(w=96, h=None, color="blue", r=20, lip=8, **attributes):
    """The look of buttons and icon plates, filling 0, 0 to w, h: outline, a darker lip below, a gloss above."""
    h = h or w
    face = h - 8 - lip
    return group(
        rect(2, 2, w - 4, h - 4, f"{color}.dark", r, ink=True),
        rect(4, 4, w - 8, face, color, max(r - 2, 0)),
        rect(8, 8, w - 16, face * 0.44, f"{color}.light", max(r - 6, 0), opacity=0.8),
        ellipse(10 + r * 0.55, 15, 6, 3.5, "white", opacity=0.7),
        **attributes)


@functools.cache
def icon_set():
    return read_json(npm_file(ICON_SET))["icons"]


def glyph(name, size=64, fill="white", outline=3, **attributes):
    """A glyph of the icon set around the origin, with an ink outline of that width around it."""
    if name not in icon_set():
        import difflib
        raise ValueError(f'there is no glyph "{name}"; near: {", ".join(difflib.get_close_matches(name, icon_set()))}')
    body = icon_set()[name]["body"].replace(' fill="currentColor"', "")
    scale = size / ICON_SET_SIZE
    layers = [outline and group(body, fill="ink", ink=2 * outline / scale), group(body, fill=fill)]
    return group(group(layers, at=(-size / 2, -size / 2), scale=scale), **attributes)


def label(text, size=32, fill="white", outline=4, **attributes):
    """Lettering in the game's face, centred on the origin."""
    letters = element("text", escape(_written(text)), y=size * 0.35, font_size=size, text_anchor="middle",
                      font_family="Lilita One, Noto Sans, Noto Sans CJK SC", font_weight="bold")
    return group(outline and group(letters, fill="ink", ink=2 * outline), group(letters, fill=fill), **attributes)


def glyph_on_plate(name, color="blue", size=96, fill="white"):
    """Fills 0, 0 to size, size."""
    return group(plate(96, color=color), glyph(name, 60, fill, at=(48, 45)), scale=size / 96)


FIGURES = {figure.__name__: figure for figure in (star, cog, plate, glyph, label)}
