/*
 * Pays the reward for the player's rank straight away, or parks it in the cache when the turn is
 * settled. Two records, each holding a turn number, keep it from being paid twice: one for the
 * claimed turn and one for the settled turn. A claim in an unsettled turn grants the rank's reward
 * and marks it claimed; otherwise it takes what the cache holds. The rank is read only after the
 * player's finish has been refreshed.
 */
#include "playerdata/events/cycle/SprintRewards.h"

#include "config/tables/rules/GameRuleData.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/Sprint.h"
#include "playerdata/events/cycle/SprintRacers.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"

namespace UserCycleActivityData_Utility {
namespace {

int SprintTurn() { return GetCycleActivityTurnNumber(CycleActivityType::LimitTimeSprint); }
bool IsSprintTurnSettled() { return GetUserKVData(KvKeys::LimitTimeSprint::CompensatedTurn)->l == SprintTurn(); }
ItemList RewardOfCurrentRank() { return GetLimitTimeSprintRankRewardPreview(GetLimitTimeSprintCurrentRank()); }

}  // namespace

bool IsLimitTimeSprintRewardClaimable() {
  if (!IsLimitTimeSprintChallengeStarted()) return false;
  // The display reads refresh only the rivals, so without this a player who has just done the task
  // would still count as unfinished.
  RefreshLimitTimeSprintPlayerFinishStateIfNeeded();
  // A race that has run out is decided too, but an unfinished player then has the last rank, which
  // earns no reward.
  return IsLimitTimeSprintPlayerFinished() || !IsLimitTimeSprintChallengeRunning();
}

bool IsLimitTimeSprintRewardClaimed() {
  return SprintTurn() >= 1 && GetUserKVData(KvKeys::LimitTimeSprint::ClaimedTurn)->l == SprintTurn();
}

bool IsLimitTimeSprintTop3RewardClaimable() {
  return IsLimitTimeSprintRewardClaimable() && !IsLimitTimeSprintRewardClaimed() &&
         GetLimitTimeSprintCurrentRank() <= kLastRewardedSprintRank;
}

ItemList GetLimitTimeSprintRankReward(int rank) {
  const GameRuleData& rule = GameRule("LimitTimeSprintRankReward");
  const std::string_view byRank[] = {rule.F5, rule.F6, rule.F7, rule.F8, rule.F9};
  // Rank 1 reads F5 and rank 3 reads F7. A rank out of range takes the nearest end, so 0 also
  // reads F5.
  return UserItemData_Utility::GetItemsByKeyList(SplitNonEmpty(byRank[std::clamp(rank, 1, kSprintRacerCount) - 1], ','),
                                                 false);
}

ItemList GetLimitTimeSprintRankRewardPreview(int rank) {
  return UserItemData_Utility::RemoveRepeat(GetLimitTimeSprintRankReward(rank));
}

ClaimedItems TryClaimLimitTimeSprintRankReward() {
  // The reward of a settled turn lies in the cache, and is paid from there.
  if (IsLimitTimeSprintTop3RewardClaimable() && !IsSprintTurnSettled()) {
    // An empty reward is refused; the turn then stays unclaimed and the cache is tried instead.
    if (const ClaimedItems reward = RecycleCache::Grant(RewardOfCurrentRank())) {
      MarkLimitTimeSprintRewardClaimed();
      return reward;
    }
  }
  return RecycleCache::Grant(TakeLimitTimeSprintPendingRewardSnapshot());
}

void MarkLimitTimeSprintRewardClaimed() {
  if (SprintTurn() < 1) return;
  EditUserKVData(KvKeys::LimitTimeSprint::ClaimedTurn)->l = SprintTurn();
  std::vector<SprintData> racers = GetLimitTimeSprintDataList();
  // Only the player's flag is set; the rivals keep theirs.
  for (SprintData& racer : racers) racer.isGetRankBox |= IsLimitTimeSprintPlayerData(racer);
  SaveLimitTimeSprintDataList(racers);
}

void CompensateLimitTimeSprintRewardIfNeeded() {
  if (SprintTurn() < 1 || IsSprintTurnSettled()) return;
  // While the race runs and the player has not finished, the rank can still change, so settling
  // waits for a later call. A turn without a race is settled with nothing parked.
  const bool isUndecided = IsLimitTimeSprintChallengeStarted() && !IsLimitTimeSprintRewardClaimable();
  if (isUndecided) return;

  if (IsLimitTimeSprintTop3RewardClaimable()) AppendLimitTimeSprintRecycleRewardCache(RewardOfCurrentRank());
  // This mark stops the next call from parking the same reward again.
  EditUserKVData(KvKeys::LimitTimeSprint::CompensatedTurn)->l = SprintTurn();
}

ItemList GetLimitTimeSprintPendingRewardPreview() {
  return RecycleCache::Read(GetUserKVData(KvKeys::LimitTimeSprint::RecycleRewardCache)->list);
}

void AppendLimitTimeSprintRecycleRewardCache(const ItemList& items) {
  RecycleCache::Append(EditUserKVData(KvKeys::LimitTimeSprint::RecycleRewardCache)->list, items);
}

bool ShouldShowLimitTimeSprintRecyclePop() {
  // Once a race has started, it alone decides, even if the activity has closed meanwhile.
  const bool isInPlay = IsLimitTimeSprintChallengeStarted()
                            ? IsLimitTimeSprintChallengeRunning()
                            : GetCycleActivityOpenState(CycleActivityType::LimitTimeSprint);
  return !isInPlay && !GetLimitTimeSprintPendingRewardPreview().empty();
}

ItemList TakeLimitTimeSprintPendingRewardSnapshot() {
  // Paying an earlier turn's reward must not use up this turn's.
  if (IsSprintTurnSettled() && IsLimitTimeSprintTop3RewardClaimable()) MarkLimitTimeSprintRewardClaimed();
  return RecycleCache::Take(KvKeys::LimitTimeSprint::RecycleRewardCache);
}

void ClearLimitTimeSprintRecycleRewardCache() { ClearUserKVData(KvKeys::LimitTimeSprint::RecycleRewardCache); }

}  // namespace UserCycleActivityData_Utility
