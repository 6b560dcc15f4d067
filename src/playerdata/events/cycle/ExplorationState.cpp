/*
 * Keeps the exploration's progress in one stored document, and begins or wipes it as turns change.
 * EnsureExplorationTurnState compares the stored turn with the schedule's turn and starts over
 * when they differ. ClearExplorationData stores turn 0, so the next open turn counts as new.
 */
#include "playerdata/events/cycle/ExplorationState.h"

#include "config/vocabulary/UserItemType.h"
#include "kernel/MyTime.h"
#include "playerdata/events/EventRecords.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/Pickaxes.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/SubDocument.h"

// Resets only what belongs to a floor. The turn, the recovery clock and the parked rewards are
// left to the callers.
void ExplorationPersistData::BeginFloor(int floor) {
  currentFloor = floor;
  selectedBigPrize.clear();
  gridCells.clear();
  pendingClaimCellKeyList.clear();
}

namespace UserCycleActivityData_Utility {

ExplorationPersistData GetExplorationPersistData() {
  return ReadSubDocument<ExplorationPersistData>(KvKeys::Exploration::State);
}
void SaveExplorationPersistData(const ExplorationPersistData& state) {
  WriteSubDocument(KvKeys::Exploration::State, state);
}
void EditExplorationPersistData(const std::function<void(ExplorationPersistData&)>& change) {
  EditSubDocument<ExplorationPersistData>(KvKeys::Exploration::State, change);
}

void EnsureExplorationTurnState() {
  // Pickaxes handed out after the close would be bought back a second time when the next turn begins.
  if (!GetCycleActivityOpenState(CycleActivityType::ExplorationOpen)) return;

  const int turn = GetCycleActivityTurnNumber(CycleActivityType::ExplorationOpen);
  ExplorationPersistData state = GetExplorationPersistData();
  if (state.turn != turn) {
    state.turn = turn;
    state.BeginFloor(1);
    state.pickaxeRecoverTick = MyTime::SystemTime();
    // The mark of the settled turn is kept for as long as its buy-back waits to be claimed.
    if (state.recycleRewardJsonList.empty()) state.compensatedTurn = 0;
    SaveExplorationPersistData(state);
    // Leftovers go before the refill below, which only tops up: with a cap of 5, someone holding 8
    // would otherwise keep all 8.
    EventRecords::RemoveAll(UserItemType::Pickaxe);
  }

  // The refill can run on each call until a prize is chosen. Digging needs a chosen prize, so
  // spent pickaxes are not refilled here.
  const bool isUntouched = state.currentFloor <= 1 && state.selectedBigPrize.empty() && state.gridCells.empty();
  if (isUntouched)
    GrantPickaxes(GetExplorationPickaxeCap() - UserItemData_Utility::GetItemCount(UserItemType::Pickaxe));
}

void ClearExplorationData() {
  EditExplorationPersistData([](ExplorationPersistData& state) {
    state.turn = 0;
    state.BeginFloor(0);
    state.pickaxeRecoverTick = 0;
  });
  EventRecords::RemoveAll(UserItemType::Pickaxe);
}

}  // namespace UserCycleActivityData_Utility
