// The red dots of a holiday's eight buttons: "Draw", "SignIn", "Fun", "Task", "SurpassGiftBag", "GiftBag", "Store" and
// "Risk" (the duel).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace UserTimeActivityData_Utility {

struct TimeActivityRedDot {
  /// The button has something to do.
  bool isShown = false;
  /// And it calls for attention: some buttons stop doing so for the day once they are pressed.
  bool pulses = false;

  bool operator==(const TimeActivityRedDot&) const = default;
};

OrderedMap<std::string, TimeActivityRedDot> GetTimeActivityCoverBtnAll(std::string_view activityType);
/// The dot of the lobby's holiday button: that of the first button which has one.
TimeActivityRedDot GetTimeActivityCoverBtn(std::string_view activityType);
/// The name's letter case does not matter.
TimeActivityRedDot GetTimeActivityCoverBtnByType(std::string_view activityType, std::string_view type);

/// Whether there is something to claim or to afford, whatever the period.
bool TimeActivityDrawUIRedPoint(std::string_view activityType);
inline bool GetTimeActivityDrawRed(std::string_view activityType) { return TimeActivityDrawUIRedPoint(activityType); }
bool GetTimeActivitySignInRed(std::string_view activityType);
bool GetTimeActivityFunRed(std::string_view activityType);
bool GetTimeActivityTaskRed(std::string_view activityType);
bool GetTimeActivitySurpassGiftBagRed(std::string_view activityType);
bool GetTimeActivityGiftBagRed(std::string_view activityType);
bool GetTimeActivityStoreRed(std::string_view activityType);
bool GetTimeActivityRiskRed(std::string_view activityType);

std::string GetTimeActivityRedKey(std::string_view activityType, std::string_view suffix);
/// The setters note a press; the getters are true until the button is pressed that day.
void SetTimeActivitySurpassGiftBagClickRed(std::string_view activityType);
void SetTimeActivityGiftBagClickRed(std::string_view activityType);
void SetTimeActivityStoreClickRed(std::string_view activityType);
void SetTimeActivityRiskClickRed(std::string_view activityType);
bool GetTimeActivitySurpassGiftBagClickRed(std::string_view activityType);
bool GetTimeActivityGiftBagClickRed(std::string_view activityType);
bool GetTimeActivityStoreClickRed(std::string_view activityType);
bool GetTimeActivityRiskClickRed(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
