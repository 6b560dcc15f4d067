// The exploration: on each floor the player chooses a big prize and digs for it, a pickaxe a cell. Finding it opens the
// next floor.
#pragma once

#include <optional>

#include "playerdata/events/cycle/ExplorationState.h"
#include "playerdata/save/UserItemData.h"

namespace UserCycleActivityData_Utility {

/// From 1.
int GetExplorationCurrentFloorIndex();
bool IsExplorationAtLastFloor();
/// Empty before the floor's first dig.
std::vector<ExplorationGridCellData> GetExplorationGridCellDataList();
bool HasExplorationDigStartedCurrentFloor();
bool HasExplorationBigPrizeDugCurrentFloor();
bool IsExplorationAllRewardClaimed();

std::vector<std::string> GetExplorationBigPrizeOptionList();
std::string GetExplorationSelectedBigPrize();
bool CanChangeExplorationBigPrize();
bool TrySetExplorationBigPrize(std::string_view rewardKey);
/// Also while the event is closed.
bool ForceSetExplorationBigPrize(std::string_view rewardKey);

struct ExplorationDig {
  /// Copies of what was granted.
  ItemList rewardList;
  bool isBigPrize = false;
  bool isEmpty = true;
  bool hasNextFloorEntry = false;
};
/// Spends a pickaxe and grants the find at once. Nothing if that cell cannot be dug now.
std::optional<ExplorationDig> TryDigExplorationCell(int cellIndex);
bool TryEnterExplorationNextFloor();

/// The finds that the screen shows as waiting to be picked up.
bool IsExplorationCellPendingClaim(int floor, int cellIndex);
std::vector<std::string> GetExplorationPendingClaimCellKeyList();
void MarkExplorationCellPendingClaim(int floor, int cellIndex);
void ClearExplorationCellPendingClaimByFloor(int floor);

}  // namespace UserCycleActivityData_Utility
