"""What it costs to raise heroes, kings, gears, the castle and the player, and what that gives."""

from _rarities import RARITY_NAMES

TOP_LEVEL = 50
TOP_GEAR_LEVEL = 30
TOP_CASTLE_LEVEL = 40
WALL_LEVELS_PER_CASTLE_LEVEL = 10
TOP_PLAYER_LEVEL = 100
LEVEL_ENERGY = 5  # Each player level's gift; at more, the first day's levels would pay for most of its battles.

# By a hero's own rarity. Rarer heroes cost more coins, but fewer of their scarcer scrolls and cards.
COIN_FACTOR = {1: 1, 2: 1.2, 3: 1.5, 4: 1.8, 5: 2.2}
SCROLL_FACTOR = {1: 1, 2: 0.85, 3: 0.7, 4: 0.55, 5: 0.45}
PROMOTION_CARDS = {1: [2, 4, 8, 14], 2: [2, 3, 6, 10], 3: [1, 2, 4, 7], 4: [1, 2, 3, 4], 5: [1, 1, 2, 3]}

# By the stars that a hero has reached. A star costs a few stages' coins: dearer, the stars that lift the level caps of
# 20, 30 and 40 held those caps for days and weeks while every coin went on the other heroes' levels.
PROMOTION_COINS = [1000, 3000, 6000, 8000, 0]
STAT_FACTOR = [1, 1.15, 1.35, 1.6, 2]

SHARDS_PER_KING_CARD = 20


def tables(out):
    for part in (hero_levels, hero_stars, kings, gears, castle, player_levels):
        part(out)


def tidy(amount, step=10):
    return round(amount / step) * step


def level_coins(level, rarity):
    return tidy((40 + 30 * level + 4 * level**2) * COIN_FACTOR[rarity])


def level_scrolls(level, rarity):
    return round((2 + 1.5 * level + 0.03 * level**2) * SCROLL_FACTOR[rarity])


def hero_levels(out):
    for level in range(1, TOP_LEVEL + 1):
        costs = {"NeedCoin": level_coins(level, 1), "NeedMaterial": level_scrolls(level, 1)}
        for rarity in RARITY_NAMES:
            costs |= {f"NeedCoin{rarity}": level_coins(level, rarity), f"NeedMaterial{rarity}": level_scrolls(level, rarity)}
        out.add("HeroLvUpData", ID=f"Level{level}", Level=level, **costs)
    for rarity in RARITY_NAMES:
        coins = {f"Lv{level}": level_coins(level, rarity) for level in range(1, 26)}
        out.add("HeroLvData", Requirement=f"{rarity}_Coin", StartLv=1, **coins)


def hero_stars(out):
    for (stars, name), coins, factor in zip(RARITY_NAMES.items(), PROMOTION_COINS, STAT_FACTOR):
        costs = {}
        for rarity, cards in PROMOTION_CARDS.items():
            costs[f"NeedCoin{rarity}"] = tidy(coins * COIN_FACTOR[rarity])
            costs[f"NeedCard{rarity}"] = cards[min(stars, len(cards)) - 1]
        out.add("RareData", ID=f"Rare{stars}", ShowName=name, LevelMax=10 * stars, AtkRareAdd=factor, HpRareAdd=factor,
                NeedCoin=coins, NeedCard=costs["NeedCard1"], **costs)


def kings(out):
    for level in range(1, TOP_LEVEL + 1):
        out.add("KingLvUpData", ID=f"Level{level}", Level=level, NeedMaterial=round(2 + level + 0.02 * level**2))
    for stars in RARITY_NAMES:
        costs = {}
        for rarity in range(2, 6):
            costs[f"NeedCard{rarity}"] = stars if rarity < 4 else (stars + 1) // 2
            costs[f"Needfragment{rarity}"] = SHARDS_PER_KING_CARD
        out.add("KingRareData", ID=f"Rare{stars}", LevelMax=10 * stars, **costs)


def gears(out):
    for level in range(1, TOP_GEAR_LEVEL + 1):
        out.add("FunGearLvData", ID=f"Level{level}", Level=level, NeedMaterial=1 + level // 2 + level // 10)


def castle(out):
    for level in range(1, TOP_CASTLE_LEVEL + 1):
        steps = level - 1
        out.add("CastleLvUpData", ID=f"Level{level}", Level=level, StarCoin=30 + steps, Impetus=steps,
                Population=6 + level // 2, HpLevelMax=WALL_LEVELS_PER_CASTLE_LEVEL * level,
                BreakOutNeedCard=5 * level, Power=100 * level)
    for level in range(1, TOP_CASTLE_LEVEL * WALL_LEVELS_PER_CASTLE_LEVEL + 1):
        steps = level - 1
        hit_points = tidy(500 + 20 * steps + 0.1 * steps**2)
        out.add("CastleHpLvData", ID=f"Level{level}", Level=level, HP=hit_points, BreakOutNeedCard=2 + level // 5,
                Power=hit_points // 5)


def player_levels(out):
    out.add("PlayerLevelData", ID="Level1", Level=1)
    for level in range(2, TOP_PLAYER_LEVEL + 1):
        extras = [f"Energy_{LEVEL_ENERGY}"] + (["GearCoupon_2"] if level % 5 == 0 else []) + (["KingCoupon_2"] if level % 10 == 0 else [])
        out.add("PlayerLevelData", ID=f"Level{level}", Level=level, NeedExp=tidy(40 * level + 3 * level**2),
                Coin=100 * level, Diamond=20 + 10 * (level // 10), ExItems=extras)
