// What the tables say of the exploration: its floors, the big prizes on offer, and what a floor's cells hide.
#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "playerdata/events/cycle/ExplorationState.h"
#include "playerdata/save/UserItemData.h"

struct GameRuleData;
struct LotteryData;

namespace UserCycleActivityData_Utility {

inline constexpr char ExplorationBonusToken[] = "Bonus";
inline constexpr int ExplorationDefaultFloorCount = 50;
inline constexpr int ExplorationGridRow = 4, ExplorationGridCol = 4;

Ptr<const GameRuleData> GetExplorationRule();
int GetExplorationTotalFloorCount();
constexpr int GetExplorationGridCellCount() { return ExplorationGridRow * ExplorationGridCol; }

struct ExplorationBigPrizeOption {
  std::string rewardKey;
  int unlockFloor = 1;
};
/// From "key|floor" or "key_floor".
std::optional<ExplorationBigPrizeOption> TryParseExplorationBigPrizeToken(std::string_view token);
/// From "key|floor" only: the form that the choice of prizes lists.
std::optional<ExplorationBigPrizeOption> TryParseExplorationBigPrizeOption(std::string_view token);
std::vector<std::string> GetExplorationBigPrizeOptionListByFloor(int floor);
bool IsExplorationBigPrizeSelectable(std::string_view rewardKey, int floor);

bool IsExplorationBigPrizeToken(std::string_view token);
bool IsExplorationEmptyToken(std::string_view token);
/// A reward key, the big-prize token, or empty.
std::string NormalizeExplorationLotteryToken(std::string_view token);
std::string NormalizeExplorationRewardKey(std::string_view key);

std::optional<int> TryGetExplorationLotteryPoolIndex(int floor);
std::vector<Ptr<const LotteryData>> GetExplorationLotteryListByFloor(int floor);
std::string DrawExplorationBonusToken(const std::vector<Ptr<const LotteryData>>& rows, bool allowBigPrize);
/// Exactly one cell hides the big prize, if one is chosen.
std::vector<ExplorationGridCellData> GenerateExplorationGridCellList(int floor, std::string_view chosenBigPrize);
/// Random kinds are drawn. A key that cannot be read is warned of, and gives nothing.
ItemList BuildExplorationRewardByKey(std::string_view key);

}  // namespace UserCycleActivityData_Utility
