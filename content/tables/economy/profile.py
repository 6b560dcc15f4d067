"""Portraits and frames, and the names and faces of the rivals in the rankings."""

from itertools import product

from _roster import heroes, kings

FRAMES = [("Oak Frame", "Every commander starts with one."), ("Veteran's Frame", "For the keep's first defenders."),
          ("Lantern Frame", "From the last task chest of the Lantern Festival."),
          ("Laurel Frame", "From the last task chest of the Grand Arena.")]

NAME_STARTS = "Brass Iron Oak Ember Frost Storm Moss Copper Dusk Thistle Flint Honey".split()
NAME_ENDS = "wick beard fox hammer wren helm spindle badger wright belle".split()


def tables(out):
    for hero in heroes(out):
        add_head(out, f"Head{hero.ID}", hero.name, f"Recruit {hero.name}.")
    for king in kings(out):
        add_head(out, f"Head{king.ID}", king.name, f"Crown {king.name}.")
        for promotions in range(1, 5):
            stars = promotions + 1
            add_head(out, f"Head{king.ID}_{promotions}", f"{king.name}, {stars} Stars", f"Promote {king.name} to {stars} stars.")
    for number, (name, how) in enumerate(FRAMES, 20000):
        add_head(out, f"HeadFrame{number}", name, how, kind="HeadFrame")

    for number, parts in enumerate(product(NAME_STARTS, NAME_ENDS), 1):
        out.add("RankNameData", No=str(number), Name="".join(parts), CN="".join(parts))
    for number, unit in enumerate(heroes(out) + kings(out), 1):
        out.add("RankIconData", No=str(number), Icon=f"{unit.IconRes}_1")


def add_head(out, key, name, how, kind="Head"):
    out.add("HeadData", ID=key, Type=kind, Icon=key, Name=name, Info=how)
