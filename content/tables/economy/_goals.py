"""What tasks can count: the tracking ids that the game raises, their wording and where the Go button leads."""

from typing import NamedTuple


class Goal(NamedTuple):
    text: str
    go_to: str = "Jump_Cover"
    met_when: str = ""  # The campaign whose end leaves nothing more to count.


GOALS = {
    "Login": Goal("Log in"),
    "LoginByDay": Goal("Log in on [F1] day(s)"),
    "PlayChapter": Goal("Fight [F1] battle(s)"),
    "PassChapter": Goal("Clear Normal stage [F1]", "Jump_Cover_Ordinar"),
    "PassElite": Goal("Clear [F1] Elite stage(s)", "Jump_Cover_Elite", "EliOver"),
    "PassNightmare": Goal("Clear [F1] Nightmare stage(s)", "Jump_Cover_DreamNightmare", "NightOver"),
    "CompleteCommon": Goal("Win [F1] Normal battle(s)", "Jump_Cover_Ordinar", "NormOver"),
    "CompleteElite": Goal("Win [F1] Elite battle(s)", "Jump_Cover_Elite", "EliOver"),
    "CompleteNightmare": Goal("Win [F1] Nightmare battle(s)", "Jump_Cover_DreamNightmare", "NightOver"),
    "GetLevelBox": Goal("Open [F1] stage chest(s)"),
    "ExertsStamina": Goal("Spend [F1] energy"),
    "PutFunGears": Goal("Place [F1] function gears"),
    "SyntheticGears2X": Goal("Merge [F1] speed gears of tier 2"),
    "SyntheticGears4X": Goal("Merge [F1] speed gears of tier 3"),
    "SyntheticHero2S": Goal("Merge [F1] two-star hero gears"),
    "SyntheticHero3S": Goal("Merge [F1] three-star hero gears"),
    "SyntheticHero4S": Goal("Merge [F1] four-star hero gear(s)"),
    "AllKill": Goal("Defeat [F1] enemies"),
    "AllKillMelee": Goal("Defeat [F1] enemies with Melee heroes"),
    "AllKillRanged": Goal("Defeat [F1] enemies with Ranged heroes"),
    "AllProd": Goal("Turn out [F1] heroes"),
    "AllCrit": Goal("Land [F1] critical hits"),
    "AllCtr": Goal("Land [F1] counter hits"),
    "AnyKingHit": Goal("Land [F1] hits with your king"),
    "Horoscope": Goal("Make [F1] hero summon(s)", "Jump_Call_Hero"),
    "PumpedGears": Goal("Forge [F1] gear(s)", "Jump_Call_FunGen"),
    "GetHero": Goal("Collect hero cards [F1] times", "Jump_Call_Hero"),
    "LevelUpHero": Goal("Level up heroes [F1] time(s)", "HeroUI"),
    "RareUpHero": Goal("Promote heroes [F1] time(s)", "HeroUI"),
    "AnyKingLvUp": Goal("Spend [F1] Royal Seals", "Jump_KingUI"),
    "KingRareUp": Goal("Promote kings [F1] time(s)", "Jump_KingUI"),
    "PlayerLevelUp": Goal("Gain [F1] commander levels"),
    "UpCastleHP": Goal("Strengthen the wall [F1] time(s)", "HeroUI"),
    "UpCastleLevel": Goal("Raise the castle [F1] time(s)", "HeroUI"),
    "BuyStamina": Goal("Get energy from the shop [F1] time(s)", "BuyStamina"),
    "ActivationBuff": Goal("Activate [F1] boost(s)", "TimeLimitedBuffUI"),
    "WatchAD": Goal("Claim [F1] video reward(s)", "GetCoin"),
    "GetCoin": Goal("Earn [F1] coins"),
    "UseCoin": Goal("Spend [F1] coins", "HeroUI"),
    "UseGem": Goal("Spend [F1] gems", "ShopUI"),
    "PiggyCabbage": Goal("Spend $[F1] in the shop", "Jump_Shop_GiftBag"),
    "FirstVIP": Goal("Become a VIP", "VipUI"),
    "FirstSVIP": Goal("Become an SVIP", "VipUI"),
    "Holiday1Lottery": Goal("Light [F1] lantern(s)", "TimeActivityDrawUI"),
    "Holiday1PassAdventure": Goal("Fight [F1] festival duel(s)", "TimeActivityRiskUI"),
    "Holiday1UseFirecracker": Goal("Spend [F1] firecrackers", "TimeActivityShopUI"),
    "Holiday1BuyGiftPack": Goal("Buy the Lantern Bundle", "TimeActivityGiftBagUI"),
    "Holiday2Lottery": Goal("Spin the wheel [F1] time(s)", "TimeActivityDrawUI"),
    "Holiday2PassAdventure": Goal("Fight [F1] arena duel(s)", "TimeActivityRiskUI"),
    "Holiday2UseFirecracker": Goal("Spend [F1] laurels", "TimeActivityShopUI"),
    "Holiday2BuyGiftPack": Goal("Buy the Challenger Bundle", "TimeActivityGiftBagUI"),
}
