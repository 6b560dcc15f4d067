"""What the content build and the content check share: where things are, and how plug-in modules are found."""

import importlib
import json
import os
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent.parent

# The game's addresses of pictures, sounds, tables and templates begin with this.
ASSET_ROOT = "Assets/_GameProj/GameRes/"


class ContentError(Exception):
    """A mistake in a content file. It is shown without a traceback."""

    def __init__(self, file, message):
        super().__init__(f"{shown(file)}: {message}")


def shown(file):
    """A path as messages give it."""
    return str(file).removeprefix(f"{ROOT}/")


def read_json(file):
    try:
        return json.loads(Path(file).read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise ContentError(file, error) from None


def npm_file(path):
    file = ROOT / "node_modules" / path
    if not file.exists():
        raise ContentError(file, "is not installed; run `npm ci`")
    return file


def cache_folder():
    """Shared by all work trees. Whatever is kept here is named after a hash of what it was made from."""
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "cogkeep"


def plugins(folder, entry):
    """The modules of a sub-folder that define the function `entry`, by name."""
    names = sorted(file.stem for file in (TOOLS / folder).glob("*.py"))
    modules = {name: importlib.import_module(f"{folder}.{name}") for name in names}
    return {name: module for name, module in modules.items() if hasattr(module, entry)}


class Folders:
    """The content folder and the folder of built assets."""

    def __init__(self, source, output):
        self.source = Path(source).resolve()
        self.output = Path(output).resolve()

    def files(self, pattern):
        """The source files that match a glob such as "rigs/**/*.json", sorted."""
        return sorted(file for file in self.source.glob(pattern) if file.is_file())


def add_folder_options(parser):
    parser.add_argument("--source", default=ROOT / "content", help="the content folder")
    parser.add_argument("--output", default=ROOT / "build/assets", help="the folder of built assets")
