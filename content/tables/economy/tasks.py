"""Daily and weekly tasks, achievements, the sign-in and the piggy bank's tasks."""

from _goals import GOALS
from _rows import chests, in_turn, sign_in_days, task

# goal, target, points. The last chest needs 100, so a few tasks can be left undone.
DAILY = [
    ("Login", 1, 10), ("PlayChapter", 2, 15), ("AllKill", 200, 15), ("SyntheticHero2S", 6, 10), ("PutFunGears", 4, 10),
    ("ExertsStamina", 30, 15), ("LevelUpHero", 1, 10), ("UpCastleHP", 1, 10), ("Horoscope", 1, 10),
    ("PumpedGears", 1, 10), ("BuyStamina", 1, 10), ("WatchAD", 2, 10),
]
DAILY_CHESTS = ["CoinLevel_2 WallStone_10", "Gem_20 HeroSplinter_1_10", "Energy_10 GearCoupon_1",
                "HeroSplinter_2_10 StickerPack1_1", "Gem_60 KingCoupon_1"]
WEEKLY = [
    ("LoginByDay", 5, 15), ("PlayChapter", 20, 15), ("AllKill", 3000, 15), ("SyntheticHero3S", 20, 10),
    ("ExertsStamina", 250, 15), ("LevelUpHero", 8, 10), ("Horoscope", 15, 15), ("PumpedGears", 15, 15),
    ("UseGem", 800, 10), ("ActivationBuff", 5, 10),
]
WEEKLY_CHESTS = ["CoinLevel_8 CastleStone_10", "Gem_100 HeroSplinter_3_20", "GearCoupon_5 CastleSkin_Brass_3",
                 "HeroSplinter_4_15 StickerPack2_1", "Gem_300 KingCoupon_5"]

ACHIEVEMENTS = {
    "PassChapter": [3, 6, 10, 15, 20, 30, 40, 50, 65, 80, 99],
    "PassElite": [1, 5, 10, 20, 35, 50, 75, 99],
    "PassNightmare": [1, 5, 10, 20, 35, 50, 75, 99],
    "GetLevelBox": [5, 15, 40, 80, 150],
    "AllKill": [500, 2000, 10000, 50000, 200000],
    "AllProd": [300, 1500, 8000, 40000],
    "AllCrit": [200, 2000, 20000],
    "SyntheticHero4S": [1, 10, 50, 200],
    "PutFunGears": [20, 100, 500, 2000],
    "LevelUpHero": [10, 30, 80, 160, 300, 500],
    "RareUpHero": [1, 4, 10, 25, 50],
    "KingRareUp": [1, 3, 8, 15],
    "Horoscope": [10, 50, 150, 400, 1000],
    "PumpedGears": [10, 50, 150, 400, 1000],
    "UpCastleHP": [10, 40, 100, 200, 399],
    "UpCastleLevel": [1, 5, 15, 39],
    "PlayerLevelUp": [5, 10, 20, 40, 70],
    "LoginByDay": [3, 7, 30, 100, 365],
    "GetCoin": [10000, 100000, 1000000],
}
ACHIEVEMENT_GEMS = [20, 30, 50, 80, 100, 120, 150, 200, 250, 300, 500]

FIRST_WEEK = ["Gem_100", "Hero_10010_1", "GearCoupon_5", "HeroSplinter_2_30", "Gem_200", "KingCoupon_5",
              "Hero_10005_1 HeroSplinter_3_30 Gem_300"]
LATER_WEEKS = ["Gem_50", "HeroSplinter_1_30", "GearCoupon_2", "HeroSplinter_2_25", "Gem_80", "KingCoupon_2",
               "RandomHero_3_1 HeroSplinter_3_20 Gem_150"]
SIGN_IN_CHESTS = ["Coin_2000 WallStone_20", "NoAdCoupon_3 Energy_30", "VIPCard_2_1", "CastleStone_15 GearCoupon_3",
                  "RandomHero_4_1"]

# One set of three chests for the daily battles; the sets take turns.
BATTLE_CHESTS = [
    ["CoinLevel_3 HeroSplinter_1_15", "CastleStone_5 HeroSplinter_3_8", "Gem_50 KingSplinter_3_8"],
    ["WallStone_20 HeroSplinter_2_10", "GearCoupon_1 CastleStone_5", "Gem_50 KingCoupon_1"],
    ["CoinLevel_3 KingSplinter_2_8", "StickerPack1_1 HeroSplinter_4_5", "Gem_50 KingSplinter_4_5"],
]

PIGGY_BANK = [("PlayChapter", 40), ("UseGem", 3000), ("PiggyCabbage", 400), ("PiggyCabbage", 1900)]


def tables(out):
    for key, goal in GOALS.items():
        out.add("TaskTrackingIDData", ID=key, Info=goal.text, CompleteCondition=goal.met_when)
    board(out, "Daily", DAILY, DAILY_CHESTS)
    board(out, "Weekly", WEEKLY, WEEKLY_CHESTS)
    achievements(out)
    sign_in(out)
    daily_battles(out)
    for number, (goal, target) in enumerate(PIGGY_BANK, 1):
        task(out, f"PiggyTask{number}", "PiggyCabbage", goal, target, "Cabbage_1")


def board(out, kind, tasks, rewards):
    for goal, target, points in tasks:
        task(out, f"{kind}Task{goal}", kind, goal, target, points=points)
    chests(out, kind + "Chest{}", zip(range(20, 101, 20), rewards))


def achievements(out):
    def add(key, goal, targets, gems):
        out.add("TaskData", ID=key, Type="Achievement", TaskTrackingID=goal, Target=targets, Diamond=gems,
                ToTarget=GOALS[goal].go_to)

    for goal, targets in ACHIEVEMENTS.items():
        add(f"Achievement{goal}", goal, targets, ACHIEVEMENT_GEMS[:len(targets)])
    add("FirstVIP", "FirstVIP", [1], [100])
    add("FirstSVIP", "FirstSVIP", [1], [200])


def sign_in(out):
    sign_in_days(out, "SignIn{}", "SignIn", FIRST_WEEK)
    sign_in_days(out, "SignIn{}_1", "SignIn", LATER_WEEKS)
    chests(out, "SignInChest{}", [(2 * number, in_turn(SIGN_IN_CHESTS, number)) for number in range(1, 31)])


def daily_battles(out):
    for number, goal in enumerate(("CompleteCommon", "CompleteElite", "CompleteNightmare"), 1):
        task(out, f"DailyLevelTask{number}", "DailyLevel", goal, 1, points=10)
    for turn, rewards in enumerate(BATTLE_CHESTS, 1):
        chests(out, f"DailyLevelChest{{}}_{turn}", zip((10, 20, 30), rewards))
