#!/usr/bin/env python3
"""Generates the view classes and the package binders from content/ui/*/views/*.xml (see docs/ui.md).

Layouts are never read, and a file is only rewritten when its text changes, so editing a layout compiles nothing.
"""

import argparse
import sys
from dataclasses import dataclass, field
from pathlib import Path
from xml.parsers import expat

KIND_CLASSES = {
    "bar": "ProgressBar", "button": "Button", "clip": "MovieClip", "combo": "ComboBox", "component": "Component",
    "controller": "Controller", "graph": "Graph", "group": "Group", "image": "Image", "input": "TextInput",
    "list": "List", "loader": "Loader", "richtext": "RichTextField", "text": "TextField", "transition": "Transition",
}
VIEW_KINDS = ("component", "button", "bar", "combo")
BANNER = "// Generated from content/ui by tools/content/views.py. Do not edit.\n"


class PackageError(Exception):
    pass


@dataclass
class Package:
    name: str
    id: str
    suffix: str
    views: dict = field(default_factory=dict)


@dataclass
class View:
    package: Package
    place: str
    kind: str
    name: str
    id: str
    scoped: bool
    extends: str
    members: list  # (name, kind or nested item), in binding order
    base: "View" = None

    @property
    def class_name(self):
        return f"UI_{self.name}"

    @property
    def full_name(self):
        return f"{self.package.name}::{self.class_name}" if self.scoped else self.class_name

    @property
    def header(self):
        return f"views/{self.full_name.replace('::', '/')}.h"


def read_elements(path):
    """Returns (place, tag, attributes) for every element of an XML file."""
    elements = []
    parser = expat.ParserCreate()
    parser.StartElementHandler = lambda tag, attrs: elements.append((f"{path}:{parser.CurrentLineNumber}", tag, attrs))
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise PackageError(f"{path}:{error.lineno}: {expat.errors.messages[error.code]}") from None
    return elements


def read_view(package, scoped, place, tag, attrs):
    if tag not in VIEW_KINDS or "name" not in attrs or "id" not in attrs:
        raise PackageError(f"{place}: expected a component, button, bar or combo with a name and an id")
    members = [(name, "controller") for name in attrs.get("controllers", "").split()]
    members += [child.partition(":")[::2] for child in attrs.get("children", "").split()]
    members += [(name, "transition") for name in attrs.get("transitions", "").split()]
    scoped = scoped or attrs.get("scoped") == "true"
    return View(package, place, tag, attrs["name"], attrs["id"], scoped, attrs.get("extends"), members)


def read_package(folder):
    _, _, attrs = read_elements(folder / "package.xml")[0]
    package = Package(attrs["name"], attrs["id"], attrs.get("suffix", ""))
    for path in sorted(folder.glob("views/*.xml")):
        for element in read_elements(path)[1:]:
            view = read_view(package, attrs.get("scoped") == "true", *element)
            if package.views.setdefault(view.name, view) is not view:
                raise PackageError(f"{view.place}: {view.name} is declared twice")
    return package


def link(view, packages):
    """Finds the view that this one extends, takes over its members if it lists none, and checks their kinds."""
    if view.extends:
        package, _, name = view.extends.partition("/")
        view.base = packages[package].views.get(name) if package in packages else None
        if not view.base:
            raise PackageError(f"{view.place}: there is no view {view.extends}")
        if not view.members:
            view.members = [(name, kind if kind in KIND_CLASSES else kind + view.package.suffix)
                            for name, kind in view.base.members]
    for name, kind in view.members:
        if kind not in KIND_CLASSES and kind not in view.package.views:
            raise PackageError(f"{view.place}: {name} is of the unknown kind '{kind}'")


def class_of(view, kind):
    """Returns the C++ class of a member kind, and its header."""
    if kind in KIND_CLASSES:
        return f"ui::{KIND_CLASSES[kind]}", f"toolkit/{KIND_CLASSES[kind]}.h"
    nested = view.package.views[kind]
    return nested.full_name, nested.header


def own_members(view):
    """The members that the class declares: those that its base lacks, or has with a less exact class."""
    inherited = {(name, class_of(view.base, kind)) for name, kind in view.base.members} if view.base else set()
    return [(name, kind) for name, kind in view.members if (name, class_of(view, kind)) not in inherited]


def header_text(view):
    base, base_header = (view.base.full_name, view.base.header) if view.base else class_of(view, view.kind)
    members = [(name, *class_of(view, kind)) for name, kind in own_members(view)]
    includes = sorted({base_header, "toolkit/View.h", *(header for _, _, header in members)})
    lines = [
        f"class {view.class_name} : public {base} {{",
        " public:",
        f'  static constexpr const char* URL = "ui://{view.package.id}{view.id}";',
        f"  static Ptr<{view.class_name}> CreateInstance();",
        "  void ConstructFromXML(const ui::Members& members) override;",
        "",
        *(f"  Ref<{member_class}> m_{name};" for name, member_class, _ in members),
        "};",
    ]
    if view.scoped:
        lines = [f"namespace {view.package.name} {{", *lines, "}"]
    return "\n".join([BANNER + "#pragma once\n", *(f'#include "{header}"' for header in includes), "", *lines, ""])


def definition_text(view):
    own = dict(own_members(view))
    inherited = dict(view.base.members) if view.base else {}
    lines = [
        f"Ptr<{view.full_name}> {view.full_name}::CreateInstance() {{",
        f'  return ui::CreateView<{view.class_name}>("{view.package.name}", "{view.name}");',
        "}",
        f"void {view.full_name}::ConstructFromXML([[maybe_unused]] const ui::Members& members) {{",
    ]
    for index, (name, _) in enumerate(view.members):
        lines.append(f"  members.Bind({index}, m_{name});")
        if name in own and name in inherited:
            lines.append(f"  members.Bind({index}, {view.base.full_name}::m_{name});")
    return "\n".join([*lines, "}", ""])


def binder_text(package):
    views = sorted(package.views.values(), key=lambda view: view.id)
    return "\n".join([
        BANNER + '#include "views/Binders.h"',
        *(f'#include "{view.header}"' for view in views),
        "",
        *(definition_text(view) for view in views),
        f"void {package.name}Binder::BindAll() {{",
        *(f"  ui::RegisterView<{view.full_name}>();" for view in views),
        "}",
        "",
    ])


def generate(packages):
    """Returns the text of every generated file by its path."""
    binders = "".join(f"struct {name}Binder {{\n  static void BindAll();\n}};\n" for name in packages)
    files = {"views/Binders.h": f"{BANNER}#pragma once\n\n{binders}"}
    for package in packages.values():
        files[f"views/{package.name}Binder.cpp"] = binder_text(package)
        for view in package.views.values():
            if view.header in files:
                raise PackageError(f'{view.place}: another package has a {view.class_name}; mark one scoped="true"')
            files[view.header] = header_text(view)
    return files


def write_changed(files, output):
    for name, text in files.items():
        path = output / name
        if not path.exists() or path.read_text() != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    for path in (output / "views").rglob("*.h"):
        if path.relative_to(output).as_posix() not in files:
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--output", type=Path, required=True)
    arguments = parser.parse_args()
    try:
        found = (read_package(path.parent) for path in sorted(arguments.source.glob("*/package.xml")))
        packages = {package.name: package for package in found}
        for package in packages.values():
            for view in package.views.values():
                link(view, packages)
        write_changed(generate(packages), arguments.output)
    except PackageError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
