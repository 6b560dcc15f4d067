// When the holiday and cycle events are open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UserActivity_Utility {

std::string GetTimeActivityTaskApItemType(std::string_view activityType);

/// What the event's duel pays in.
std::string GetTimeActivityCurrency2Type(std::string_view activityType);
void InitTimeActivity();
/// Opens and closes the cycle events and the endless season.
void ActivityOpen();
std::vector<std::string> GetAllTimeActivityTypes();
bool IsTimeActivityUIOpen(std::string_view activityType);
/// The last second of the play period; 0 without a valid rule.
int64_t GetTimeActivityEndTime(std::string_view activityType);
/// What the ids of the event's task chests begin with; empty if it has none.
std::string GetTimeActivityTaskChestPrefix(std::string_view activityType);

std::string GetPreferredOpenTimeActivityTypeOrDefault();
/// The event's look: 1 for the second generation, else 0.
int GetTimeActivityCoverBtnVisualIndex(std::string_view activityType);

/// The key of the event's game rule.
std::string GetTimeActivityAdventureRuleKey(std::string_view activityType);
std::string GetTimeActivityTableName(std::string_view activityType);
bool IsTimeActivityUnlock(std::string_view activityType);
bool HasAnyTimeActivityUIOpen();

std::string GetTimeActivityTaskType(std::string_view activityType);
std::string GetTimeActivitySignInTaskType(std::string_view activityType);
std::string GetTimeActivityTaskIdPrefix(std::string_view activityType);
bool isTimeActivityTaskOpen(std::string_view activityType);
void ClearCycleActivtyUIUp();

/// Opens and closes the holiday events.
void TimeActivityOpenState();
/// Whether the play period is open. The screens stay open for longer.
bool IsTimeActivityOpen(std::string_view activityType);
int64_t GetTimeActivityUIEndTime(std::string_view activityType);
/// Empty when there is none.
std::string GetFirstOpenTimeActivityType();
std::string GetFirstOpenTimeActivityUIType();
std::string GetTimeActivityMainUIName(std::string_view activityType);
std::string GetTimeActivityCoverBtnTitleKey(std::string_view activityType);
std::string GetTimeActivityGiftPackShopType(std::string_view activityType);
void ShowAndInitTimeActivityMainUI(std::string_view activityType);

/// How many rounds of cycle-event pop-ups the lobby has shown today.
int GetCycleActivtyUIUpStage();
void SetCycleActivtyUIUpStage(int stage);

std::string GetTimeActivityTypeByGiftPackShopType(std::string_view shopType);
std::string GetTimeActivityItemExchangeKey(std::string_view activityType);
std::string GetTimeActivityCurrency1Type(std::string_view activityType);
std::string GetTimeActivityCurrency3Type(std::string_view activityType);

}  // namespace UserActivity_Utility
