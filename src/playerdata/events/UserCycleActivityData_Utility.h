// The player's data of the four rotating events.
#pragma once

#include <string_view>

namespace UserCycleActivityData_Utility {

bool GetCycleActivityOpenState(std::string_view activityType);
int GetCycleActivityTurnNumber(std::string_view activityType);
float GetCycleActivityGiftBagCumRecharge();
bool ShouldKeepLimitTimeSprintEntry();
/// The theme of the current theme challenge; 0 before one is chosen.
int GetThemeChallengeThemeIndex();

}  // namespace UserCycleActivityData_Utility
