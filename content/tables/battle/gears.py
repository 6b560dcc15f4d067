"""The pieces of the board: power, speed and producer gears, the function gears, and those that stages place."""

from _balance import SPEED_GEAR_PRICES
from _skills import template

ILLUSION = ("Heroes leaving the {} gate bring a phantom with [F1]% of their health and [F2]% of their attack for "
            "[F3]s. It rests after every [F4].")
PHANTOMS = dict(F1=(40, 2), F2=(40, 2), F3=(8, 0.2), F4=4)
COPY = "Each turn charges the nearest gate for [F1]s: {} heroes who pass it are doubled."
CHARGE = dict(speed=0.07, F1=(3, 0.15))


def gear(name, fun, rare, cost, info, speed=0, **parameters):
    """A parameter written as a pair is (at level 1, added per level). Only gears with a speed take turns."""
    row = dict(name=name, Fun=fun, rare=rare, Cost=cost, Info=info, CreatSpeed=speed)
    for column, value in parameters.items():
        row[column], row[f"{column}Up"] = value if isinstance(value, tuple) else (value, 0)
    return row


FUNCTION_GEARS = {
    60001: gear("Might Gear", "UnitPowerUp", 1, 15,
                "Heroes from the gear it points at are larger and have [F1]% more attack and health.", F1=(25, 2),
                F2=15),
    60002: gear("Flywheel", "GearSpeedScale", 3, 30, "Its whole chain produces at [F1]% speed.", F1=(120, 1)),
    60003: gear("Mint Gear", "AddCoin", 1, 15, "Each turn strikes [F1] coins, up to [F2] a wave.", 0.25, F1=2,
                F2=(8, 0.5)),
    60004: gear("Aegis Gear", "AddShield", 2, 15,
                "Heroes from the two gears it points at get a shield worth [F1]% of their health.", F1=(30, 2)),
    60005: gear("Mason Gear", "GearsLife", 1, 15, "Each turn mends [F1]% of the wall.", 0.12, F1=(2, 0.1)),
    60006: gear("Purse Gear", "MoneyBagGears", 1, 10, "After one turn it bursts into [F1] to [F2] coins.", 0.08,
                F1=(12, 0.5), F2=(22, 1)),
    60007: gear("Wellspring Gear", "SpringWaterGear", 1, 10, "After one turn it mends [F1]% of the wall and is spent.",
                0.15, F1=(20, 1)),
    60008: gear("Anvil Gear", "UpgradeGears", 4, 40,
                "After one turn it is spent to raise a neighbouring hero gear by a grade, with a [F1]% chance of two.",
                0.06, F1=(5, 1)),
    # Both the board and the buff apply F1 and F2, so the text shows their doubles, F3 and F4.
    60009: gear("War Drum", "Morale", 2, 15, "Heroes from neighbouring gears march [F3]% and attack [F4]% faster.",
                F1=(10, 0.5), F2=(7, 0.5), F3=(20, 1), F4=(14, 1)),
    60010: gear("Relay Gear", "LinkGears", 2, 15,
                "When one of the two gears it links finishes a turn, the other gains [F1]% of one.", F1=(12, 0.25)),
    # F1 to F3 add up to 100, which makes F2 and F3 chances.
    60011: gear("Wishing Gear", "MagicGears", 2, 18,
                "After one turn it becomes a hero gear: [F2]% chance of grade 2 or better, [F3]% of grade 3.", 0.15,
                F1=(60, -1.25), F2=(35, 1), F3=(5, 0.25)),
    60012: gear("Dynamo", "ChargedGears", 3, 25, "Each turn gives all neighbours [F1]% of a turn.", 0.15,
                F1=(12, 0.25)),
    60013: gear("Jester Gear", "Random", 1, 12, "After one turn it becomes a random special gear of its level.", 0.15),
    60014: gear("Mirror Gear", "MirrorGear", 4, 25, "Each turn makes one hero of the gear it points at.", 0.14),
    60015: gear("Spur Gear", "MotivateGear", 2, 20, "Each turn gives the hero gear it points at [F1]% of a turn.", 0.2,
                F1=(30, 1)),
    60016: gear("Spring Coil", "OverspeedGear", 1, 8,
                "As the wave starts it is spent to give all neighbours [F1]% of a turn.", F1=(100, 3)),
    60017: gear("Steam Boost", "NitrogenGear", 2, 10, "Its chain produces at [F1]% speed for [F2]s. Then it is spent.",
                F1=(180, 2), F2=(10, 0.25)),
    60018: gear("Momentum Gear", "AccelerationGear", 4, 30,
                "Its chain produces [F1]% faster, and [F2]% more for each wave it has fought, up to [F3]% more.",
                F1=(10, 0.5), F2=5, F3=(30, 1)),
    60019: gear("West Phantom Gate", "IllusionGateLeft", 3, 25, ILLUSION.format("left"), **PHANTOMS),
    60020: gear("Grand Phantom Gate", "IllusionGateMiddle", 4, 30, ILLUSION.format("middle"), **PHANTOMS),
    60021: gear("East Phantom Gate", "IllusionGateRight", 3, 25, ILLUSION.format("right"), **PHANTOMS),
    60022: gear("Warding Gate", "InvincibleGate", 4, 25,
                "Heroes leaving the nearest gate take [F1]% less damage for [F2]s.", F1=(50, 1), F2=(8, 0.2)),
    60023: gear("Footmen's Gate", "CopyGateInfantry", 3, 25, COPY.format("melee"), **CHARGE),
    60024: gear("Riders' Gate", "CopyGateCavalry", 3, 25, COPY.format("cavalry"), **CHARGE),
    60025: gear("Bowmen's Gate", "CopyGateRemote", 3, 25, COPY.format("ranged"), **CHARGE),
    60026: gear("Guards' Gate", "CopyGateHeavy", 3, 25, COPY.format("heavy"), **CHARGE),
    60027: gear("Barricade", "BlockGateGear", 2, 10,
                "Boards up the nearest gate. The wall takes [F1]% less damage in that lane.", F1=(40, 1)),
    60028: gear("Mages' Gate", "CopyGateMage", 3, 25, COPY.format("mage"), **CHARGE),
}
QUICKER_BY_LEVEL = {60013: 0.005, 60014: 0.006}  # Gears that have no figure to raise.

STAGE_GEARS = {
    **{70000 + rare: gear(name, "", rare, 0, f"Slows every gear of its chain by {10 * rare}%.", F1=-rare / 10)
       for rare, name in enumerate(("Dusty Gear", "Rusty Gear", "Tarred Gear", "Seized Gear"), 1)},
    **{71000 + rare: gear(name, "AddManpower", rare, 0, "While it turns, your manpower is [F1] higher.", F1=rare + 1)
       for rare, name in enumerate(("Tent", "Bunkhouse", "Barracks", "Garrison"), 1)},
    71005: gear("Powder Keg", "Crump", 1, 0, "When its count of waves runs out, it destroys the gears beside it."),
    71007: gear("Crucible", "Crucible", 2, 0, "Each turn melts a layer of ice off its neighbours, and lights any keg.",
                0.15),
}


def tables(out):
    out.add("FormatTemplateData", ID="F0", Format=["0_0"])
    for piece, name, info in (
        (90001, "Power Gear", "Drives every gear that is connected to it."),
        (90002, "Speed Gear", "Speeds up the gears that it is chained to. Merge two alike to double the number."),
        (90003, "Hero Gear", "Sends out heroes while it turns."),
    ):
        out.add("HeroData", ID=str(piece), name=name, Info=info, Type="Gear", isCombie=piece != 90001, rare=1, Size=1,
                UseFormat="F0", IconRes=str(piece), Prefab=template(piece, piece))
    for grade, price in enumerate(SPEED_GEAR_PRICES, 1):
        out.add("RogueData", ID=f"9000{grade}", Type="Gear", Fun=str(grade), Coin=price, Weight=10)

    for kind, gears in (("FunGear", FUNCTION_GEARS), ("PreGear", STAGE_GEARS)):
        for number, row in gears.items():
            out.add("FunGearData", ID=str(number), Type=kind, IconRes=str(number),
                    CreatSpeedUp=QUICKER_BY_LEVEL.get(number, 0), **row)
