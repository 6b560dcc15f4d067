"""Synthesises every sound of the game's catalogue from its recipe in content/sound."""

import re

from project import ASSET_ROOT, ROOT, TOOLS, ContentError

INPUTS = ["sound"]
CATALOGUE = ROOT / "src/kernel/audio/Sounds.inc"


def build(context):
    from cache import cached
    from sound import recipes

    effects_file = context.source / "sound/effects.txt"
    sounds = {name: (effects_file, recipes.effect, recipe)
              for name, recipe in recipes.assignments(effects_file.read_text()).items()}
    sounds |= {file.stem: (file, recipes.tune, file.read_text()) for file in context.files("sound/tunes/*.txt")}

    extensions = dict(re.findall(r'SOUND\((\w+), "?\.?(\w+)', CATALOGUE.read_text()))
    if unmatched := extensions.keys() ^ sounds.keys():
        raise ContentError(effects_file, f"not both in the catalogue and given a recipe: {', '.join(sorted(unmatched))}")

    synthesiser = "".join(file.read_text() for file in sorted(TOOLS.glob("sound/*.py")))
    for name, (file, make, recipe) in sounds.items():
        try:
            wav = cached(synthesiser + recipe, ".wav", lambda: make(recipe))
        except (ValueError, KeyError) as error:
            raise ContentError(file, f"{name}: {error}") from error
        context.link(f"{ASSET_ROOT}MySound/{name}.{extensions[name]}", wav)
