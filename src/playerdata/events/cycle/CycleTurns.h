// The current turn of a cycle event as the schedule stored it, and what happens when a turn ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/vocabulary/CycleActivityType.h"

namespace UserCycleActivityData_Utility {

/// 0 while the event is locked or has not begun.
int GetCycleActivityTurnNumber(std::string_view activityType);
bool GetCycleActivityOpenState(std::string_view activityType);
/// The seconds for which the turn stays open. Asking after a theme challenge has run out settles it.
int64_t GetCycleActivityCountDown(std::string_view activityType);

/// Park what was earned but not claimed. Settling a turn again pays nothing twice.
void HandleThemeChallengeClose(int turn = GetCycleActivityTurnNumber(CycleActivityType::ThemeChallenge));
void HandleExplorationClose(int turn = GetCycleActivityTurnNumber(CycleActivityType::ExplorationOpen));
void HandleLimitTimeSprintClose();
/// Wipes the turn's progress. Parked rewards stay, and so does the last theme or task, which the next turn avoids.
void ClearCycleActivityData(std::string_view activityType);

/// The tier of gift packs, fixed when their turn opens.
float GetCycleActivityGiftBagCumRecharge();
void SetCycleActivityGiftBagCumRecharge(float tier);

}  // namespace UserCycleActivityData_Utility
