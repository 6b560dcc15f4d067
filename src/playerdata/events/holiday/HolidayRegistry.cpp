/*
 * Holds the list of holiday events and answers from it which items, rules and screens belong to
 * each. The names of an event are built from its stem when the list is first used, and lookups
 * then search the list by activity type. An unknown type ends in null, in a config of empty names
 * or in the first generation's look. The schedule walks the same list, so a new row also enters
 * the event there.
 */
#include "playerdata/events/holiday/HolidayRegistry.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "playerdata/events/holiday/HolidaySchedule.h"
#include "ui/screens/events/holiday/TimeActivityMainUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoMainUI.h"

namespace UserActivity_Utility {
namespace {

/// Most names follow from the event's stem; the duel, the price of pass points and the exchange rates are shared.
HolidayActivityResourceConfig CreateHolidayResourceConfig(const std::string& stem) {
  // The stem "Holiday2" gives "Holiday2Currency1" and "Holiday2DailyTask", but the shared
  // FundRuleKey stays "Holiday1Fund". Designated initializers must keep the order in which the
  // struct declares its fields.
  return {.AdventureRuleKey = "HolidayAdventure",
          .AdventureConditionKey = stem + "AdventureCondition",
          .FundRuleKey = "Holiday1Fund",
          .ItemExchangeKey = "Holiday1ItemExchange",
          .Currency1Type = stem + "Currency1",
          .Currency2Type = stem + "Currency2",
          .Currency3Type = stem + "Currency3",
          .TaskApType = stem + "TaskAp",
          .PassPtsType = stem + "PassPts",
          .SignInTaskType = stem + "SignIn",
          .TaskType = stem,
          .TaskIdPrefix = stem + "DailyTask",
          .TaskChestPrefix = stem + "DailyChest",
          .LotteryMilestonePrefix = stem + "LotteryMilestone",
          .GiftPackShopType = stem + "GiftPack",
          .StoreType = stem,
          .LotteryType = stem + "Lottery",
          .LotteryRuleKey = stem + "Lottery"};
}

const std::vector<TimeActivityConfig>& TimeActivityConfigs() {
  using namespace TimeActivityType;
  // Built on the first call and constant afterwards, so pointers into it stay valid for the rest
  // of the run.
  static const std::vector<TimeActivityConfig> configs = {
      {Holiday1, Holiday1, TimeActivityDataClear, CreateHolidayResourceConfig("Holiday1"), "One"},
      {Holiday2, Holiday2, TimeActivityDataClear, CreateHolidayResourceConfig("Holiday2"), "Two"},
  };
  return configs;
}

// An unknown event counts as first generation.
bool IsSecondGeneration(std::string_view type) {
  const Ptr<const TimeActivityConfig> config = GetTimeActivityConfig(type);
  return config && config->MainUIType == "Two";
}

}  // namespace

std::vector<std::string> GetAllTimeActivityTypes() {
  std::vector<std::string> types;
  for (const TimeActivityConfig& config : TimeActivityConfigs()) types.push_back(config.ActivityType);
  return types;
}

// The match is exact, letter case included. The result points into the list and is not the
// caller's to free.
Ptr<const TimeActivityConfig> GetTimeActivityConfig(std::string_view type) {
  for (const TimeActivityConfig& config : TimeActivityConfigs()) {
    if (config.ActivityType == type) return &config;
  }
  return nullptr;
}

Ptr<const HolidayActivityResourceConfig> GetHolidayActivityResourceConfig(std::string_view type) {
  const Ptr<const TimeActivityConfig> config = GetTimeActivityConfig(type);
  return config ? &config->ResourceConfig : nullptr;
}

const HolidayActivityResourceConfig& ResourcesOf(std::string_view type) {
  // Static because the function returns a reference, which must outlive the call.
  static const HolidayActivityResourceConfig none;
  const Ptr<const HolidayActivityResourceConfig> resources = GetHolidayActivityResourceConfig(type);
  return resources ? *resources : none;
}

// A type outside the list serves as its own key, so GetTimeActivityRuleData looks it up unchanged.
std::string GetTimeActivityTableName(std::string_view type) {
  const Ptr<const TimeActivityConfig> config = GetTimeActivityConfig(type);
  return config ? config->TableKey : std::string(type);
}

Ptr<const GameRuleData> GetTimeActivityRuleData(std::string_view type) {
  return type.empty() ? nullptr : GameRuleDataHandler::Instance().Get(GetTimeActivityTableName(type));
}

std::string GetTimeActivityTypeByGiftPackShopType(std::string_view shopType) {
  for (const TimeActivityConfig& config : TimeActivityConfigs()) {
    // The part before the underscore must equal the whole configured name, so a GiftPackShopType
    // must not contain an underscore itself.
    if (config.ResourceConfig.GiftPackShopType == BeforeFirst(shopType, '_')) return config.ActivityType;
  }
  return {};
}

std::string GetTimeActivityLotteryResetCounterKey(std::string_view) { return KVkeyType::Holiday1LotteryReset; }

// Has to choose by the same test as ShowAndInitTimeActivityMainUI, or the name would not be that
// of the screen that opens.
std::string GetTimeActivityMainUIName(std::string_view type) {
  return std::string(IsSecondGeneration(type) ? TimeActivityTwoMainUI::UIName : TimeActivityMainUI::UIName);
}

void ShowAndInitTimeActivityMainUI(std::string_view type) {
  if (type.empty()) return;
  if (IsSecondGeneration(type)) {
    ShowUI<TimeActivityTwoMainUI>()->Init(type);
  } else {
    ShowUI<TimeActivityMainUI>()->Init(type);
  }
}

int GetTimeActivityCoverBtnVisualIndex(std::string_view type) {
  // The default type is a temporary string, which lives until the whole expression is done, so the
  // view passed on stays valid during the call.
  return IsSecondGeneration(type.empty() ? GetPreferredOpenTimeActivityTypeOrDefault() : type) ? 1 : 0;
}

std::string GetTimeActivityCoverBtnTitleKey(std::string_view type) {
  return GetTimeActivityCoverBtnVisualIndex(type) == 1 ? "CoverUI_017_Abattoir" : "CoverUI_017";
}

}  // namespace UserActivity_Utility
