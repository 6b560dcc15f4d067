#!/usr/bin/env python3
"""Holds the includes under src/ to the layering that docs/architecture.md describes."""
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
BASE_LAYERS = {"engine": {"engine"}, "toolkit": {"engine", "toolkit"}, "host": {"engine", "host"}}
ORDER = ["engine", "toolkit", "host", "kernel", "config", "playerdata", "services", "ecs", "battle", "lobby", "ui", "app"]
SYSTEM_LIBRARIES = re.compile(r"SDL|GLES|EGL/|sqlite3|curl/|openssl/|rapidjson/")
INCLUDE = re.compile(r'^#include [<"](.+)[>"]', re.MULTILINE)


def objection(path, included):
    """Why this file may not include that one, if it may not."""
    layer, target = path.parts[0], included.split("/")[0]
    if SYSTEM_LIBRARIES.match(included) and (layer != "engine" or path.suffix != ".cpp"):
        return "only the engine's .cpp files use this library"
    if layer in BASE_LAYERS and target in [*ORDER, "views"] and target not in BASE_LAYERS[layer]:
        return f"{layer} knows nothing of {target}"
    if path.suffix == ".h" and layer in ORDER and target in ORDER[ORDER.index(layer) + 1 :]:
        return "a header includes only earlier folders; declare the class and include it in the .cpp file"
    return None


def main():
    findings = []
    for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        path = file.relative_to(SOURCE)
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if reason := objection(path, included):
                findings.append(f"src/{path}: {included}: {reason}")
    print("\n".join(findings) or "The layers hold.")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
