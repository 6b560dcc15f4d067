"""What gems, coins and videos buy: the three resource stores and the market's six changing slots."""

from _roster import gears, heroes

NEVER_FREE = (0, 0, 0)

# id, name, reward, gems, free takes a day (no card, VIP, SVIP), videos a day, purchases a day
RESOURCES = [
    ("4001_1", "Purse of Coins", "Coin_1000", 40, (1, 1, 2), 2, 99),  # Also the rate at which gems stand in for coins.
    ("4001_2", "Sack of Coins", "Coin_5500", 200, NEVER_FREE, 0, 99),
    ("4001_3", "Cart of Coins", "Coin_24000", 800, NEVER_FREE, 0, 99),
    ("5001_1", "Quick Snack", "Energy_10", 25, (1, 2, 3), 3, 5),
    ("5001_2", "Hearty Meal", "Energy_30", 70, NEVER_FREE, 0, 5),
    ("5001_3", "Royal Feast", "Energy_75", 160, NEVER_FREE, 0, 2),
    ("6001_1", "A Few Tickets", "NoAdCoupon_3", 60, (0, 1, 0), 0, 5),
    ("6001_2", "Book of Tickets", "NoAdCoupon_8", 150, (0, 0, 1), 0, 5),
    ("6001_3", "Roll of Tickets", "NoAdCoupon_30", 500, NEVER_FREE, 0, 5),
]

# reward, price, weight, player level, other columns
MARKET = [
    ("Gem_15", "Coin_1500", 300, 1, dict(FreeLimit=["1", "1", "1"], AdLimit=1, BuyLimit=0)),
    ("CoinLevel_4", "Gem_40", 200, 1, dict(AdLimit=1)),
    ("HeroSplinter_1_20", "Coin_1200", 150, 1, dict(BuyLimit=3)),
    ("HeroSplinter_2_15", "Coin_1800", 120, 1, dict(BuyLimit=2)),
    ("HeroSplinter_3_15", "Gem_70", 90, 6, dict(Reduction=0.3)),
    ("HeroSplinter_4_10", "Gem_100", 50, 12, dict(Reduction=0.2)),
    ("WallStone_30", "Coin_1500", 120, 1, dict(BuyLimit=2)),
    ("CastleStone_8", "Gem_60", 90, 4, dict(Reduction=0.2)),
    ("GearCoupon_2", "Gem_110", 70, 4, dict(Reduction=0.3)),
    ("KingCoupon_2", "Gem_160", 60, 6, dict(Reduction=0.2)),
    ("KingSplinter_2_15", "Coin_3000", 60, 6, {}),
    ("KingSplinter_3_10", "Gem_80", 40, 12, {}),
    ("CastleSkin_Brass_2", "Gem_120", 30, 10, {}),
    ("CastleSkin_Grove_2", "Gem_150", 20, 15, {}),
]

# Price and weight by rarity. These are offered only to a player who owns the hero or gear.
HERO_CARDS = {1: ("Coin_3000", 30), 2: ("Gem_150", 20), 3: ("Gem_400", 10), 4: ("Gem_1200", 4)}
GEAR_CARDS = {1: ("Coin_1200", 12), 2: ("Gem_70", 8), 3: ("Gem_180", 5), 4: ("Gem_500", 2)}


def tables(out):
    for key, name, reward, price, free, videos, purchases in RESOURCES:
        add(out, key, reward, f"Gem_{price}", Info=name, FreeLimit=list(map(str, free)), AdLimit=videos, BuyLimit=purchases)

    goods = list(MARKET)
    goods += [(f"Hero_{hero.ID}_1", *HERO_CARDS[hero.rare], 1, {}) for hero in heroes(out)]
    goods += [(f"FunGear_{gear.ID}_1", *GEAR_CARDS[gear.rare], 1, {}) for gear in gears(out)]
    for number, (reward, price, weight, level, columns) in enumerate(goods, 1):
        add(out, f"7001_{number}", reward, price, Weight=weight, UnlockLv=level, **columns)


def add(out, key, reward, price, **columns):
    kind, place = reward.partition("_")[0], int(key.partition("_")[2])
    defaults = dict(FreeLimit=["0", "0", "0"], BuyLimit=1)
    out.add("StoreData", ID=key, Type=kind, Array=place, Reward=reward, Expend=price, **(defaults | columns))
