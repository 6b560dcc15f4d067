"""The four events that come round again and again. Their schedules are in rules/events.json."""

from _rows import chests, pack, task

# Gift trail: each pack opens the next. Price in dollars, 0 for a free one; rewards grow with the tier.
GIFT_TRAIL = [(0, "Gem:20 Coin:1000"), (1, "Gem:120 GearCoupon:2 Energy:20"), (0, "WallStone:20 HeroSplinter_2:10"),
              (3, "Gem:350 KingCoupon:4 HeroSplinter_3:20"), (0, "CastleStone:6 StickerPack1:1"),
              (6, "Gem:700 HeroSplinter_4:30 StickerPack0:1")]
GIFT_TIERS = {1: 1, 2: 2, 3: 5}

# Theme challenge: four goals with their first targets, asked again and higher in each group; and the last chest.
CHALLENGES = [
    ([("AllKill", 200), ("AllKillMelee", 80), ("AllCtr", 100), ("PlayChapter", 2)], "HeroSplinter_4_30"),
    ([("PutFunGears", 6), ("SyntheticGears2X", 4), ("PumpedGears", 2), ("AllProd", 150)], "GearCoupon_6"),
    ([("Horoscope", 2), ("SyntheticHero3S", 3), ("AllKillRanged", 80), ("UseCoin", 1500)], "Hero_10013_1"),
    ([("AnyKingHit", 40), ("ExertsStamina", 20), ("GetCoin", 1500), ("AllCrit", 60)], "KingCoupon_5"),
]
CHALLENGE_GROUPS = ["Coin_500", "WallStone_15", "Gem_20"]

SPRINTS = [("AllKill", 500), ("AllProd", 350), ("PutFunGears", 15), ("SyntheticHero2S", 25), ("ExertsStamina", 40),
           ("SyntheticGears2X", 10)]

# The Old Mine: what a tile hides on the upper, middle and deep floors. "Bonus" is the floor's chosen prize.
MINE_WEIGHTS = [6, 30, 22, 16, 12, 8, 6]
MINE = [
    "Bonus Empty Coin_150 WallStone_4 HeroSplinter_1_4 Gem_5 Pickaxe_1",
    "Bonus Empty Coin_300 WallStone_7 HeroSplinter_2_4 Gem_8 Pickaxe_1",
    "Bonus Empty Coin_500 CastleStone_2 HeroSplinter_3_4 Gem_12 Pickaxe_1",
]


def tables(out):
    for part in (gift_trail, theme_challenge, sprint, mine):
        part(out)


def gift_trail(out):
    for tier, scale in GIFT_TIERS.items():
        for step, (dollars, goods) in enumerate(GIFT_TRAIL, 1):
            amounts = (good.split(":") for good in goods.split())
            rewards = " ".join(f"{item}_{int(count) * scale}" for item, count in amounts)
            price = round(dollars * scale - 0.01, 2) if dollars else 0
            pack(out, f"710{tier}_{step}", f"LimitTimeGiftPack_{tier}_{step}", f"Gift Trail {step}", price, rewards)


def theme_challenge(out):
    for theme, (goals, grand_prize) in enumerate(CHALLENGES, 1):
        for group, reward in enumerate(CHALLENGE_GROUPS, 1):
            for place, (goal, target) in enumerate(goals, 1):
                task(out, f"ThemeChallengeTask_{theme}_{group}_{place}", f"ThemeChallenge_{theme}", goal, target * group,
                     f"{reward} ThemeChallengeTaskAp_10")
        steps = [(40, "Gem_50 StickerPack1_1"), (80, "Gem_100 StickerPack2_1"), (120, f"Gem_150 {grand_prize}")]
        chests(out, f"ThemeChallengeChest_{theme}_{{}}", steps)


def sprint(out):
    for number, (goal, target) in enumerate(SPRINTS, 1):
        task(out, f"LimitTimeSprint_{number}", "LimitTimeSprint", goal, target)


def mine(out):
    for depth, finds in enumerate(MINE, 1):
        for find, weight in zip(finds.split(), MINE_WEIGHTS, strict=True):
            out.add("LotteryData", LotteryID=f"Exploration_{depth}", Bonus=find, Weight=weight)
    pack(out, "7201_1", "ExplorationGift", "Spare Picks", 0, "Pickaxe_3", "daily", 3, AdLimit=3)
    pack(out, "7201_2", "ExplorationGift", "Miner's Belt", 0.99, "Pickaxe_15 Gem_60", "daily", value=300)
    pack(out, "7201_3", "ExplorationGift", "Miner's Cart", 4.99, "Pickaxe_70 Gem_300", "daily", 2, value=300)
    pack(out, "7201_4", "ExplorationGift", "Foreman's Crew", 9.99, "Pickaxe_140 Gem_500", "daily", 3, value=200)
