// What the lobby has yet to tell the player about the campaign: new maps, new difficulties, and its end.
#pragma once

#include <string_view>

namespace UserStageData_Utility {

/// The tip that all stages are open.
bool isShowMainLevelPassTip();
void SetShowMainLevelPassTip(bool show);

/// After a win: has the lobby announce the selected stage's scene, if it is new.
void TryWillShowNewMapUI();
/// True until that map's pop-up has been shown.
bool GetMapPopUp(std::string_view mapLevel);
void SetMapPopUp(std::string_view mapLevel);

// Degree 2 is elite here and 3 nightmare. Their dots are lit until they have been seen.
bool GetlevelDegree2Red();
bool GetlevelDegree3Red();
void SetlevelDegree2Red();
void SetlevelDegree3Red();

/// Queues a difficulty's unlock animation if that normal stage is the one that opens it.
void MarkDifficultyUnlockAnimPendingByStageId(std::string_view stageId);
bool GetlevelDegree2UnlockAnimPending();
bool GetlevelDegree3UnlockAnimPending();
void ConsumelevelDegree2UnlockAnimPending();
void ConsumelevelDegree3UnlockAnimPending();

}  // namespace UserStageData_Utility
