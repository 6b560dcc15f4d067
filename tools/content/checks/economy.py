"""What the lobby presumes of the curves, draws, shop, tasks, album and holidays. See docs/economy.md."""

import re
from collections import Counter

from tables.demands import Demands, first_part, matches, one_of, picture, reward_key, row_of, text_key
from tables.schema import vocabulary

HOLIDAYS = ("Holiday1", "Holiday2")
SCREENS = ("HeroUI ShopUI FunGearUI TimeLimitedBuffUI VipUI DivinationUI TimeActivityRiskUI TimeActivityDrawUI "
           "TimeActivityShopUI TimeActivityGiftBagUI").split()
SHOP_GROUPS = ("DailyGiftPack", "WeeklyGiftPack", "MonthlyGiftPack", "GiftPack")
NOT_RANDOM = matches(r"(?!Random).*")


class Economy(Demands):
    def where(self, table, condition):
        return [row for row in self.content.rows(table) if condition(row)]

    def named(self, table, pattern):
        return self.where(table, lambda row: re.fullmatch(pattern, row.key))

    def typed(self, table, kind):
        return self.where(table, lambda row: row.Type == kind)

    def expect(self, condition, table, message):
        if not condition:
            self.context.error(self.context.source / "tables", message, field=table)


def check(context):
    demand = Economy(context)
    for part in (items, curves, draws, shop, stores, funds, tasks, album, profile):
        part(demand)
    for holiday in HOLIDAYS:
        holiday_draw(demand, holiday)
        holiday_tasks(demand, holiday)


def rises(values):
    return all(earlier < later for earlier, later in zip(values, values[1:]))


def levels(top):
    return [f"Level{level}" for level in range(1, top + 1)]


def items(demand):
    demand.rows("ItemData", vocabulary("UserItemType"))
    demand.holds("ItemData.Type", lambda row: row.Type == row.ID, "must equal ID")
    demand.each("ItemData.ToTarget", matches(rf"\d\|({'|'.join(vocabulary('JumpUIType'))})"))
    # These would resolve to a unit's id where the inventory expects a rarity, or to a hero where a king is meant.
    for columns in ("ShopData.Reward", "TaskData.ChestReward", "StoreData.Reward", "LotteryData.Bonus", "StageData.PassReward"):
        demand.each(columns, matches(r"(?!Random(HeroSplinter|King)).*"))


def curves(demand):
    tops = dict(HeroLvUpData=50, KingLvUpData=50, FunGearLvData=30, CastleLvUpData=40, CastleHpLvData=400)
    for table, top in (tops | {"PlayerLevelData": len(demand.content.rows("PlayerLevelData"))}).items():
        demand.expect([row.ID for row in demand.content.rows(table)] == levels(top), table, f"needs Level1 to Level{top} in order")
        demand.holds(f"{table}.Level", lambda row: row.ID == f"Level{row.Level}", "must agree with ID")
    for table in ("RareData", "KingRareData"):
        demand.expect([row.LevelMax for row in demand.content.rows(table)] == [10, 20, 30, 40, 50], table, "LevelMax must be 10 to 50")
    demand.rows("HeroLvData", [f"{rarity}_Coin" for rarity in range(1, 6)])
    demand.holds("HeroLvData.StartLv", lambda row: row.StartLv == 1, "must be 1: the shop's banner uses it as a portrait number")
    demand.holds("KingLvUpData.NeedMaterial", lambda row: row.NeedMaterial > 0, "must be above 0")
    demand.holds("CastleLvUpData.HpLevelMax", lambda row: row.HpLevelMax == 10 * row.Level, "must be ten times Level")
    for column in ("CastleHP", "Rogue", "StarUpNeed"):
        demand.holds(f"CastleSkinData.{column}", lambda row: len(row[column]) == 5, "needs a value for each of five stars")
    for rule in demand.named("GameRuleData", "WallForm"):
        for wall in f"{rule.F6},{rule.F7}".split(","):
            demand.context.require_picture(f"Icon/Unit/Wall/{wall}", rule.file, rule.key)
            demand.each("CastleSkinData.ID", picture("Icon/Unit/Wall/{}" + wall))
    demand.each("CastleSkinData.Rogue", row_of("EntryData", first_part))
    demand.rows("EntryData", "Atk Hp AtkSpeed Range Speed Crit CritDmg ProductionSpeed DmgReduce")


def draws(demand):
    def in_pool(pattern):
        return lambda row: re.fullmatch(pattern, row.LotteryID)

    demand.each("LotteryData.Bonus", reward_key("{}_1"), when=in_pool(r"(?!StickerPack|Chest_|Exploration_).*"))
    demand.each("LotteryData.Bonus", reward_key(), when=lambda row: in_pool("Exploration_.*")(row) and row.Bonus not in ("Bonus", "Empty"))
    demand.each("LotteryData.Bonus", row_of("LotteryData"), when=in_pool("Chest_1_1"))
    demand.each("LotteryData.Bonus", matches(r"Hero_\d+"), when=in_pool("HeroChest"))
    demand.holds("LotteryData.Limit", lambda row: row.Limit.isdigit(), "must be a whole number", when=in_pool("EndlessBonus.*"))
    demand.each("LotteryData.Limit", one_of(["100", "1000"]), when=in_pool("CommonKingLottery"))
    demand.holds("LotteryData.Weight", lambda row: row.Weight >= 1 and row.Weight % 1 == 0, "must be whole and at least 1",
                 when=in_pool("CommonKingLottery|EndlessBonus.*|Holiday.Lottery"))
    demand.rows("LotteryData", [f"FunGearLottery{level}_{rarity}" for level in range(1, 11) for rarity in range(1, 5)])
    demand.rows("LotteryData", "Chest_1_1 HeroChest HeroSplinterChest CommonKingLottery EndlessBonus2 EndlessBonus3 EndlessBonus4 EndlessBonus5")

    pools = {row.LotteryID for row in demand.content.rows("LotteryData")}
    for sought in ("Chest_1_1", "HeroChest", "HeroSplinterChest", "Holiday1Lottery", "Holiday2Lottery"):
        demand.expect(not any(sought in pool for pool in pools - {sought}), "LotteryData", f"another pool's id contains {sought}")

    odds_follow_weights(demand)
    shown_odds(demand, "HeroChest|HeroSplinterChest", tabs=3, whole=100)
    shown_odds(demand, "CommonKingLottery", tabs=2, whole=1)
    for level in range(1, 11):
        shown_odds(demand, rf"FunGearLottery{level}_\d", tabs=1, whole=100)
    for holiday in HOLIDAYS:
        shown_odds(demand, f"{holiday}Lottery", tabs=2, whole=1)


def odds_follow_weights(demand):
    """The odds that the draw pages show are those of the draws: each row's share of the weights it is drawn among."""
    def expect_shares(rows, tab, whole, weight, pool_share=1.0, places=0.001):
        total = sum(weight(row) for row in rows)
        for row in rows:
            share = whole * pool_share * weight(row) / total if total else 0
            demand.expect(abs(row.Probability[tab] - share) < places, "LotteryData",
                          f"{row.LotteryID} {row.Bonus}: odds {row.Probability[tab]} on tab {tab}, but its weight gives {share:.4f}")

    def hero_weight(row):  # The first tier: heroes always count as not held.
        return row.Weight1

    sub_pools = {row.Bonus: row.Weight for row in demand.named("LotteryData", "Chest_1_1")}
    for pool in ("HeroChest", "HeroSplinterChest"):
        share = sub_pools.get(pool, 0) / (sum(sub_pools.values()) or 1)
        expect_shares(demand.named("LotteryData", pool), 0, 100, hero_weight, share)
    heroes = demand.named("LotteryData", "HeroChest")
    expect_shares(heroes, 1, 100, hero_weight)
    promised = [row for row in demand.named("GameRuleData", "LotteryFloorsRareN")]
    if promised:
        rarity = {row.ID: row.rare for row in demand.content.rows("HeroData")}
        top = [row for row in heroes if rarity.get(row.Bonus.split("_")[1]) == int(promised[0].F1)]
        expect_shares(top, 2, 100, hero_weight)

    kings = demand.named("LotteryData", "CommonKingLottery")
    expect_shares(kings, 0, 1, lambda row: row.Weight, places=0.00001)
    expect_shares([row for row in kings if row.Limit == "100"], 1, 1, lambda row: row.Weight, places=0.00001)
    for level in range(1, 11):
        expect_shares(demand.named("LotteryData", rf"FunGearLottery{level}_\d"), 0, 100, lambda row: row.Weight)


def shown_odds(demand, pool, tabs, whole):
    odds = [row.Probability for row in demand.named("LotteryData", pool)]
    demand.expect(all(len(row) == tabs for row in odds), "LotteryData", f"{pool} needs {tabs} odds in every row")
    demand.expect(all(abs(sum(tab) / whole - 1) < 0.001 for tab in zip(*odds)), "LotteryData", f"the odds of {pool} must add up to {whole}")


def shop(demand):
    demand.each("ShopData.ID", matches(r"\d{4}_\d+"))
    demand.rows("ShopData", ["1001_1", "2001_1", "5001_1", "5001_2", "5002_1", "5002_2", "6001_1", "6002_1", "6003_1", "6004_1",
                             *(f"4001_{number}" for number in range(1, 9))])
    demand.rows("VIPData", "VIP SVIP")
    for group in SHOP_GROUPS:
        demand.expect(demand.typed("ShopData", group), "ShopData", f"the shop's tutorial needs a {group}")
    for key, kind, cycle in (("2001_1", "GiftPack", None), ("6002_1", "Holiday1GiftPack", "daily"), ("6004_1", "Holiday2GiftPack", "daily")):
        group = sorted((row for row in demand.typed("ShopData", kind) if cycle in (None, row.LimitCycle)), key=lambda row: row.Array)
        is_first = group and group[0].ID == key and [row.ID for row in group if not row.Price] == [key]
        demand.expect(is_first, "ShopData", f"a tutorial takes {key}: it must be the first {kind}, and the only free one")

    demand.holds("ShopData.Reward", lambda row: sum(key.startswith("Hero_") for key in row.Reward) <= 1, "may hold one hero at most")
    demand.holds("ShopData.Discount", lambda row: row.Discount > 0 and row.Discount_1st > 0 and not row.Display,
                 "a gem bundle needs both discounts and no Display", when=lambda row: row.Type == "Gem")
    demand.holds("ShopData.BuyLimit", lambda row: row.BuyLimit > 0, "a free pack needs a limit", when=lambda row: not row.Price)
    demand.each("ShopData.AutoDisplay", row_of("StageData", str), when=lambda row: row.AutoDisplay)
    demand.each("ShopData.LimitCycle", one_of(["daily"]), when=lambda row: row.Type == "ExplorationGift")
    demand.each("ShopData.Discount_UI", text_key("Image_ShopUI_{}"))
    demand.each("ShopData.Discount_UI", picture("Icon/PictureText/EN/ShopUI_{}"), when=lambda row: row.Discount_UI)
    demand.each("ShopData.ID", text_key("Shop_Info_{}"))
    tiers = Counter(row.Type.split("_")[1] for row in demand.where("ShopData", lambda row: row.Type.startswith("LimitTimeGiftPack_")))
    demand.expect(tiers and min(tiers.values()) >= 2, "ShopData", "every tier of LimitTimeGiftPack needs two packs")


def stores(demand):
    demand.rows("StoreData", "4001_1 5001_1 6001_1 7001_1")
    demand.holds("StoreData.FreeLimit", lambda row: len(row.FreeLimit) == 3, "needs three entries")
    demand.each("StoreData.Expend", matches(r"\w+_[1-9]\d*"))
    keys = [row.ID for row in demand.content.rows("StoreData")]
    demand.holds("StoreData.ID", lambda row: next(key for key in keys if row.ID in key) == row.ID, "is part of an earlier row's id")


def funds(demand):
    for fund in ("", "Adventure", "Endless", *HOLIDAYS):
        table = f"{fund}FundData"
        form = r"()(\d+)" if fund in HOLIDAYS else r"([A-Za-z]+_)(\d+)"
        steps = [re.fullmatch(form, row.ID) for row in demand.content.rows(table)]
        demand.expect(steps and all(steps) and rises([int(step[2]) for step in steps]), table, f"needs rising ids of the form {form}")
        demand.holds(f"{table}.FundBonus", lambda row: row.FundBonus and row.VipBonus2 and row.VipBonus3, "every lane needs a reward")


def chest_track(demand, pattern, count=None):
    chests = demand.named("TaskData", pattern)
    in_order = [row.Target for row in chests] == [[place] for place in range(1, len(chests) + 1)] and rises([row.Ap for row in chests])
    demand.expect(chests and in_order, "TaskData", f"{pattern} needs Target 1, 2, 3 ... and rising Ap")
    demand.expect(count in (None, len(chests)), "TaskData", f"{pattern} needs {count} chests")
    return chests


def reachable(demand, chests, points):
    demand.expect(not chests or points >= chests[-1].Ap, "TaskData", f"the tasks give too few points for {chests and chests[-1].ID}")


def tasks(demand):
    demand.holds("TaskData.Target", lambda row: row.Target and row.Target[0] > 0 and rises(row.Target), "needs rising targets above 0")
    demand.holds("TaskData.Diamond", lambda row: len(row.Diamond) == len(row.Target), "must be as long as Target",
                 when=lambda row: row.Diamond or row.Type == "Achievement")
    demand.each("TaskData.ToTarget", one_of([*SCREENS, *vocabulary("JumpUIType"), *vocabulary("GoTargetUIType")]))
    demand.each("TaskData.ChestReward", NOT_RANDOM, when=lambda row: re.match("Holiday|Theme|LimitTimeSprint|MonsterBook", row.ID))
    demand.rows("TaskData", ["FirstVIP", "FirstSVIP", *(f"SignIn{day}" for day in range(1, 8))])

    for kind in ("Daily", "Weekly"):
        chests = chest_track(demand, rf"{kind}Chest\d+")
        demand.expect(not chests or chests[-1].Ap == 100, "TaskData", f"the {kind} bar ends at 100 points")
        reachable(demand, chests, sum(row.Ap for row in demand.typed("TaskData", kind)))
    sign_in = chest_track(demand, r"SignInChest\d+")
    demand.expect(len(sign_in) % 5 == 0 and all(row.Ap == 2 * row.Target[0] for row in sign_in), "TaskData",
                  "sign-in chests come in fives, two days apart")
    demand.expect(len(demand.typed("TaskData", "DailyLevel")) == 3, "TaskData", "needs one DailyLevel task for each difficulty")
    for turn in {row.ID.rpartition("_")[2] for row in demand.named("TaskData", "DailyLevelChest.*")} | {"1"}:
        chest_track(demand, rf"DailyLevelChest\d+_{turn}", count=3)
    for theme in {row.ID.split("_")[1] for row in demand.named("TaskData", "ThemeChallengeTask_.*")} | {"1"}:
        rewards = [key for row in demand.typed("TaskData", f"ThemeChallenge_{theme}") for key in row.ChestReward]
        points = sum(int(key.rpartition("_")[2]) for key in rewards if first_part(key) == "ThemeChallengeTaskAp")
        reachable(demand, chest_track(demand, rf"ThemeChallengeChest_{theme}_\d+", count=3), points)


def album(demand):
    themes = demand.typed("StickerData", "Theme")
    tabs = [theme.BelongsTo for theme in themes]
    demand.expect(themes and tabs == sorted(tabs) and set(tabs) <= {"Hero", "King"}, "StickerData", "needs Hero themes, then King themes")
    for theme in themes:
        series = {row.ID for row in demand.where("StickerData", lambda row: row.BelongsTo == theme.ID)}
        stars = {row.Star for row in demand.where("StickerData", lambda row: row.BelongsTo in series)}
        demand.expect(theme.Rogue and stars == {1, 2, 3}, "StickerData", f"{theme.ID} needs a Rogue row and stickers of 1, 2 and 3 stars")
    demand.each("StickerData.ID", matches(r"[^_]+"))
    demand.each("StickerData.Conversion", matches(r"Coin_\d+"))
    demand.each("StickerData.ID", picture("Icon/Sticker/{}"), when=lambda row: row.Type == "Sticker")
    demand.each("StickerData.ID", picture("Icon/Sticker/{}00"), when=lambda row: row.Type == "Series")
    demand.rows("LotteryData", [f"StickerPack_{kind}" for kind in ("0", "1", "2", "3", "0_1", "0_2", "0_3")])


def profile(demand):
    demand.rows("HeadData", "Head10002 Head11002 HeadFrame20000 HeadFrame20001")
    demand.each("HeroData.ID", row_of("HeadData", "Head{}".format), when=lambda row: row.isHero or row.Type == "King")
    demand.each("HeadData.Icon", picture("Icon/{row.Type}/{}"))
    demand.each("AwardCodeData.Reward", NOT_RANDOM)
    names = {row.Name for row in demand.content.rows("RankNameData")}
    taken = {"你", *demand.content.texts.get("DifficultyUI_011", {}).values()}
    demand.expect(len(names) >= 100 and not names & taken, "RankNameData", "needs 100 different names, none of them the player's")
    for row in demand.content.rows("RankIconData"):
        demand.context.require_picture("Icon/Unit/" + row.Icon.replace("_", "/Head"), row.file, row.key, "RankIconData.Icon")


def holiday_draw(demand, holiday):
    prizes = demand.named("LotteryData", f"{holiday}Lottery")
    grand = [row for row in prizes if row.Limit]
    others = [row.Weight for row in prizes if not row.Limit]
    is_sound = len(grand) == 1 and grand[0].Limit == "100" and grand[0].Bonus.startswith("King_") and grand[0].Weight < min(others, default=0)
    demand.expect(is_sound, "LotteryData", f"{holiday} needs one grand prize: a king with Limit 100 and the lowest weight")
    count = 5 if holiday == HOLIDAYS[0] else 16
    demand.expect(len(prizes) == count, "LotteryData", f"{holiday} has room for exactly {count} prizes")
    demand.expect(any(row.Bonus == f"{holiday}Currency3" for row in prizes), "LotteryData", f"the tutorial of {holiday} draws a duel ticket")
    demand.each("LotteryData.Bonus", NOT_RANDOM, when=lambda row: row in prizes)
    total = sum(row.Weight for row in prizes)
    in_line = total > 0 and all(row.Probability and abs(row.Probability[0] - row.Weight / total) < 0.0005 for row in prizes)
    demand.expect(in_line, "LotteryData", f"the first odds of {holiday}Lottery must be each prize's share of the weights")
    if holiday == HOLIDAYS[0]:
        kinds = sorted(first_part(row.Bonus) for row in prizes)
        wheel = sorted(["King", "KingSplinter", "Kingfragment", f"{holiday}Currency2", f"{holiday}Currency3"])
        demand.expect(kinds == wheel, "LotteryData", f"the wheel of {holiday} has a card for each of {', '.join(wheel)}")
    else:
        demand.expect(all(1 <= row.RareC <= 5 for row in prizes), "LotteryData", f"every slot of {holiday}'s board needs a RareC of 1 to 5")
    chest_track(demand, rf"{holiday}LotteryMilestone\d+")


def holiday_tasks(demand, holiday):
    rows = demand.typed("TaskData", holiday)
    days = {int(match[1]) for row in rows if (match := re.fullmatch(rf"{holiday}DailyTask_(\d+)_\d+", row.ID))}
    demand.expect(days and days == set(range(1, len(days) + 1)), "TaskData", f"the days of {holiday} must run from 1 without gaps")
    reachable(demand, chest_track(demand, rf"{holiday}DailyChest\d+", count=5), sum(row.Ap for row in rows))
    sign_in = demand.typed("TaskData", f"{holiday}SignIn")
    pays_a_draw = sign_in and any(first_part(key) == f"{holiday}Currency1" for key in sign_in[0].ChestReward)
    demand.expect(len(sign_in) == 7 and pays_a_draw, "TaskData", f"{holiday} needs seven sign-in days, the first with a draw")
