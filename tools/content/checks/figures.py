"""Every unit of the tables has a figure, with the clips and skins that battles ask of it."""

import re

from project import read_json
from tables.demands import content_of

# The clips that code names. Every figure has them all, so that any buff suits any unit.
CLIPS = set("Idle Idle2 Ready Walk Run Run2 Rush Jump Jump2 Attack Attack3 Attack3_2 Attack4 Attack4_2 Skill Skill1 "
            "Skill1_2 Skill2 Skill3 DownLevelSkill AddBuff Act2 Win Death".split())
HERO_SKINS = 6
KING_SKINS = 2

# A buff's text parameter is a template, a buff string or a clip.
_CLIP_NAME = re.compile(r"[A-Z][A-Za-z]*\d?(_\d)?")


def definitions(context, folder):
    return {name: definition for file in (context.output / folder).rglob("*.json")
            for name, definition in read_json(file).items()}


def inherited(library, definition):
    """The members of a definition and of all that it extends. An heir's member replaces its parent's whole."""
    if isinstance(definition, str):
        return inherited(library, library.get(definition, {}))
    parents = definition.get("extends", [])
    members = {}
    for parent in [parents] if isinstance(parents, str) else parents:
        members |= inherited(library, parent)
    return members | definition


def clips_wanted(content, unit):
    rows = [content.find("EnemySkillData", key) for key in unit.Skills]
    rows += [row for row in content.rows("RogueData") if row.Target == unit.ID]
    return CLIPS | {row.F9 for row in rows if row and _CLIP_NAME.fullmatch(row.F9)}


def skins_wanted(unit):
    count = KING_SKINS if unit.Type == "King" else HERO_SKINS if unit.ID.startswith("1") else 1
    return {f"Hero{number}" for number in range(1, count + 1)}


def check(context):
    content = content_of(context)
    templates, rigs, clips = (definitions(context, folder) for folder in ("templates", "rigs", "clips"))
    for unit in content.rows("HeroData"):
        if unit.AI not in ("AI1", "AIKing") or unit.ID.startswith("8"):
            continue
        place = (unit.file, unit.key, "HeroData.Prefab")
        rig = inherited(rigs, inherited(templates, unit.Prefab).get("$rig", ""))
        if not rig:
            context.missing("figure", unit.Prefab, *place)
            continue
        for clip in sorted(clips_wanted(content, unit) - inherited(clips, rig["clips"]).keys()):
            context.missing("clip", clip, *place)
        for skin in sorted(skins_wanted(unit) - rig.get("skins", {}).keys()):
            context.missing("skin", skin, *place)
        if unit.Type == "King":
            check_videos(context, unit)


def check_videos(context, king):
    """The king screens can play each of a king's looks as a video."""
    for look in range(1, KING_SKINS + 1):
        address = f"KingVideo/{king.IconRes}{'' if look == 1 else f'_{look}'}.mp4"
        if not (context.output / address).is_file():
            context.missing("video", address, king.file, king.key, "HeroData.IconRes")
