/*
 * Works out what a stage pays and tracks the chests claimed along a campaign. Rewards are built as
 * text keys of fields joined by underscores, which UserItemData_Utility turns into items; apart
 * from QuickPass, nothing here grants them. Chests are claimed strictly in order, so a single
 * index per difficulty is both the number claimed and the next one due.
 */
#include "playerdata/stages/StageRewards.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"

namespace UserStageData_Utility {
namespace {

constexpr int kPaddingChests = 3;

/// Null unless the player has got as far as the next chest.
Ptr<const StageRewardData> ClaimableChest(int difficulty) {
  const auto chests = GetCoverChests(difficulty);
  // Once the last chest is claimed, the index equals the number of chests, HasIndex fails and the
  // result is null.
  const int next = GetLevelProgress(difficulty).hasGetRewardIndex;
  return HasIndex(chests, next) && IsCoverRewardOK(chests[next]->ID, difficulty) ? chests[next] : nullptr;
}

ItemList CoinsAndCardsOf(const StageData& stage) {
  const std::vector<std::string> heroes = UserHeroData_Utility::GetUnlockHeroList();
  // Cards are drawn one at a time, with repeats, and gathered by hero so that a hero gets one key:
  // draws of A, A, B, A, B become 3 of A and 2 of B. Without unlocked heroes there are no cards.
  OrderedMap<std::string, int> cards;
  for (int card = 0; card < stage.Card && !heroes.empty(); ++card) cards[Random::Pick(heroes)] += 1;

  std::vector<std::string> keys = {fmt::format("{}_{}", UserItemType::Coin, stage.Coin)};
  for (const auto& [hero, count] : cards) keys.push_back(fmt::format("{}_{}_{}", UserItemType::Hero, hero, count));
  return UserItemData_Utility::GetItemsByKeyList(keys, false);
}

}  // namespace

ItemList GetFirstPassRewards(std::string_view stageId) {
  if (!IsFirstPass(stageId)) return {};
  const Ptr<const StageData> stage = StageDataHandler::Instance().Get(stageId);
  // A copy, because the experience key is added to it and the table row must stay as it is.
  std::vector<std::string> keys = stage->PassReward;
  keys.push_back(fmt::format("{}_{}", UserItemType::Exp, stage->PassExp));
  return UserItemData_Utility::GetItemsByKeyList(keys, true);
}

ItemList GetFailedRewards(std::string_view stageId, int reachedWave, int waveCount) {
  const GameRuleData& rule = GameRule("FailedReward");
  const Ptr<const StageData> stage = StageDataHandler::Instance().Get(stageId);
  const float share = static_cast<float>(reachedWave) / static_cast<float>(waveCount);
  // Reaching exactly the share F1 pays nothing. The negated test also turns away 0 of 0 waves,
  // whose share is not a number.
  if (!(share > rule.F1) || stage->FailedReward.empty()) return {};

  // The same bonus on every weight evens the odds, which favours the rare rewards.
  const float bonus = std::trunc(rule.F2 * (share - rule.F1) / 0.1f);
  // A copy, so that the bonus does not pile up in the table. With F1 0.3, F2 5 and 63 of 100
  // waves, 5 * 0.33 / 0.1 is cut to 16: weights of 90 and 10 become 106 and 26, and the rare
  // reward goes from 10% to about 20%.
  std::vector<float> weights = stage->FailedRewardWeight;
  for (float& weight : weights) weight += bonus;
  // Weights and rewards are matched by position, so both lists of a row need the same length.
  const std::string& key = stage->FailedReward.at(UserItemData_Utility::GetRandomIndexByList(weights));
  return UserItemData_Utility::GetItemsByKeyList({key}, true);
}

std::vector<Ptr<const StageRewardData>> GetCoverChests(int difficulty) {
  auto chests = StageRewardDataHandler::Instance().GetDatasByDegree(difficulty);
  // A difficulty with three rows or fewer has no chests.
  chests.resize(std::max(Count(chests) - kPaddingChests, 0));
  return chests;
}

bool IsCoverRewardOK(std::string_view chestId, int difficulty) {
  // A chest id is its stage and the wave to reach: "1003_10" is for wave 10 of stage 1003.
  const std::string_view stageId = BeforeFirst(chestId, '_');
  if (!StageRewardDataHandler::Instance().Get(chestId) || !IsUnlock(stageId, difficulty)) return false;
  // The wave matters only on the newest stage. An older one was left behind by winning it, so its
  // chests are due whatever nowWave says.
  return !IsLastUnlockLevel(stageId, difficulty) ||
         GetLevelProgress(difficulty).nowWave >= ParseInt(AfterFirst(chestId, '_'));
}

int GetNowCoverBoxIndex() { return GetLevelProgress().hasGetRewardIndex; }

void SetNowCoverBoxIndex(int index) {
  GetLevelProgress().hasGetRewardIndex = index;
  SaveData();
}

bool GetBoxRed(int difficulty, int boxCount) { return boxCount >= 1 && ClaimableChest(difficulty); }

void QuickPass() {
  const std::vector<std::string>& open = GetLevelProgress().unLockLevels;
  // A copy and not a reference, since UnlockAndSetNextStage adds to this list, which may move its
  // strings. At least one stage must be open.
  const std::string stageId = open.at(open.size() - 1);
  UI_Utility::ShowTip(Lz().GetText("InGameUI_003") + stageId);

  ItemList rewards = CoinsAndCardsOf(*StageDataHandler::Instance().Get(stageId));
  Append(rewards, GetFirstPassRewards(stageId));
  UserItemData_Utility::AddUserItemData(UserItemData_Utility::MergeItem(rewards));
  // UnlockAndSetNextStage goes on from the selected stage, which need not be the newest one.
  SetChooseStage(stageId);
  UnlockAndSetNextStage();
  for (const char* guide : {"InGameGuide", "GetLevel1Box", "EquipHeroes", "HeroUpgrades", "StartGame"})
    UserData_Utility::EndGuide(guide);

  // Runs after the next stage is open, so the chests of the stage just won no longer depend on its
  // wave. Raising the index is what ends the loop.
  while (const Ptr<const StageRewardData> chest = ClaimableChest(GetChooseDegree())) {
    UserItemData_Utility::GrantRewardKeys(chest->PassReward);
    SetNowCoverBoxIndex(GetNowCoverBoxIndex() + 1);
  }
}

}  // namespace UserStageData_Utility
