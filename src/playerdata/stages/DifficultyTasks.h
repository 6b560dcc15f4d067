// The daily task of each difficulty, and the sets of chests that they open.
#pragma once

namespace UserStageData_Utility {

/// A player who stands on a campaign's final stage has that difficulty's task done.
void TryAutoCompleteDailyLevelTaskByFinalStage();
/// Whether anything is left to do or to claim today.
bool GetDifficultyTaskRedShow();
/// How many sets of chests have been claimed.
int GetDifficultyTaskGetNumber();
/// Moves on to the next set, if all of this one is claimed.
void SetAddDifficultyTaskGetNumber();

}  // namespace UserStageData_Utility
