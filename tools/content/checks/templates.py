"""Every template of the catalogue, and every scene that a mode loads, is defined.

What code needs inside them (children, behaviours and clips) is checked once they are built: see TemplateContractTest.cpp.
"""

import project
from checks.battle import templates

CATALOGUE = project.ROOT / "src/ecs/factory/Prefabs.inc"
MODES = project.ROOT / "src/ecs/modes"
FIXED_SCENES = ["CoverScene", "GameScene_G", "GameScene_MX", "GameScene_MXTwo"]
DIFFICULTIES = 3


def defined(context, folder):
    return {name for file in context.files(f"{folder}/**/*.json") for name in project.read_json(file)}


def check(context):
    for name in sorted(templates() - defined(context, "templates")):
        context.missing("template", name, CATALOGUE)

    stages = project.read_json(context.output / f"{project.ASSET_ROOT}MyData/StageData.json")["StageDataList"]
    grounds = {stage.get("SceneRes") for stage in stages} - {None, *FIXED_SCENES}
    wanted = {*FIXED_SCENES, *(f"{ground}_{difficulty}" for ground in grounds for difficulty in range(DIFFICULTIES))}
    for name in sorted(wanted - defined(context, "scenes")):
        context.missing("scene", name, MODES)
