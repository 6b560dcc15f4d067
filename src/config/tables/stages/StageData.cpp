/*
 * Finds stages and track chests by difficulty, which is read from the first character of their
 * IDs, and puts together the rewards of a stage. Rewards and endless scenes are drawn at random,
 * so repeated calls can give different results.
 */
#include "config/tables/stages/StageData.h"

#include "config/tables/stages/StageRewardData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/WeightRandom.h"

namespace {

constexpr size_t kStageNumberDigits = 4;

// '1' gives 0 and '3' gives 2; an endless scene, with '9', gives 8 and so stays out of the three
// difficulties. The ID must not be empty, or at() throws.
int DegreeOfId(std::string_view id) { return id.at(0) - '1'; }

WeightRandom<std::string> DifficultyRewards(const StageData& stage) {
  WeightRandom<std::string> pool;
  // Rewards and weights are paired by position; lists of unequal length give an empty pool, and
  // the stage then has no drawn reward.
  if (stage.DifficultyReward.size() != stage.DifficultyRewardWeight.size()) return pool;
  for (size_t i = 0; i < stage.DifficultyReward.size(); ++i) {
    pool.Add(stage.DifficultyReward[i], ToInt(stage.DifficultyRewardWeight[i]));
  }
  return pool;
}

}  // namespace

StageDataHandler::Rows StageDataHandler::GetDatasByDegree(int degree) const {
  return Where([&](const StageData& stage) { return GetDataDegree(stage) == degree; });
}

int StageDataHandler::GetDataDegree(const StageData& data) const { return DegreeOfId(data.ID); }

// An unknown level counts as normal difficulty.
int StageDataHandler::GetLevelDegree(std::string_view levelId) const { return Get(levelId) ? DegreeOfId(levelId) : 0; }

Ptr<const StageData> StageDataHandler::GetDataByLevelAndDregee(int lIndex, int degree) const {
  return FirstWhere([&](const StageData& stage) { return stage.index == lIndex && GetDataDegree(stage) == degree; });
}

std::vector<std::string> StageDataHandler::GetHighlyDegreeRw(std::string_view levelid, bool isAllRw) const {
  const auto stage = Get(levelid);
  if (!stage) return {};

  std::vector<std::string> rewards;
  if (stage->DifficultyCoin > 0) rewards.push_back(UserItemType::Coin + ("_" + ToText(stage->DifficultyCoin)));
  if (const auto pool = DifficultyRewards(*stage); !pool.IsEmpty()) rewards.push_back(pool.GetRandom());
  if (isAllRw && !stage->ProgressChest.empty()) rewards.push_back(stage->ProgressChest);
  return rewards;
}

Ptr<const StageData> StageDataHandler::GetInftStage() const {
  const Rows scenes = Where([](const StageData& stage) { return stage.ID.starts_with('9'); });
  // The table needs at least one ID that starts with 9, as there is nothing to draw from
  // otherwise.
  return scenes.at(DrawWeightFromGameCore(Count(scenes)));
}

StageRewardDataHandler::Rows StageRewardDataHandler::GetDatasByDegree(int degree) const {
  return Where([&](const StageRewardData& chest) { return GetDataDegree(chest) == degree; });
}

int StageRewardDataHandler::GetDataDegree(const StageRewardData& data) const { return DegreeOfId(data.ID); }

std::string StageRewardDataHandler::GetStateLevel(std::string_view id) const {
  // Parsing drops the zeros: "20015" is cut to "0015" and gives "15". The id must have at least
  // four characters.
  return ToText(ParseInt(id.substr(id.size() - kStageNumberDigits)));
}
