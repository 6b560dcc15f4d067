#pragma once

/// The lobby's features, as the feature gates and the unlock announcements name them.
namespace FunName {
inline constexpr char FunGear[] = "FunGear";
inline constexpr char Shop[] = "Shop";
inline constexpr char Task[] = "Task";
inline constexpr char TimeLimitBuff[] = "TimeLimitBuff";
inline constexpr char Vip[] = "Vip";
inline constexpr char Fun[] = "Fun";  ///< The funds.
inline constexpr char FirstBuy[] = "FirstBuy";
inline constexpr char Hero[] = "Hero";
inline constexpr char SpStore[] = "SpStore";        ///< The special store.
inline constexpr char Divination[] = "Divination";  ///< The hero draw.
inline constexpr char Patrol[] = "Patrol";
inline constexpr char Ranked[] = "Ranked";
inline constexpr char Degree[] = "Degree";  ///< The choice of difficulty.
inline constexpr char PiggyBank[] = "PiggyBank";
inline constexpr char InGameSpeed[] = "InGameSpeed";
inline constexpr char EliteDegree[] = "EliteDegree";
inline constexpr char NightmareDegree[] = "NightmareDegree";
inline constexpr char EliteRanked[] = "EliteRanked";
inline constexpr char StageGift[] = "StageGift";
inline constexpr char EndLess[] = "EndLess";
inline constexpr char DailyBuff[] = "DailyBuff";
inline constexpr char RiskVip[] = "RiskVip";  ///< The adventure fund's button.
inline constexpr char King[] = "King";
inline constexpr char CycleGiftBag[] = "CycleGiftBag";
inline constexpr char CycleChallenger[] = "CycleChallenger";
inline constexpr char CycleSprint[] = "CycleSprint";
inline constexpr char EndFund[] = "EndFund";                ///< The endless fund.
inline constexpr char DivinationKing[] = "DivinationKing";  ///< The king draw.
inline constexpr char CycleExploration[] = "CycleExploration";
inline constexpr char Sticker[] = "Sticker";
inline constexpr char Archive[] = "Archive";  ///< The monster book.
}  // namespace FunName
