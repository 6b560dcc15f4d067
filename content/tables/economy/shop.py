"""What money buys: packs, gems, passes and the two cards. A dollar is worth about 100 gems."""

from _rarities import RARITY_NAMES
from _roster import heroes
from _rows import pack

# stage that offers it, name, price, rewards
STAGE_PACKS = [
    (10006, "Recruit's Kit", 1.99, "Gem_300 HeroSplinter_1_60 HeroSplinter_2_40 Coin_5000"),
    (10012, "Sergeant's Kit", 4.99, "Gem_700 RandomHero_3_1 HeroSplinter_3_60 Coin_15000"),
    (10025, "Captain's Kit", 9.99, "Gem_1400 KingCoupon_15 CastleStone_60 Coin_40000"),
    (10040, "Marshal's Kit", 14.99, "Gem_2100 RandomHero_4_1 HeroSplinter_4_120 Coin_80000"),
    (10060, "Warden's Kit", 19.99, "Gem_2800 KingCoupon_30 GearCoupon_30 Coin_150000"),
    (10080, "Conqueror's Kit", 29.99, "Gem_4200 RandomHero_4_2 KingSplinter_4_150 Coin_300000"),
]

# group, kind, cycle, purchases a cycle, then name, price, value, rewards
RECURRING_PACKS = [
    (2101, "DailyGiftPack", "daily", 1, [
        ("Morning Rations", 0, 0, "Gem_10 Energy_5"),
        ("Drill Yard Pack", 0.99, 300, "Gem_100 HeroSplinter_1_30 HeroSplinter_2_20"),
        ("Tinker's Pack", 1.99, 300, "Gem_200 GearCoupon_4 Energy_30"),
    ]),
    (2201, "WeeklyGiftPack", "weekly", 2, [
        ("Mason's Pack", 2.99, 300, "Gem_300 WallStone_150 CastleStone_30"),
        ("Herald's Pack", 4.99, 300, "Gem_500 KingCoupon_10"),
        ("Veteran's Pack", 9.99, 200, "Gem_1000 HeroSplinter_3_100 Coin_30000"),
    ]),
    (2301, "MonthlyGiftPack", "monthly", 1, [
        ("Collector's Crate", 9.99, 300, "Gem_1000 StickerPack0_4 NoAdCoupon_20"),
        ("Forgemaster's Crate", 19.99, 300, "Gem_2000 GearCoupon_40 RandomFunGear_4_2"),
        ("Coronation Crate", 29.99, 300, "Gem_3000 KingCoupon_45 KingSplinter_4_100"),
    ]),
]

GEM_BUNDLES = [("Pinch", 0.99, 100), ("Pouch", 4.99, 520), ("Bag", 9.99, 1100), ("Box", 19.99, 2300),
               ("Chest", 49.99, 6000), ("Cart", 99.99, 13000)]

# In the order of their ids, which the code knows.
PASSES = [("Growth Fund", 4.99), ("Deluxe Growth Fund", 14.99), ("Adventure Fund", 6.99), ("Deluxe Adventure Fund", 19.99),
          ("Holiday Pass", 4.99), ("Deluxe Holiday Pass", 12.99), ("Siege Pass", 4.99), ("Deluxe Siege Pass", 12.99)]

TWO_HOURS, ONE_DAY = 120, 1440


def tables(out):
    for part in (offers, lasting_packs, recurring_packs, gems, passes, cards, badges):
        part(out)


def offers(out):
    pack(out, "1001_1", "StageGiftPack", "First Purchase", 0.99, "Hero_10011_1 Gem_300 HeroSplinter_3_40 Coin_5000",
         value=1000, Display=1, IsBanner=1)
    for number, (stage, name, price, rewards) in enumerate(STAGE_PACKS, 1):
        pack(out, f"110{number}_1", "StageGiftPack", name, price, rewards, value=500, Display=1, AutoDisplay=stage,
             Duration=ONE_DAY)


def lasting_packs(out):
    pack(out, "2001_1", "GiftPack", "Welcome Gift", 0, "Gem_100 Coin_1000 HeroSplinter_1_20", cycle="unlimited")
    for rarity, price in enumerate((1.99, 2.99, 4.99, 7.99), 1):
        pack(out, f"2002_{rarity}", "GiftPack", f"{RARITY_NAMES[rarity]} Training", price,
             f"HeroSplinter_{rarity}_150 Coin_{10000 * rarity} Gem_{round(price) * 100}", limit=3, value=400, Duration=TWO_HOURS)
    for number, hero in enumerate(heroes(out, rarity=4), 1):
        pack(out, f"2003_{number}", "GiftPack", f"{hero.name} Pack", 12.99, f"Hero_{hero.ID}_1 HeroSplinter_4_100 Gem_1300",
             limit=2, value=400, Duration=TWO_HOURS, IsBanner=1)
    pack(out, "2004_1", "GiftPack", "Greenwood Castle", 6.99, "CastleSkin_Grove_20 WallStone_200 Gem_700", limit=6, value=300)


def recurring_packs(out):
    for group, kind, cycle, limit, packs in RECURRING_PACKS:
        for number, (name, price, value, rewards) in enumerate(packs, 1):
            pack(out, f"{group}_{number}", kind, name, price, rewards, cycle, limit, value)


def gems(out):
    for number, (size, price, count) in enumerate(GEM_BUNDLES, 1):
        # The count is divided by the discount: the first bundle of a size is doubled, later ones give a quarter more.
        pack(out, f"3001_{number}", "Gem", f"{size} of Gems", price, f"Gem_{count}", "unlimited", 0, Discount_1st=0.5, Discount=0.8)


def passes(out):
    for number, (name, price) in enumerate(PASSES, 1):
        pack(out, f"4001_{number}", "Pass", name, price, "", "unlimited", 0, value=800 if number % 2 else 1000)


def cards(out):
    def card(group, name, price, beside_other, at_once, daily, coupons):
        for number, cost in enumerate((price, beside_other), 1):
            pack(out, f"{group}_{number}", "VIP", f"{name} Card", cost, at_once, "unlimited", 0)
        out.add("VIPData", Type=name, Charge_Condition=str(price), Reward=daily, Perquisite2=f"Store_{coupons}")

    card(5001, "VIP", 4.99, 3.99, "Gem_500", "Gem_50", "6001_1")
    card(5002, "SVIP", 12.99, 9.99, "Gem_1300", "Gem_120", "6001_2")


def badges(out):
    """The picture of each value badge. This runs after the files that add the events' packs."""
    for value in sorted({row.Discount_UI for row in out.rows("ShopData")}):
        out.text(f"Image_ShopUI_{value}", f"ShopUI_{value}")
