"""The upgrades to pick from when the board gains a level. They are offered only if `isRogeChoose` is set."""

LEVELS = 30

# The draw knows the last two by id: one comes only for a damaged wall, the other only if it can be paid.
GENERAL_PICKS = [
    ("60001001", "AddCoin", 25, "Gain [F1] coins."),
    ("60001002", "CombieAddCoin", 2, "Every merge pays [F1] coins."),
    ("60001003", "AddWallShield", 20, "The wall gains a shield worth [F1]% of its health."),
    ("60001007", "HealWallHp", 30, "Mend [F1]% of the wall."),
    ("60001008", "CoinReset", 5, "Pay [F1] coins for three new upgrades."),
]


def tables(out):
    for level in range(1, LEVELS + 1):
        out.add("RogueLevelData", ID=f"Level{level}", Level=level, NeedExp=5 + 5 * level)
    for key, effect, amount, info in GENERAL_PICKS:
        out.add("RogueData", ID=key, Type="Upgrade", Rare=1, Weight=10, MaxCount=99, Fun=effect, F1=amount,
                IconRes=f"Pick/{effect}", Info=info)
    for number, hero in enumerate((row for row in out.rows("HeroData") if row.isHero), 1):
        for kind, (badge, pick) in enumerate(hero_picks(hero).items(), 1):
            out.add("RogueData", ID=f"62{number:02}{kind}", Type="Upgrade", Target=hero.ID, Weight=10,
                    IconRes=f"Pick/{hero.IconRes}_{badge}", **pick)


def hero_picks(hero):
    """By the badge on their picture."""
    parry = dict(Fun="RogueChanceSubMeleeDmg", F1=40, Info="A [F1]% chance to take half damage from a melee blow.")
    third = {"Parry": parry} if hero.IsMelee else {"AtkSpeed": dict(ExEntry=["AtkSpeed_30%"])}
    return {"Atk": dict(Rare=1, MaxCount=3, ExEntry=["Atk_20%"]), "Hp": dict(Rare=1, MaxCount=3, ExEntry=["Hp_25%"]),
            **{badge: dict(Rare=2, MaxCount=1, **pick) for badge, pick in third.items()}}
