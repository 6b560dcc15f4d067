// Progress through the campaign. A difficulty is 0 to 2, or -1 for the chosen one.
#pragma once

#include <string>
#include <string_view>

namespace UserStageData_Utility {

void SetChooseStage(std::string_view stageId);

bool IsUnlock(std::string_view stageId, int difficulty);
bool IsMainLevelPass(int difficulty);
void SetChooseDegree(int difficulty);
int GetNowLevelCoinByLevelId();
void SetShowMainLevelPassTip(bool show);
/// How many sets of daily difficulty chests have been claimed.
int GetDifficultyTaskGetNumber();

/// The stage that the player is on in the chosen difficulty.
std::string GetChooseStage();
int GetChooseDegree();

}  // namespace UserStageData_Utility
