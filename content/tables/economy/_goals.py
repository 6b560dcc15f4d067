"""What tasks can count: the tracking ids that the game raises, their wording and where the Go button leads."""

from typing import NamedTuple


class Goal(NamedTuple):
    text: str
    go_to: str = "Jump_Cover"
    met_when: str = ""  # The campaign whose end leaves nothing more to count.


GOALS = {
    "Login": Goal("Log in"),
    "LoginByDay": Goal("Log in on [F1] {F1|one:day|other:days}"),
    "PlayChapter": Goal("Fight [F1] {F1|one:battle|other:battles}"),
    "PassChapter": Goal("Clear Normal stage [F1]", "Jump_Cover_Ordinar"),
    "PassElite": Goal("Clear [F1] Elite {F1|one:stage|other:stages}", "Jump_Cover_Elite", "EliOver"),
    "PassNightmare": Goal("Clear [F1] Nightmare {F1|one:stage|other:stages}", "Jump_Cover_DreamNightmare", "NightOver"),
    "CompleteCommon": Goal("Win [F1] Normal {F1|one:battle|other:battles}", "Jump_Cover_Ordinar", "NormOver"),
    "CompleteElite": Goal("Win [F1] Elite {F1|one:battle|other:battles}", "Jump_Cover_Elite", "EliOver"),
    "CompleteNightmare": Goal("Win [F1] Nightmare {F1|one:battle|other:battles}", "Jump_Cover_DreamNightmare", "NightOver"),
    "GetLevelBox": Goal("Open [F1] stage {F1|one:chest|other:chests}"),
    "ExertsStamina": Goal("Spend [F1] energy"),
    "PutFunGears": Goal("Place [F1] special {F1|one:gear|other:gears}"),
    "SyntheticGears2X": Goal("Merge [F1] speed {F1|one:gear|other:gears} of tier 2"),
    "SyntheticGears4X": Goal("Merge [F1] speed {F1|one:gear|other:gears} of tier 3"),
    "SyntheticHero2S": Goal("Merge [F1] two-star hero {F1|one:gear|other:gears}"),
    "SyntheticHero3S": Goal("Merge [F1] three-star hero {F1|one:gear|other:gears}"),
    "SyntheticHero4S": Goal("Merge [F1] four-star hero {F1|one:gear|other:gears}"),
    "AllKill": Goal("Defeat [F1] {F1|one:enemy|other:enemies}"),
    "AllKillMelee": Goal("Defeat [F1] {F1|one:enemy|other:enemies} with Melee heroes"),
    "AllKillRanged": Goal("Defeat [F1] {F1|one:enemy|other:enemies} with Ranged heroes"),
    "AllProd": Goal("Turn out [F1] {F1|one:hero|other:heroes}"),
    "AllCrit": Goal("Land [F1] critical {F1|one:hit|other:hits}"),
    "AllCtr": Goal("Land [F1] counter {F1|one:hit|other:hits}"),
    "AnyKingHit": Goal("Land [F1] {F1|one:hit|other:hits} with your king"),
    "Horoscope": Goal("Make [F1] hero {F1|one:summon|other:summons}", "Jump_Call_Hero"),
    "PumpedGears": Goal("Forge [F1] {F1|one:gear|other:gears}", "Jump_Call_FunGen"),
    "GetHero": Goal("Collect hero cards {F1|one:once|other:[F1] times}", "Jump_Call_Hero"),
    "LevelUpHero": Goal("Level up heroes {F1|one:once|other:[F1] times}", "HeroUI"),
    "RareUpHero": Goal("Promote heroes {F1|one:once|other:[F1] times}", "HeroUI"),
    "AnyKingLvUp": Goal("Spend [F1] Royal {F1|one:Seal|other:Seals}", "Jump_KingUI"),
    "KingRareUp": Goal("Promote kings {F1|one:once|other:[F1] times}", "Jump_KingUI"),
    "PlayerLevelUp": Goal("Gain [F1] commander {F1|one:level|other:levels}"),
    "UpCastleHP": Goal("Strengthen the wall {F1|one:once|other:[F1] times}", "HeroUI"),
    "UpCastleLevel": Goal("Raise the castle {F1|one:once|other:[F1] times}", "HeroUI"),
    "BuyStamina": Goal("Get energy from the Store {F1|one:once|other:[F1] times}", "BuyStamina"),
    "ActivationBuff": Goal("Activate [F1] {F1|one:boost|other:boosts}", "TimeLimitedBuffUI"),
    "WatchAD": Goal("Claim [F1] video {F1|one:reward|other:rewards}", "GetCoin"),
    "GetCoin": Goal("Earn [F1] coins"),
    "UseCoin": Goal("Spend [F1] coins", "HeroUI"),
    "UseGem": Goal("Spend [F1] gems", "ShopUI"),
    "PiggyCabbage": Goal("Spend $[F1] in the shop", "Jump_Shop_GiftBag"),
    "FirstVIP": Goal("Become a VIP", "VipUI"),
    "FirstSVIP": Goal("Become an SVIP", "VipUI"),
    "Holiday1Lottery": Goal("Light [F1] {F1|one:lantern|other:lanterns}", "TimeActivityDrawUI"),
    "Holiday1PassAdventure": Goal("Fight [F1] festival {F1|one:duel|other:duels}", "TimeActivityRiskUI"),
    "Holiday1UseFirecracker": Goal("Spend [F1] {F1|one:firecracker|other:firecrackers}", "TimeActivityShopUI"),
    "Holiday1BuyGiftPack": Goal("Buy the Lantern Bundle", "TimeActivityGiftBagUI"),
    "Holiday2Lottery": Goal("Spin the wheel {F1|one:once|other:[F1] times}", "TimeActivityDrawUI"),
    "Holiday2PassAdventure": Goal("Fight [F1] arena {F1|one:duel|other:duels}", "TimeActivityRiskUI"),
    "Holiday2UseFirecracker": Goal("Spend [F1] {F1|one:laurel|other:laurels}", "TimeActivityShopUI"),
    "Holiday2BuyGiftPack": Goal("Buy the Challenger Bundle", "TimeActivityGiftBagUI"),
}
