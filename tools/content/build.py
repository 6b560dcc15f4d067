#!/usr/bin/env python3
"""Turns content/ into the assets that the game loads. Each module in steps/ is a step: see docs/content.md."""

import argparse
import json
import os
import sys
import zlib

import project
from project import ContentError


class Context(project.Folders):
    """What a step is given. Whatever a step made last time and not this time is deleted."""

    def __init__(self, source, output, pixels=None):
        super().__init__(source, output)
        self.made = set()
        self.pixels = pixels  # The converter of pictures to the game's own form; without it, only PNG files.

    def write(self, address, data):
        """Writes text or bytes, unless the file holds them already. `address` may also be an absolute path."""
        data = data.encode() if isinstance(data, str) else data
        file = self._claim(address)
        if not (file.is_file() and file.read_bytes() == data):
            self._clear(file)
            file.write_bytes(data)

    def write_json(self, address, value):
        self.write(address, json.dumps(value, ensure_ascii=False, separators=(",", ":")))

    def link(self, address, original):
        """Gives an address to a file that never changes, such as one from the cache, without copying if possible."""
        file = self._claim(address)
        if file.exists() and file.samefile(original):
            return
        self._clear(file)
        try:
            os.link(original, file)
        except OSError:
            file.write_bytes(original.read_bytes())

    def _claim(self, address):
        file = self.output / address
        self.made.add(str(file))
        return file

    @staticmethod
    def _clear(file):
        file.parent.mkdir(parents=True, exist_ok=True)
        file.unlink(missing_ok=True)  # Writing through a link would spoil the cache.


def fingerprint(paths):
    """Changes when a file at or under one of the paths does."""
    lines = []
    for path in map(str, paths):
        files = [path] if os.path.isfile(path) else []
        for folder, subfolders, names in os.walk(path):
            subfolders[:] = [name for name in subfolders if name != "__pycache__"]
            files += [os.path.join(folder, name) for name in names]
        for file in files:
            status = os.stat(file)
            lines.append(f"{file} {status.st_mtime_ns} {status.st_size}")
    return zlib.crc32("\n".join(sorted(lines)).encode())


def run_step(name, step, context, tools_print):
    record_file = context.output / ".steps" / f"{name}.json"
    try:
        record = project.read_json(record_file)
    except ContentError:
        record = {"inputs": None, "made": []}

    inputs = [tools_print, fingerprint(context.source / path for path in getattr(step, "INPUTS", ["."]))]
    if getattr(step, "USES_PIXELS", False):
        inputs.append(fingerprint([context.pixels]) if context.pixels else None)
    if record["inputs"] == inputs and all(map(os.path.exists, record["made"])):
        return

    step.build(context)
    for file in set(record["made"]) - context.made:
        if os.path.lexists(file):
            os.remove(file)
    record_file.parent.mkdir(parents=True, exist_ok=True)
    record_file.write_text(json.dumps({"inputs": inputs, "made": sorted(context.made)}))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    project.add_folder_options(parser)
    parser.add_argument("--pixels", help="the program that converts pictures to the form the game reads fastest")
    options = parser.parse_args()

    tools_print = fingerprint([project.TOOLS, project.ROOT / "package-lock.json"])
    failed = False
    for name, step in project.plugins("steps", "build").items():
        try:
            run_step(name, step, Context(options.source, options.output, options.pixels), tools_print)
        except ContentError as error:
            print(f"error: {error}", file=sys.stderr)
            failed = True
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
