"""Reads the art folder: SVG sheets, and Python generators, which write sheets."""

import itertools
import posixpath
import runpy
import sys
import traceback
from dataclasses import dataclass, field
from pathlib import Path
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from art import draw
from art.expand import Expander, parse, read_let, substitute
from project import ContentError, shown

# What a sheet's root can set for all its pictures, and what `like` takes over.
SETTINGS = {"size", "box", "zoom", "density", "border", "pivot"}
PICTURE_ATTRIBUTES = SETTINGS | {"id", "each", "let", "like", "alias"}
ICON_ATTRIBUTES = {"glyph", "plate", "fill"}
ICON_SIZE = "96"


@dataclass
class Sheet:
    file: Path
    folder: str
    parts: dict = field(default_factory=dict)


@dataclass
class Part:
    """Something that can be drawn by reference: an element with an id, or a picture as it is written."""
    node: Element
    sheet: Sheet
    is_picture: bool = False
    variables: dict = field(default_factory=dict)
    settings: dict = field(default_factory=dict)
    like: str = ""


@dataclass
class Picture:
    name: str
    file: Path
    svg: str
    size: tuple
    pivot: tuple
    border: tuple


class GeneratedSheet:
    """What a generator's `pictures(sheet)` is given. The keywords are the attributes of <picture> and <icon>."""

    def __init__(self):
        self.elements = []

    def add(self, name, *body, **attributes):
        self.elements.append(draw.element("picture", *body, id=name, **attributes))

    def icon(self, name, glyph, plate="blue", **attributes):
        self.elements.append(draw.element("icon", id=name, glyph=glyph, plate=plate, **attributes))


class Library:
    """The pictures of the art folder, or of one folder in it. `variables` are known to every sheet."""

    def __init__(self, folder, variables=None, within=""):
        self._folder = folder
        self._variables = variables or {}
        self._shared = {}
        self._written = {}
        for file in sorted((folder / within).rglob("*")):
            if file.suffix == ".svg" or (file.suffix == ".py" and not file.name.startswith("_")):
                try:
                    self._read(file)
                except (ValueError, ElementTree.ParseError) as error:
                    raise ContentError(file, error) from None

    def pictures(self, wanted=lambda name, file: True):
        pictures = []
        for name, part in self._written.items():
            try:
                if wanted(name, part.sheet.file):
                    pictures.append(self._finish(name, self._inherited(part)))
            except ValueError as error:
                raise ContentError(part.sheet.file, f"picture {name}: {error}") from None
        return pictures

    def drawn(self, name, body, **attributes):
        """A picture that is no part of the catalogue, such as a frame of a video, drawn with this library's parts."""
        node = parse(draw.element("svg", draw.element("picture", body, id=name, **attributes)))[0]
        return self._finish(name, Part(node, Sheet(self._folder, ""), True, {}, _overridden({}, dict(node.attrib))))

    def _read(self, file):
        root = parse(self._generate(file) if file.suffix == ".py" else file.read_bytes())
        sheet = Sheet(file, root.get("folder", file.parent.relative_to(self._folder).as_posix()))
        is_shared = file.name.startswith("_")
        parts = self._shared if is_shared else sheet.parts
        for node in root.iter():
            if "id" in node.attrib and node.tag not in ("picture", "icon"):
                if parts.setdefault(node.get("id"), Part(node, sheet)).node is not node:
                    raise ValueError(f'the id "{node.get("id")}" is taken')

        nodes = [node for node in root if node.tag in ("picture", "icon")]
        if not nodes and not is_shared and "viewBox" in root.attrib:
            nodes = [Element("picture", id=file.stem, box=root.get("viewBox"))]
            nodes[0].extend(root)
        for node in nodes:
            variables = self._variables | read_let(root.get("let", ""), self._variables)
            for variables in _variants(node.get("each", ""), variables):
                self._add(node, root, sheet, variables | read_let(node.get("let", ""), variables))

    def _generate(self, file):
        sheet = GeneratedSheet()
        search_path = sys.path
        sys.path = [str(file.parent), str(self._folder), *search_path]
        try:
            runpy.run_path(str(file))["pictures"](sheet)
        except Exception as error:
            lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == str(file)]
            raise ContentError(f"{file}:{lines[-1]}" if lines else file, repr(error)) from None
        finally:
            sys.path = search_path
        return draw.element("svg", sheet.elements)

    def _add(self, node, root, sheet, variables):
        attributes = {name: substitute(value, variables) for name, value in node.attrib.items()}
        known = PICTURE_ATTRIBUTES | (ICON_ATTRIBUTES if node.tag == "icon" else set())
        if "id" not in attributes:
            raise ValueError(f"a <{node.tag}> has no id")
        if unknown := attributes.keys() - known:
            raise ValueError(f"picture {attributes['id']}: unknown attributes {', '.join(sorted(unknown))}")

        settings = _overridden({} if "like" in attributes else root.attrib, attributes)
        if node.tag == "icon":
            settings.pop("box", None)
            node = _icon(node, attributes, float(settings.setdefault("size", ICON_SIZE).split()[0]))
        part = Part(node, sheet, True, variables, settings, attributes.get("like", ""))
        for name in [attributes["id"], *attributes.get("alias", "").split()]:
            name = _name_in(sheet.folder, name)
            if name in self._written:
                raise ValueError(f"picture {name} is also in {shown(self._written[name].sheet.file)}")
            self._written[name] = part

    def _find(self, reference, sheet):
        if reference.startswith("#"):
            part = sheet.parts.get(reference[1:]) or self._shared.get(reference[1:])
        else:
            part = self._written_picture(reference, sheet)
        if not part:
            raise ValueError(f'there is no "{reference}"')
        return self._inherited(part)

    def _written_picture(self, name, sheet):
        return self._written.get(_name_in(sheet.folder, name)) or self._written.get(name)

    def _inherited(self, part):
        """A picture that is `like` another: that one's drawing with this one's variables and settings."""
        seen = set()
        while part.like:
            model = self._written_picture(part.like, part.sheet)
            if not model or id(model) in seen:
                raise ValueError(f'like="{part.like}" leads to no drawing')
            seen.add(id(model))
            part = Part(model.node, model.sheet, True, model.variables | part.variables,
                        _overridden(model.settings, part.settings), model.like)
        return part

    def _finish(self, name, part):
        left, top, width, height = box = _box(part.settings)
        zoom = float(part.settings.get("zoom", 1))
        texels = [max(1, round(side * zoom * float(part.settings.get("density", 1)))) for side in (width, height)]

        svg = Element("svg", xmlns="http://www.w3.org/2000/svg", width=str(texels[0]), height=str(texels[1]),
                      viewBox=" ".join(f"{number:g}" for number in box), preserveAspectRatio="none")
        expander = Expander(self._find)
        svg.extend([expander.defs, *expander.contents(part.node, part.sheet, part.variables)])

        origin = (0, 0) if left or top else (width / 2, height / 2)
        pivot_x, pivot_y = _numbers(part.settings, "pivot", 2) if "pivot" in part.settings else origin
        border = _numbers(part.settings, "border", 4) if "border" in part.settings else [0] * 4
        if border[0] + border[2] > width or border[1] + border[3] > height:
            raise ValueError("its border is larger than it is")
        return Picture(name, part.sheet.file, ElementTree.tostring(svg, encoding="unicode"),
                       (width * zoom, height * zoom), ((pivot_x - left) / width, (pivot_y - top) / height),
                       tuple(edge * zoom for edge in border))


def _name_in(folder, name):
    """A leading "/" starts from the art folder."""
    full = posixpath.normpath(posixpath.join(folder, name)).lstrip("/")
    if full.startswith(".."):
        raise ValueError(f'"{name}" lies outside the art folder')
    return full


def _variants(each, variables):
    """Every combination of each="c: gold green; n: 1..3"."""
    choices = {}
    for clause in filter(str.strip, each.split(";")):
        name, _, words = clause.partition(":")
        choices[name.strip()] = [value for word in words.split() for value in _range_or_word(word)]
    return [variables | dict(zip(choices, values)) for values in itertools.product(*choices.values())]


def _range_or_word(word):
    first, dots, last = word.partition("..")
    return map(str, range(int(first), int(last) + 1)) if dots else [word]


def _overridden(defaults, own):
    replaced = {"size", "box"} if "size" in own or "box" in own else set()
    merged = {name: value for name, value in defaults.items() if name not in replaced} | own
    return {name: value for name, value in merged.items() if name in SETTINGS}


def _icon(node, attributes, size):
    """A glyph on a plate, under whatever the element holds."""
    drawing = draw.glyph_on_plate(attributes.get("glyph", ""), attributes.get("plate", "blue"), size,
                                  attributes.get("fill", "white"))
    picture = parse(draw.element("picture", drawing))
    picture.extend(node)
    return picture


def _numbers(settings, name, count):
    """Fewer numbers than `count` are repeated."""
    numbers = [float(word) for word in settings[name].split()]
    if not numbers or count % len(numbers):
        raise ValueError(f'{name}="{settings[name]}" needs {count} numbers')
    return numbers * (count // len(numbers))


def _box(settings):
    if "box" not in settings and "size" not in settings:
        raise ValueError("it has no size or box")
    box = _numbers(settings, "box", 4) if "box" in settings else [0, 0, *_numbers(settings, "size", 2)]
    if min(box[2:]) <= 0:
        raise ValueError("it is empty")
    return box
