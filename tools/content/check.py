#!/usr/bin/env python3
"""Checks that the content is whole. Each module in checks/ is a check: see docs/content.md. Build the content first."""

import argparse
import sys
from functools import cached_property

import project
from project import ASSET_ROOT, ContentError


class Context(project.Folders):
    """What a check is given."""

    def __init__(self, source, output):
        super().__init__(source, output)
        self.errors = []

    def error(self, file, message, row=None, field=None):
        self.errors.append(self._finding(file, message, row, field))

    def missing(self, kind, name, file, row=None, field=None):
        """Something that is referred to does not exist."""
        self.errors.append(self._finding(file, f'there is no {kind} "{name}"', row, field))

    @cached_property
    def pictures(self):
        """The built pictures by short name, such as "Icon/Common/Coin"."""
        return {row["name"]: row for row in project.read_json(self.output / "pictures.json")["pictures"]}

    def require_picture(self, address, file, row=None, field=None):
        name = address.removeprefix(ASSET_ROOT).removesuffix(".png")
        if name not in self.pictures:
            self.missing("picture", name, file, row, field)

    @staticmethod
    def _finding(file, message, row, field):
        place = [project.shown(file)]
        place += [f"{label} {value}" for label, value in (("row", row), ("field", field)) if value is not None]
        return f"{', '.join(place)}: {message}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    project.add_folder_options(parser)
    parser.add_argument("checks", nargs="*", help="the checks to run; all by default")
    options = parser.parse_args()

    checks = project.plugins("checks", "check")
    if unknown := set(options.checks) - set(checks):
        parser.error(f"no check is called {', '.join(sorted(unknown))}; there are: {', '.join(checks)}")

    context = Context(options.source, options.output)
    for name in options.checks or checks:
        try:
            checks[name].check(context)
        except ContentError as error:
            context.errors.append(str(error))

    for finding in context.errors:
        print(f"error: {finding}")
    print(f"Content check: {len(context.errors)} errors")
    return int(bool(context.errors))


if __name__ == "__main__":
    sys.exit(main())
