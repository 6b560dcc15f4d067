"""All units, as pictures of their pieces and as the rigs that join them."""

from Figure import _enemies, _heroes, _kings, _late_enemies  # Each registers its units.
from Figure._doll import BATTLE_SCALE, UNITS


def pieces():
    """Each distinct drawing, and its picture's name: that of the first part to use it."""
    names = {}
    for unit, looks in UNITS.items():
        for number, doll in enumerate(looks, 1):
            for name, part in doll.layers():
                if part.drawing.svg:
                    names.setdefault(part.drawing, f"Figure/{unit}/{name}{number}")
    return names


def rigs():
    pictures = pieces()
    return {unit: _rig(looks, pictures) for unit, looks in UNITS.items()}


def _rig(looks, pictures):
    """The rig has every part that any look has, and a skin says how its look differs from the first."""
    all_parts = looks[-1].layers()
    written = [{name: _part(doll.parts.get(name), model, pictures) for name, model in all_parts} for doll in looks]
    skins = {f"Hero{number}": {"parts": {name: part for name, part in parts.items() if part != written[0][name]}}
             for number, parts in enumerate(written, 1)}
    return {"clips": looks[0].clips, "scale": BATTLE_SCALE * looks[0].size, "parts": written[0], "skins": skins}


def _part(part, model, pictures):
    picture = pictures.get(part.drawing, "") if part else ""
    part = part or model
    return {"on": part.on or "", "at": [part.at[0], -part.at[1]], "angle": -part.turn, "scale": part.scale,
            "alpha": 0 if part.hidden else 1, "picture": picture}


def parades():
    """Scenes with every look of every unit, for `./run shots`."""
    looks = [(unit, number) for unit in sorted(UNITS) for number in range(1, len(UNITS[unit]) + 1)]
    heroes = [look for look in looks if look[0].startswith("10")]
    return {"HeroParade": _parade(heroes), "EnemyParade": _parade([look for look in looks if look not in heroes])}


def _parade(looks, columns=12, step=4):
    scene = {"/Camera": {"at": [0, 0, -10], "Camera": {"orthographic": True, "size": 19, "background": "#7cc957"}}}
    for index, (unit, number) in enumerate(looks):
        row, column = divmod(index, columns)
        scene[f"/{unit}_{number}"] = {
            "extends": "Figure", "$rig": unit, "at": [(column - (columns - 1) / 2) * step, 14.5 - row * step],
            "/Root": {"Skeleton": {"skin": f"Hero{number}", "flipX": False}}}
    return scene
