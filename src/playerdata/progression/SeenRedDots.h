// Red dots that go out once the player has looked, although their cause remains.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UserDailyBuffData_Utility {

/// What the heroes could do now, each as "id:LevelUp" or "id:StarUp".
std::vector<std::string> BuildHeroLevelUpOrStarUpList();
/// Whether any of that is new since it was last marked as seen.
bool GetIsShowHeroLevelUpOrStarUpRedPos();
void SetHeroLevelUpOrStarUpRedPos();
inline void SetGetRewardHeroLevelUpOrStarUpRedPos() { SetHeroLevelUpOrStarUpRedPos(); }

/// The buttons that were pressed today.
bool GetRedPosClick(std::string_view positionKey);
void SetRedPosClick(std::string_view positionKey);
void SetClearRedPosClick();

}  // namespace UserDailyBuffData_Utility
