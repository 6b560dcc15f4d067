"""The three reward tracks of the fund screen. Each step has a free lane and two that are bought."""

from _rows import in_turn, lanes

PLAYER_LEVELS = [2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 27, 30, 35, 40, 45, 50, 55, 60, 70, 80]
ADVENTURE_POINTS = [10, 30, 60, 100, 150, 200, 275, 350, 450, 550, 650, 800, 950, 1100, 1300, 1500, 1700, 1900, 2150, 2400]
SIEGE_MEDALS = range(20, 401, 20)

GROWTH = [
    ("HeroSplinter_1_20", "Gem_200", "HeroSplinter_3_50"),
    ("WallStone_30", "GearCoupon_4", "Gem_750"),
    ("HeroSplinter_2_20", "Gem_200", "KingCoupon_8"),
    ("GearCoupon_2", "RandomHero_3_1", "RandomHero_4_1"),
]
ADVENTURE = [
    ("CastleStone_8", "Gem_300", "KingCoupon_10"),
    ("HeroSplinter_3_15", "CastleStone_40", "Gem_1000"),
    ("Gem_60", "HeroSplinter_4_35", "StickerPack0_2"),
    ("KingCoupon_2", "KingCoupon_5", "CastleSkin_Grove_10"),
]
SIEGE = [
    ("Coin_1500", "Gem_200", "KingCoupon_6"),
    ("KingSplinter_2_10", "KingSplinter_3_25", "KingSplinter_4_35"),
    ("Energy_15", "GearCoupon_3", "Gem_650"),
    ("Gem_40", "StickerPack2_1", "StickerPack3_1"),
]


def tables(out):
    for step, level in enumerate(PLAYER_LEVELS, 1):
        scale = 2 if step % 5 == 0 else 1
        in_gems = dict(GemFundBonus=f"Gem_{40 * scale}", GemVipBonus2=f"Gem_{170 * scale}", GemVipBonus3=f"Gem_{630 * scale}")
        out.add("FundData", ID=f"Level_{level}", **lanes(*in_turn(GROWTH, step)), **in_gems)
    for step, points in enumerate(ADVENTURE_POINTS, 1):
        out.add("AdventureFundData", ID=f"Points_{points}", **lanes(*in_turn(ADVENTURE, step)))
    for step, medals in enumerate(SIEGE_MEDALS, 1):
        out.add("EndlessFundData", ID=f"Medals_{medals}", **lanes(*in_turn(SIEGE, step)))
