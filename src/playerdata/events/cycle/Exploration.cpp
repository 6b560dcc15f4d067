/*
 * Plays the exploration floor by floor: a prize is chosen, cells are dug until the prize turns up,
 * and then the next floor can be entered, which forgets the choice and the grid. Questions about
 * the floor go through StateOfThisTurn, which begins a new turn first if one is due. Changes go
 * through EditExplorationPersistData, so they apply to the state as it is stored at that moment
 * and not to an older copy.
 */
#include "playerdata/events/cycle/Exploration.h"

#include "engine/core/List.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/ExplorationRules.h"
#include "playerdata/events/cycle/Pickaxes.h"
#include "services/analytics/ActivityEvents.h"

namespace UserCycleActivityData_Utility {
namespace {

bool IsExplorationOpen() { return GetCycleActivityOpenState(CycleActivityType::ExplorationOpen); }
std::string CellKey(int floor, int cellIndex) { return fmt::format("{}_{}", floor, cellIndex); }

// The turn is begun before the state is read; the other way round, the first caller in a new turn
// would still get the floor of the last one.
ExplorationPersistData StateOfThisTurn() {
  EnsureExplorationTurnState();
  return GetExplorationPersistData();
}

void ReportDig(const ExplorationDig& dig) {
  const ExplorationPersistData state = GetExplorationPersistData();
  const std::string_view result = dig.isEmpty ? "Empty" : dig.isBigPrize ? "BigReward" : "NormalReward";
  // The dig is stored before it is reported, so the count includes the cell just dug: the first
  // dig of a floor reports 1.
  TrackSdkUtility::exploration_dig(
      state.currentFloor, std::ranges::count_if(state.gridCells, &ExplorationGridCellData::dug), result, state.turn);
}

}  // namespace

int GetExplorationCurrentFloorIndex() {
  // A wiped state holds floor 0, and the table may have fewer floors than the save has reached.
  // Floor 0 reads as 1, and floor 12 of 10 reads as 10.
  return std::clamp(StateOfThisTurn().currentFloor, 1, GetExplorationTotalFloorCount());
}
bool IsExplorationAtLastFloor() { return GetExplorationCurrentFloorIndex() >= GetExplorationTotalFloorCount(); }
std::vector<ExplorationGridCellData> GetExplorationGridCellDataList() { return StateOfThisTurn().gridCells; }
bool HasExplorationDigStartedCurrentFloor() {
  return std::ranges::any_of(GetExplorationGridCellDataList(), &ExplorationGridCellData::dug);
}

bool HasExplorationBigPrizeDugCurrentFloor() {
  return std::ranges::any_of(GetExplorationGridCellDataList(), [](const ExplorationGridCellData& cell) {
    return cell.dug && IsExplorationBigPrizeToken(cell.reward);
  });
}

bool IsExplorationAllRewardClaimed() { return IsExplorationAtLastFloor() && HasExplorationBigPrizeDugCurrentFloor(); }

std::vector<std::string> GetExplorationBigPrizeOptionList() {
  return GetExplorationBigPrizeOptionListByFloor(GetExplorationCurrentFloorIndex());
}
std::string GetExplorationSelectedBigPrize() { return StateOfThisTurn().selectedBigPrize; }
bool CanChangeExplorationBigPrize() { return !HasExplorationDigStartedCurrentFloor(); }
bool TrySetExplorationBigPrize(std::string_view rewardKey) {
  return IsExplorationOpen() && ForceSetExplorationBigPrize(rewardKey);
}

bool ForceSetExplorationBigPrize(std::string_view rewardKey) {
  const std::string key = NormalizeExplorationRewardKey(rewardKey);
  if (!IsExplorationBigPrizeSelectable(key, GetExplorationCurrentFloorIndex())) return false;
  // The grid holds only a token in place of the prize, so a new choice after the first dig would
  // change what the floor hides. From then on only the key already chosen succeeds, and nothing is
  // written.
  if (!CanChangeExplorationBigPrize()) return key == GetExplorationSelectedBigPrize();

  EditExplorationPersistData([&](ExplorationPersistData& state) {
    state.selectedBigPrize = key;
    state.gridCells.clear();
  });
  return true;
}

std::optional<ExplorationDig> TryDigExplorationCell(int cellIndex) {
  const std::string bigPrize = GetExplorationSelectedBigPrize();
  if (!IsExplorationOpen() || bigPrize.empty()) return std::nullopt;

  std::vector<ExplorationGridCellData> grid = GetExplorationGridCellDataList();
  // The first dig makes the grid. It is stored only once a pickaxe has been paid, so a failed
  // first attempt leaves no grid and the prize can still be changed.
  if (Count(grid) != GetExplorationGridCellCount())
    grid = GenerateExplorationGridCellList(GetExplorationCurrentFloorIndex(), bigPrize);
  const auto cell = std::ranges::find(grid, cellIndex, &ExplorationGridCellData::index);
  // Paying comes last in the chain, so an unknown or already dug cell costs nothing.
  if (cell == grid.end() || cell->dug || !TryConsumeExplorationPickaxe(1)) return std::nullopt;

  cell->dug = true;
  // Only the grid is replaced, because paying may have moved the recovery clock in the stored
  // state. The grid is copied and not moved, since cell still points into it below. Storing the
  // dug mark before the grant makes a second call for this cell stop at the check above.
  EditExplorationPersistData([&](ExplorationPersistData& state) { state.gridCells = grid; });

  ExplorationDig dig;
  dig.isBigPrize = IsExplorationBigPrizeToken(cell->reward);
  // The token stands for the chosen prize and is swapped for its key here; other cells carry their
  // own key. A key that cannot be read yields no items, so such a dig counts as empty.
  dig.rewardList = BuildExplorationRewardByKey(dig.isBigPrize ? bigPrize : cell->reward);
  dig.isEmpty = dig.rewardList.empty();
  dig.hasNextFloorEntry = dig.isBigPrize && !IsExplorationAtLastFloor();
  RecycleCache::Grant(dig.rewardList);
  ReportDig(dig);
  return dig;
}

bool TryEnterExplorationNextFloor() {
  // Finding the big prize is enough to move on; the other cells may stay undug.
  if (!IsExplorationOpen() || IsExplorationAtLastFloor() || !HasExplorationBigPrizeDugCurrentFloor()) return false;
  const int next = GetExplorationCurrentFloorIndex() + 1;
  EditExplorationPersistData([&](ExplorationPersistData& state) { state.BeginFloor(next); });
  return true;
}

bool IsExplorationCellPendingClaim(int floor, int cellIndex) {
  return Contains(GetExplorationPendingClaimCellKeyList(), CellKey(floor, cellIndex));
}
std::vector<std::string> GetExplorationPendingClaimCellKeyList() {
  return GetExplorationPersistData().pendingClaimCellKeyList;
}

void MarkExplorationCellPendingClaim(int floor, int cellIndex) {
  EditExplorationPersistData(
      [&](ExplorationPersistData& state) { AddUnique(state.pendingClaimCellKeyList, CellKey(floor, cellIndex)); });
}

void ClearExplorationCellPendingClaimByFloor(int floor) {
  EditExplorationPersistData([&](ExplorationPersistData& state) {
    // The whole text before the underscore is compared, so clearing floor 1 removes "1_5" but
    // keeps "10_5".
    std::erase_if(state.pendingClaimCellKeyList,
                  [&](const std::string& key) { return BeforeFirst(key, '_') == ToText(floor); });
  });
}

}  // namespace UserCycleActivityData_Utility
