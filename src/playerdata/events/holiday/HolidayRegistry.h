// The holiday events, and the items, tables and screens of each. An event is named by its activity type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct GameRuleData;

namespace TimeActivityType {
inline constexpr char Holiday1[] = "Holiday1OpenRule";
inline constexpr char Holiday2[] = "Holiday2OpenRule";
}  // namespace TimeActivityType

struct HolidayActivityResourceConfig {
  /// Keys of game rules.
  std::string AdventureRuleKey, AdventureConditionKey, FundRuleKey, ItemExchangeKey;
  /// Item types: what draws, the store and duels cost; the points of the tasks and of the pass.
  std::string Currency1Type, Currency2Type, Currency3Type, TaskApType, PassPtsType;
  /// The types and id prefixes of task rows.
  std::string SignInTaskType, TaskType, TaskIdPrefix, TaskChestPrefix, LotteryMilestonePrefix;
  std::string GiftPackShopType, StoreType, LotteryType, LotteryRuleKey;
};

struct TimeActivityConfig {
  std::string ActivityType;
  /// The key of its game rule.
  std::string TableKey;
  /// Runs once when its screens close for good.
  void (*OnUIClose)(std::string_view type) = nullptr;
  HolidayActivityResourceConfig ResourceConfig;
  /// The generation of its screens: "One" or "Two".
  std::string MainUIType;
};

namespace UserActivity_Utility {

/// In the order in which the first open event is looked for.
std::vector<std::string> GetAllTimeActivityTypes();
/// These three are null for an unknown event.
Ptr<const TimeActivityConfig> GetTimeActivityConfig(std::string_view type);
Ptr<const HolidayActivityResourceConfig> GetHolidayActivityResourceConfig(std::string_view type);
Ptr<const GameRuleData> GetTimeActivityRuleData(std::string_view type);
std::string GetTimeActivityTableName(std::string_view type);
/// The event that sells packs of a shop type like "Holiday2GiftPack_3"; empty if none does.
std::string GetTimeActivityTypeByGiftPackShopType(std::string_view shopType);

/// All names are empty for an unknown event.
const HolidayActivityResourceConfig& ResourcesOf(std::string_view type);

inline std::string GetTimeActivityAdventureRuleKey(std::string_view type) { return ResourcesOf(type).AdventureRuleKey; }
inline std::string GetTimeActivityAdventureConditionKey(std::string_view type) {
  return ResourcesOf(type).AdventureConditionKey;
}
inline std::string GetTimeActivityFundRuleKey(std::string_view type) { return ResourcesOf(type).FundRuleKey; }
inline std::string GetTimeActivityItemExchangeKey(std::string_view type) { return ResourcesOf(type).ItemExchangeKey; }
inline std::string GetTimeActivityCurrency1Type(std::string_view type) { return ResourcesOf(type).Currency1Type; }
inline std::string GetTimeActivityCurrency2Type(std::string_view type) { return ResourcesOf(type).Currency2Type; }
inline std::string GetTimeActivityCurrency3Type(std::string_view type) { return ResourcesOf(type).Currency3Type; }
inline std::string GetTimeActivityTaskApItemType(std::string_view type) { return ResourcesOf(type).TaskApType; }
inline std::string GetTimeActivityPassPtsItemType(std::string_view type) { return ResourcesOf(type).PassPtsType; }
inline std::string GetTimeActivitySignInTaskType(std::string_view type) { return ResourcesOf(type).SignInTaskType; }
inline std::string GetTimeActivityTaskType(std::string_view type) { return ResourcesOf(type).TaskType; }
inline std::string GetTimeActivityTaskIdPrefix(std::string_view type) { return ResourcesOf(type).TaskIdPrefix; }
inline std::string GetTimeActivityTaskChestPrefix(std::string_view type) { return ResourcesOf(type).TaskChestPrefix; }
inline std::string GetTimeActivityLotteryMilestonePrefix(std::string_view type) {
  return ResourcesOf(type).LotteryMilestonePrefix;
}
inline std::string GetTimeActivityGiftPackShopType(std::string_view type) { return ResourcesOf(type).GiftPackShopType; }
inline std::string GetTimeActivityStoreType(std::string_view type) { return ResourcesOf(type).StoreType; }
inline std::string GetTimeActivityLotteryType(std::string_view type) { return ResourcesOf(type).LotteryType; }
inline std::string GetTimeActivityLotteryRuleKey(std::string_view type) { return ResourcesOf(type).LotteryRuleKey; }
inline std::string GetTimeActivityLotteryTaskTrackingID(std::string_view type) {
  return ResourcesOf(type).LotteryRuleKey;
}
/// The events share one counter.
std::string GetTimeActivityLotteryResetCounterKey(std::string_view type);

std::string GetTimeActivityMainUIName(std::string_view type);
void ShowAndInitTimeActivityMainUI(std::string_view type);
/// The event's look: 1 for the second generation, else 0. An empty type means the preferred event.
int GetTimeActivityCoverBtnVisualIndex(std::string_view type);
std::string GetTimeActivityCoverBtnTitleKey(std::string_view type);
inline std::string GetTimeActivityDisplayTitleKey(std::string_view type) {
  return GetTimeActivityCoverBtnTitleKey(type);
}

}  // namespace UserActivity_Utility
