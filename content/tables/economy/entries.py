"""The stat modifiers, the castle skins that carry one, and the talent tree."""

# These add up. A value brings its own percent sign and minus.
STATS = {
    "Atk": "Attack", "Hp": "Health", "AtkSpeed": "Attack Speed", "Range": "Range", "Speed": "Move Speed",
    "SpeedScale": "March Speed", "Crit": "Crit Chance", "CritDmg": "Crit Damage", "DmgReduce": "Damage Reduction",
    "AddAttkTargets": "Targets", "SkillAtkScale": "Skill Damage", "ProductionSpeed": "Production Speed",
    "Impetus": "Gear Power", "InitialCoins": "Starting Coins", "Manpower": "Manpower", "Income": "Coin Income",
    "Health": "Vitality", "Luck": "Luck", "Dodge": "Dodge",
    "NormalChanges": "Armour Tier", "UltimateChanges": "Ultimate Form Tier", "KingChanges": "Regalia Tier",
}
# id, name, text, whether it adds up
OTHERS = [
    ("SkillCd", "Skill Cooldown", "Skill Cooldown [F1]", True),
    ("ReduceCostCoins", "Gear Cost", "Gear Cost -[F1]", True),
    ("Advantage", "Favourite", "[F1] fights with the king's favour", False),
    ("AddEffect", "Effect", "Gains an effect", False),
    ("AddSkill", "Skill", "Improves a skill", False),
]

# id, name, entry, percent at each star
SKINS = [("Brass", "Brassworks", "Impetus", (2, 4, 6, 8, 12)), ("Grove", "Greenwood Hold", "Hp", (3, 5, 8, 11, 15)),
         ("Lantern", "Lantern Gate", "Atk", (3, 5, 8, 11, 15)), ("Arena", "Grand Arena", "Crit", (2, 3, 4, 6, 8))]
SKIN_BLUEPRINTS = (10, 10, 20, 30, 50)
SKIN_WALL_HP = (100, 200, 400, 700, 1200)

TALENT_COLUMNS = [("Atk", "Luck"), ("Health", "Dodge"), ("Income", "ProductionSpeed")]
TALENT_ROWS = 10


def tables(out):
    for key, name, text, adds_up in [(key, name, f"{name} +[F1]", True) for key, name in STATS.items()] + OTHERS:
        out.add("EntryData", ID=key, ShowName=name, Detail=text, IsCombine=adds_up)
    for key, name, entry, percents in SKINS:
        out.add("CastleSkinData", ID=key, Name=name, Rogue=[f"{entry}_{percent}%" for percent in percents],
                CastleHP=list(map(str, SKIN_WALL_HP)), StarUpNeed=list(map(str, SKIN_BLUEPRINTS)))
    for row in range(1, TALENT_ROWS + 1):
        for column, talents in enumerate(TALENT_COLUMNS, 1):
            out.add("SkillTreeData", ID=f"SkillTree{row}_{column}", Entry=f"{talents[row % 3 == 0]}_{1 + row // 4}%",
                    NeedDiamond=50 * row, NeedUnlockIDs=[f"SkillTree{row - 1}_{column}"] if row > 1 else [])
