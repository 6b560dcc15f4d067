/*
 * Reads the exploration's rule row and lottery rows and turns them into floors, prizes on offer
 * and freshly drawn grids. In the rule row, F1 gives the number of floors, F5 the prizes with the
 * floor that unlocks each, and F6 the lottery pool for a range of floors. A grid is drawn cell by
 * cell from the floor's pool and then corrected to hold its one prize cell. The floor and the
 * chosen prize are passed in by the caller.
 */
#include "playerdata/events/cycle/ExplorationRules.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "playerdata/events/EventRecords.h"
#include "playerdata/events/cycle/CombatRange.h"
#include "playerdata/inventory/RewardKeys.h"

namespace UserCycleActivityData_Utility {
namespace {
constexpr std::string_view kExplorationRule = "ExplorationRule";

bool HasRoomAround(std::string_view token, size_t separator) {
  // The test for npos is needed, because npos + 1 wraps round to 0 and would pass the last
  // comparison. Text such as "|3" or "Gem_10|" has nothing on one side and fails.
  return separator != token.npos && separator > 0 && separator + 1 < token.size();
}

std::optional<ExplorationBigPrizeOption> SplitBigPrizeTokenAt(std::string_view token, size_t separator) {
  if (!HasRoomAround(token, separator)) return std::nullopt;
  const std::string_view key = Trim(token.substr(0, separator));
  const std::optional<int> floor = TryParseInt(token.substr(separator + 1));
  if (key.empty() || !floor) return std::nullopt;
  // "Gem_10|3" gives the key "Gem_10" from floor 3. A floor below 1 counts as 1, so "Gem_10|0" is
  // on offer from the start.
  return ExplorationBigPrizeOption{std::string(key), std::max(*floor, 1)};
}

}  // namespace

Ptr<const GameRuleData> GetExplorationRule() { return GameRuleDataHandler::Instance().Get(kExplorationRule); }

int GetExplorationTotalFloorCount() {
  const Ptr<const GameRuleData> rule = GetExplorationRule();
  return rule ? std::max(RoundToInt(rule->F1), 1) : ExplorationDefaultFloorCount;
}

std::optional<ExplorationBigPrizeOption> TryParseExplorationBigPrizeToken(std::string_view token) {
  token = Trim(token);
  const size_t bar = token.rfind('|');
  // The bar is preferred and the last underscore is the fallback, so "Gem_10_3" also gives
  // "Gem_10" from floor 3. An entry has to state its floor: a bare "Gem_10" reads as "Gem" from
  // floor 10.
  return SplitBigPrizeTokenAt(token, HasRoomAround(token, bar) ? bar : token.rfind('_'));
}

std::optional<ExplorationBigPrizeOption> TryParseExplorationBigPrizeOption(std::string_view token) {
  token = Trim(token);
  return SplitBigPrizeTokenAt(token, token.rfind('|'));
}

std::vector<std::string> GetExplorationBigPrizeOptionListByFloor(int floor) {
  std::vector<std::string> keys;
  for (const std::string& token : SplitNonEmpty(GameRule(kExplorationRule).F5, ',')) {
    const std::optional<ExplorationBigPrizeOption> option = TryParseExplorationBigPrizeToken(token);
    // Prizes add up as the floors rise. With "Gem_10|1,Gem_50|3", floor 2 offers only the first
    // and floor 3 offers both. Entries that do not parse are passed over, and a key listed twice
    // is offered once.
    if (option && option->unlockFloor <= floor) AddUnique(keys, option->rewardKey);
  }
  return keys;
}

bool IsExplorationBigPrizeSelectable(std::string_view rewardKey, int floor) {
  return Contains(GetExplorationBigPrizeOptionListByFloor(floor), rewardKey);
}

bool IsExplorationBigPrizeToken(std::string_view token) { return EqualsIgnoringCase(token, ExplorationBonusToken); }

bool IsExplorationEmptyToken(std::string_view token) {
  constexpr std::string_view kWordsForNothing[] = {"", "Empty", "None", "Null", "0"};
  return std::ranges::any_of(kWordsForNothing, [&](std::string_view word) { return EqualsIgnoringCase(token, word); });
}

std::string NormalizeExplorationLotteryToken(std::string_view token) {
  token = Trim(token);
  // The result has one spelling for each meaning: " bonus " becomes "Bonus", "none" becomes empty,
  // and "Gem_5" stays as it is. Trimming comes first because the two token tests do not trim.
  if (IsExplorationBigPrizeToken(token)) return ExplorationBonusToken;
  return IsExplorationEmptyToken(token) ? std::string() : std::string(token);
}

std::string NormalizeExplorationRewardKey(std::string_view key) { return std::string(Trim(key)); }

std::optional<int> TryGetExplorationLotteryPoolIndex(int floor) {
  for (const std::vector<int>& entry : EventRecords::ParseRuleEntries(GameRule(kExplorationRule).F6, 3)) {
    // Each entry is first floor, last floor and pool, so 1, 5, 2 sends floor 3 to pool 2. Where
    // ranges overlap, the earlier entry wins.
    if (NumberRange::Between(entry[0], entry[1]).Contains(floor)) return entry[2];
  }
  return std::nullopt;
}

std::vector<Ptr<const LotteryData>> GetExplorationLotteryListByFloor(int floor) {
  const std::optional<int> pool = TryGetExplorationLotteryPoolIndex(floor);
  if (!pool) return {};
  return LotteryDataHandler::Instance().GetPool("Exploration_" + ToText(*pool));
}

std::string DrawExplorationBonusToken(const std::vector<Ptr<const LotteryData>>& rows, bool allowBigPrize) {
  std::vector<std::string_view> tokens;
  std::vector<float> weights;
  for (const Ptr<const LotteryData> row : rows) {
    // Tokens and weights are filled in step, so an index drawn from the weights also finds its
    // token. A row skipped here must be missing from both.
    if (row->Weight <= 0 || (!allowBigPrize && IsExplorationBigPrizeToken(Trim(row->Bonus)))) continue;
    tokens.push_back(row->Bonus);
    weights.push_back(row->Weight);
  }
  return tokens.empty() ? std::string() : std::string(tokens.at(UserItemData_Utility::GetRandomIndexByList(weights)));
}

std::vector<ExplorationGridCellData> GenerateExplorationGridCellList(int floor, std::string_view chosenBigPrize) {
  const std::vector<Ptr<const LotteryData>> pool = GetExplorationLotteryListByFloor(floor);
  std::vector<ExplorationGridCellData> cells;
  std::optional<int> prizeCell;
  for (int index = 0; index < GetExplorationGridCellCount(); ++index) {
    // The big prize may be drawn only until one cell has it; after that its rows are left out of
    // the draw.
    cells.push_back({index, NormalizeExplorationLotteryToken(DrawExplorationBonusToken(pool, !prizeCell))});
    if (IsExplorationBigPrizeToken(cells.back().reward)) prizeCell = index;
  }
  // If the draws brought no big prize, a random cell gives up its find for it. Even a floor
  // without a pool thus gets 16 cells, 15 of them empty and one with the chosen prize.
  if (!prizeCell) prizeCell = Random::Range(0, Count(cells));
  cells[*prizeCell].reward = chosenBigPrize.empty() ? "" : ExplorationBonusToken;
  return cells;
}

ItemList BuildExplorationRewardByKey(std::string_view key) {
  // An empty cell is a normal result, so it returns before the check that warns of unreadable
  // keys.
  if (key.empty()) return {};
  const std::string rewardKey = NormalizeExplorationRewardKey(key);
  if (!UserItemData_Utility::CreatUserItemDataByKey(rewardKey)) {
    Console::Warning("BuildExplorationRewardByKey 无法解析奖励Key: {}", key);
    return {};
  }
  return UserItemData_Utility::RemoveRepeat(UserItemData_Utility::GetItemsByKeyList({rewardKey}, true));
}

}  // namespace UserCycleActivityData_Utility
