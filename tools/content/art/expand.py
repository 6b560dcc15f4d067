"""Turns the short form in which pictures are written into plain SVG that stands alone."""

import re
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from art import draw, palette

COLOR_ATTRIBUTES = {"fill", "stroke", "stop-color", "flood-color"}
TEXT_ARGUMENTS = {"text", "name", "fill", "color"}
INK_WIDTH = "4"
DEEPEST_USE = 24

_VARIABLE = re.compile(r"\{(\w+)\}")
_REFERENCE = re.compile(r"url\(#([^)]+)\)")
_GRADIENT = re.compile(r"(down|across|out|cel)\((.*)\)")
_GRADIENT_KINDS = {
    "down": ("linearGradient", {"x2": "0", "y2": "1"}),
    "across": ("linearGradient", {}),
    "out": ("radialGradient", {}),
}


def parse(text):
    """The root element, without namespaces, so that writing them is optional."""
    root = ElementTree.fromstring(text)
    for node in root.iter():
        node.tag = node.tag.rpartition("}")[2]
        node.attrib = {name.rpartition("}")[2]: value for name, value in node.attrib.items()}
    return root


def substitute(text, variables):
    def value_of(match):
        if match[1] not in variables:
            raise ValueError(f"the variable {match[0]} has no value")
        return variables[match[1]]

    return _VARIABLE.sub(value_of, text) if "{" in text else text


def read_let(text, variables):
    """The values of let="name=value other=two words"."""
    pieces = re.split(r"(?:^|\s+)(\w+)=", substitute(text, variables).strip())
    if pieces[0]:
        raise ValueError(f'let="{text}" must read name=value')
    return dict(zip(pieces[1::2], pieces[2::2]))


class Expander:
    """Expands one picture. `find(reference, sheet)` gives the Part that a reference in a sheet means."""

    def __init__(self, find):
        self._find = find
        self._depth = 0
        self._def_ids = {}
        self.defs = Element("defs")

    def contents(self, node, sheet, variables):
        return [self._expand(child, sheet, variables) for child in node if child.tag != "defs"]

    def _expand(self, node, sheet, variables):
        attributes = {name: substitute(value, variables) for name, value in node.attrib.items() if name != "id"}
        own = read_let(attributes.pop("let", ""), {})
        if node.tag in draw.FIGURES:
            return self._expand(_figure(node.tag, attributes), sheet, variables)

        result = Element("g" if node.tag == "use" else node.tag)
        if node.tag == "use":
            offset = f"{attributes.pop('x', 0)} {attributes.pop('y', 0)}"
            if offset != "0 0":
                attributes.setdefault("at", offset)
            result.extend(self._use(attributes.pop("href", ""), sheet, variables, own))
        else:
            result.extend(self.contents(node, sheet, variables | own))
        if node.tag in ("text", "tspan"):
            result.text = substitute(node.text or "", variables)
            result.tail = substitute(node.tail or "", variables) if node.tag == "tspan" else None
        for name, value in _spelled_out(attributes).items():
            result.set(name, self._resolve(name, value, sheet, variables | own))
        return result

    def _use(self, reference, sheet, variables, own):
        part = self._find(reference, sheet)
        self._depth += 1
        if self._depth > DEEPEST_USE:
            raise ValueError(f'"{reference}" uses itself')
        if part.is_picture:
            drawn = self.contents(part.node, part.sheet, part.variables | own)
        else:
            # A part's own `let` holds defaults, which give way to its user's variables.
            node = Element(part.node.tag, part.node.attrib)
            node.text = part.node.text
            node.extend(part.node)
            defaults = read_let(node.attrib.pop("let", ""), variables | own)
            drawn = [self._expand(node, part.sheet, defaults | variables | own)]
        self._depth -= 1
        return drawn

    def _resolve(self, name, value, sheet, variables):
        if reference := _REFERENCE.fullmatch(value):
            return self._define(self._use(f"#{reference[1]}", sheet, variables, {})[0])
        if name not in COLOR_ATTRIBUTES or value in ("none", "currentColor"):
            return value
        if gradient := _GRADIENT.fullmatch(value):
            return self._define(_gradient(gradient[1], gradient[2].split()))
        return palette.color(value)

    def _define(self, node):
        text = ElementTree.tostring(node)
        if text not in self._def_ids:
            self._def_ids[text] = f"d{len(self._def_ids)}"
            node.set("id", self._def_ids[text])
            self.defs.append(node)
        return f"url(#{self._def_ids[text]})"


def _figure(tag, attributes):
    def argument(name, value):
        is_number = name not in TEXT_ARGUMENTS and re.fullmatch(r"-?\d*\.?\d+", value)
        return float(value) if is_number else value

    try:
        return parse(draw.FIGURES[tag](**{name: argument(name, value) for name, value in attributes.items()}))
    except TypeError as error:
        raise ValueError(f"<{tag}>: {error}") from None


def _spelled_out(attributes):
    """Replaces the attributes at, turn, scale and ink with what they stand for."""
    moves = [f"{function}({attributes.pop(name)})"
             for name, function in (("at", "translate"), ("turn", "rotate"), ("scale", "scale")) if name in attributes]
    if moves:
        attributes["transform"] = " ".join(moves + [attributes.get("transform", "")]).strip()
    if "ink" in attributes:
        outline = {"stroke": "ink", "stroke-width": attributes.pop("ink") or INK_WIDTH,
                   "stroke-linejoin": "round", "stroke-linecap": "round"}
        return outline | attributes
    return attributes


def _gradient(kind, stops):
    """Evenly spaced stops, each a colour, or "colour/opacity"."""
    if len(stops) < 2:
        raise ValueError("a gradient needs two colours or more")
    if kind == "cel":
        return _cel_shading(*map(palette.color, stops))
    node = Element(*_GRADIENT_KINDS[kind])
    for index, stop in enumerate(stops):
        color, _, opacity = stop.partition("/")
        node.append(Element("stop", {"offset": f"{index / (len(stops) - 1):g}", "stop-color": palette.color(color),
                                     "stop-opacity": opacity or "1"}))
    return node


def _cel_shading(main, shade, highlight=None):
    """Flat colour with a crescent of shade at the lower right, and perhaps a highlight at the upper left."""
    node = Element("radialGradient", cx="0.42", cy="0.36", r="0.58", fx="0.3", fy="0.2")
    stops = [(0.22, highlight), (0.23, main)] if highlight else []
    for offset, color in [*stops, (0.98, main), (1, shade)]:
        node.append(Element("stop", {"offset": str(offset), "stop-color": color}))
    return node
