#pragma once

/// Keys of the save's key/value records. Saves hold these words, so they never change.
namespace KVkeyType {
inline constexpr char DailyChestGet[] = "DailyChestGet";
inline constexpr char WeeklyChestGet[] = "WeeklyChestGet";
inline constexpr char Day7UnlockDay[] = "Day7UnlockDay";
inline constexpr char SignInChestGet[] = "SignInChestGet";
inline constexpr char Vip[] = "Vip";
inline constexpr char VipGet[] = "VipGet";
inline constexpr char SVip[] = "SVip";
inline constexpr char SVipGet[] = "SVipGet";
inline constexpr char PowerBuff[] = "PowerBuff";
inline constexpr char CoinsBuff[] = "CoinsBuff";
inline constexpr char HPBuff[] = "HPBuff";
inline constexpr char SpeedTime[] = "SpeedTime";
inline constexpr char FirstRecharge[] = "FirstRecharge";              ///< Older saves only.
inline constexpr char SpecialOfferPackage[] = "SpecialOfferPackage";  ///< Older saves only.
inline constexpr char DiamondStore[] = "DiamondStore";
inline constexpr char CoinStore[] = "CoinStore";
inline constexpr char Divination[] = "Divination";
inline constexpr char EnergyStore[] = "EnergyStore";
inline constexpr char NoAdCoupon[] = "NoAdCoupon";
inline constexpr char FunGear[] = "FunGear";
inline constexpr char SignCount[] = "SignCount";
inline constexpr char SpStore[] = "SpStore";
inline constexpr char CumRecharge[] = "CumRecharge";  ///< All money spent.
inline constexpr char DailyLevelChestGet[] = "DailyLevelChestGet";
inline constexpr char WatchAdTime[] = "WatchAdTime";
inline constexpr char Abtest1[] = "Abtest1";  ///< In the engine's key-value store, not in the save.
inline constexpr char EndlessBonus2[] = "EndlessBonus2";
inline constexpr char EndlessBonus3[] = "EndlessBonus3";
inline constexpr char EndlessBonus4[] = "EndlessBonus4";
inline constexpr char EndlessBonus5[] = "EndlessBonus5";
inline constexpr char RedPosClick[] = "RedPosClick";
inline constexpr char NewHeroID[] = "NewHeroID";
inline constexpr char register_time[] = "register_time";
inline constexpr char HeroSkinRedPoint[] = "HeroSkinRedPoint";
inline constexpr char Abtest2[] = "Abtest2";  ///< In the engine's key-value store, not in the save.
inline constexpr char Holiday1LotteryReset[] = "Holiday1LotteryReset";
inline constexpr char EnterAdventureReset[] = "EnterAdventureReset";
inline constexpr char KingFragmentComTime[] = "KingFragmentComTime";
inline constexpr char ActGemRecycle[] = "ActGemRecycle";  ///< 1 selects the second default avatar frame.
inline constexpr char CommonKingLottery100[] = "CommonKingLottery100";
inline constexpr char CommonKingLottery1000[] = "CommonKingLottery1000";
inline constexpr char cdKey[] = "cdKey";  ///< Gift codes already redeemed.
inline constexpr char Abtest3[] = "Abtest3";
inline constexpr char MonsterBookChestGet[] = "MonsterBookChestGet";
}  // namespace KVkeyType
