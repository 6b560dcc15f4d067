// What stages pay: for the first win, for a good try, and in the chests along the way.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

struct StageRewardData;

namespace UserStageData_Utility {

/// New records, for the caller to grant. Ask before UnlockAndSetNextStage: afterwards the win is no longer the first.
ItemList GetFirstPassRewards(std::string_view stageId);
/// One drawn consolation, if the player got far enough.
ItemList GetFailedRewards(std::string_view stageId, int reachedWave, int waveCount);

/// The chests that can be had, in order. The last three rows of each difficulty only pad the table.
std::vector<Ptr<const StageRewardData>> GetCoverChests(int difficulty);
/// Whether the player has got as far as that chest. -1 is the chosen difficulty.
bool IsCoverRewardOK(std::string_view chestId, int difficulty = -1);
/// The next chest to claim in the chosen difficulty, which is also the number claimed.
int GetNowCoverBoxIndex();
void SetNowCoverBoxIndex(int index);
/// Whether the next chest can be claimed. False when no boxes are shown.
bool GetBoxRed(int difficulty, int boxCount);

/// For development: wins the newest stage, ends the first tutorials and takes every reward.
void QuickPass();

}  // namespace UserStageData_Utility
