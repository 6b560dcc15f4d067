"""What the tables' columns refer to, and the shape that the table code presumes of them."""

from tables.demands import Demands, first_part, matches, one_of, reward_key, row_of, text_key
from tables.schema import vocabulary

CELL = r"-?\d+_-?\d+"
PAID_LANES = "FundBonus VipBonus2 VipBonus3"
DUELS = ("HolidayLevelData", "Holiday2LevelData")


def check(context):
    demand = Demands(context)
    for part in (rewards, units, stages, lobby, names):
        part(demand)


def rewards(demand):
    demand.each("AwardCodeData.Reward", reward_key())
    demand.each("FundData.GemFundBonus GemVipBonus2 GemVipBonus3", reward_key())
    for fund in ("", "Adventure", "Endless", "Holiday1", "Holiday2"):
        demand.each(f"{fund}FundData.{PAID_LANES}", reward_key())
    for duel in DUELS:
        demand.each(f"{duel}.WaveAward PassReward", reward_key())
    demand.each("PlayerLevelData.ExItems", reward_key())
    demand.each("ShopData.Reward", reward_key())
    demand.each("StageData.DifficultyReward ProgressChest FailedReward PassReward", reward_key())
    demand.each("StageRewardData.PassReward", reward_key())
    demand.each("StickerData.Reward Conversion", reward_key())
    demand.each("StoreData.Reward Expend", reward_key())
    demand.each("TaskData.ChestReward", reward_key())
    demand.each("VIPData.Reward", reward_key())


def units(demand):
    demand.each("HeroData.Type", one_of("HeroType"))
    demand.each("HeroData.Skills", row_of("EnemySkillData"))
    demand.each("HeroData.Rogues", row_of("RogueData"))
    demand.each("HeroData.UseFormat", row_of("FormatTemplateData"))
    demand.each("HeroData.TotemPos", matches(CELL))
    demand.each("FormatTemplateData.Format", matches(CELL))
    demand.each("FunGearData.Type", one_of(["FunGear", "PreGear"]))
    demand.each("RogueData.Type", one_of([*vocabulary("RogueType"), "Sticker"]))
    demand.each("SkillTreeData.NeedUnlockIDs", row_of("SkillTreeData"))
    demand.never_falls("RogueLevelData.NeedExp")


def stages(demand):
    demand.each("StageData.ID", matches(r"[1239]\d{4}"))
    demand.each("StageData.PowerGearPos FunGearPos", matches(CELL))
    demand.same_length("StageData.FunGear FunGearPos")
    demand.same_length("StageData.DifficultyReward DifficultyRewardWeight")
    demand.same_length("StageData.FailedReward FailedRewardWeight")
    demand.each("StageRewardData.ID", row_of("StageData", first_part))
    demand.each("LevelEvoData.ID", row_of("StageData", lambda wave: wave[:-3]))
    demand.each("EndlessLevelData.ID", matches(r"1\d{3}.*"))
    for waves in ("LevelEvoData", "EndlessLevelData", *DUELS):
        demand.each(f"{waves}.Group", row_of("HeroData", first_part))
    demand.each("LevelData.Group", row_of("EGroupData"))
    demand.same_length("LevelData.Group Interval")
    demand.each("EGroupData.Enemys", row_of("HeroData"))


def lobby(demand):
    demand.each("ItemData.ID Type", one_of("UserItemType"))
    demand.each("HeadData.Type", one_of(["Head", "HeadFrame"]))
    demand.holds("LotteryData.Amount2", lambda row: row.Amount2 >= row.Amount1, "is below Amount1")
    demand.each("MonsterBookData.HeroId", row_of("HeroData"))
    demand.each("MonsterBookData.StageID", row_of("StageData"))
    demand.never_falls("PlayerLevelData.NeedExp")
    demand.each("ShopData.LimitCycle", one_of("ShopRefreshLimitCycle"))
    demand.each("StickerData.Type", one_of(["Theme", "Series", "Sticker"]))
    demand.each("StickerData.BelongsTo", row_of("StickerData"), when=lambda row: row.Type != "Theme")
    demand.each("StickerData.Rogue", row_of("RogueData"))
    demand.each("TaskData.TaskTrackingID", row_of("TaskTrackingIDData"))
    demand.each("VIPData.Perquisite2", row_of("StoreData", lambda value: value.removeprefix("Store_")))


def names(demand):
    demand.each("CastleSkinData.ID", text_key("CastleSkin_Name_{}"))
    demand.each("FunGearData.ID", text_key("FunGear_name_{}"))
    demand.each("HeroData.ID", text_key("Hero_name_{}"), when=lambda row: row.isHero or row.Type == "King")
    demand.each("ItemData.ID", text_key("Item_name_{}"))
    demand.each("MonsterBookData.ID", text_key("MonsterBook_Name_{}"))
    demand.each("StickerData.ID", text_key("Strick_Name_{}"))
