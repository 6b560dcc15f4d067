// What the save knows of the exploration.
#pragma once

#include "engine/core/Json.h"

struct ExplorationGridCellData {
  /// Row by row.
  int index = 0;
  /// A reward key, the big-prize token, or empty.
  std::string reward;
  bool dug = false;

  JSON_FIELDS(index, reward, dug)
};

struct ExplorationPersistData {
  /// The turn that the floor belongs to; 0 between turns.
  int turn = 0;
  int currentFloor = 0;
  std::string selectedBigPrize;
  /// Empty until the floor's first dig.
  std::vector<ExplorationGridCellData> gridCells;
  /// The time from which the next pickaxe is counted.
  int64_t pickaxeRecoverTick = 0;
  int compensatedTurn = 0;
  std::vector<std::string> recycleRewardJsonList;
  /// "floor_cell" of the finds that the screen still shows as lying there. They are granted already.
  std::vector<std::string> pendingClaimCellKeyList;

  void BeginFloor(int floor);

  JSON_FIELDS(turn, currentFloor, selectedBigPrize, gridCells, pickaxeRecoverTick, compensatedTurn,
              recycleRewardJsonList, pendingClaimCellKeyList)
};

namespace UserCycleActivityData_Utility {

/// A copy: do not write it back after calling anything else that changes the state.
ExplorationPersistData GetExplorationPersistData();
void SaveExplorationPersistData(const ExplorationPersistData& state);
void EditExplorationPersistData(const std::function<void(ExplorationPersistData&)>& change);
/// Begins an open turn on its first use: the first floor, and a full set of pickaxes.
void EnsureExplorationTurnState();
void ClearExplorationData();

}  // namespace UserCycleActivityData_Utility
