"""The hero, king and gear draws and the endless chests. The odds shown are computed from the weights."""

from _roster import heroes, kings
from _rows import prize

HERO_PERCENT = 35  # Of hero summons; the others give scrolls.
HERO_SHARES = {1: 52, 2: 31, 3: 13, 4: 4}
SCROLLS = {1: (38, 16), 2: (30, 12), 3: (20, 10), 4: (12, 8)}  # share, count

# By rarity: the weights of one king's card and of two of its shards, and of a handful of seals with their count.
KING_CARDS = {2: 80, 3: 40, 4: 5}
KING_SHARDS = {2: 800, 3: 600, 4: 200}
SEALS = {2: (3300, 6), 3: (2300, 4), 4: (1590, 3)}

# Percent of each rarity at the ten draw levels.
GEAR_ODDS = [(80, 18, 2, 0), (74, 22, 3.5, 0.5), (68, 26, 5, 1), (62, 29, 7.5, 1.5), (56, 32, 10, 2),
             (51, 34, 12, 3), (46, 36, 14, 4), (42, 37, 16, 5), (38, 38, 18, 6), (34, 38, 20, 8)]


def tables(out):
    for part in (hero_draw, king_draw, gear_draw, endless_chests):
        part(out)


def at_any_stock(weight):
    return {f"Weight{tier}": weight for tier in range(1, 7)}


def hero_draw(out):
    for pool, percent in (("HeroChest", HERO_PERCENT), ("HeroSplinterChest", 100 - HERO_PERCENT)):
        out.add("LotteryData", LotteryID="Chest_1_1", Bonus=pool, Weight=percent)
        out.add("LotteryWeightData", BonusID=f"{pool}_1")

    promised = out.find("GameRuleData", "LotteryFloorsRareN").F1
    for hero in heroes(out):
        peers = len(heroes(out, hero.rare))
        share = HERO_SHARES[hero.rare] / peers
        odds = [share * HERO_PERCENT / 100, share, 100 / peers if hero.rare == promised else 0]
        weight = round(share * 1000)
        prize(out, "HeroChest", f"Hero_{hero.ID}_1", weight, Probability=[round(p, 4) for p in odds], **at_any_stock(weight))
    for rarity, (share, count) in SCROLLS.items():
        odds = [share * (100 - HERO_PERCENT) / 100, 0, 0]
        prize(out, "HeroSplinterChest", f"HeroSplinter_{rarity}_{count}", share, Probability=odds, **at_any_stock(share))


def king_draw(out):
    rows = [(f"King_{king.ID}_1", KING_CARDS[king.rare], "1000" if king.rare == 4 else "100") for king in kings(out)]
    rows += [(f"Kingfragment_{king.ID}_2", KING_SHARDS[king.rare], "") for king in kings(out)]
    rows += [(f"KingSplinter_{rarity}_{count}", weight, "") for rarity, (weight, count) in SEALS.items()]
    total = sum(weight for _, weight, _ in rows)
    promised = sum(weight for _, weight, limit in rows if limit == "100")
    for reward, weight, limit in rows:
        odds = [weight / total, weight / promised if limit == "100" else 0]
        prize(out, "CommonKingLottery", reward, weight, Limit=limit, Probability=[round(p, 6) for p in odds])


def gear_draw(out):
    for level, odds in enumerate(GEAR_ODDS, 1):
        for rarity, percent in enumerate(odds, 1):
            prize(out, f"FunGearLottery{level}_{rarity}", f"RandomFunGear_{rarity}_1", percent, Probability=[percent])


def endless_chests(out):
    """Each chest holds one of the rewards that the season's rule lists for it, the earlier ones more often."""
    for season in ("", "_1"):
        rule = out.find("GameRuleData", f"EndlessModeBonus{season}")
        for chest, column in enumerate(("F6", "F7", "F8", "F9"), 2):
            for reward, weight in zip(rule[column].split(","), (50, 30, 20)):
                prize(out, f"EndlessBonus{chest}{season}", reward, weight, Limit="0")
