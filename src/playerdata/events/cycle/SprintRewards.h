// The sprint's reward for the first three ranks. One that is not claimed when the race is over is parked.
#pragma once

#include "playerdata/events/cycle/RecycleCache.h"

namespace UserCycleActivityData_Utility {

inline constexpr int kLastRewardedSprintRank = 3;

/// Whether the player's rank is final.
bool IsLimitTimeSprintRewardClaimable();
bool IsLimitTimeSprintRewardClaimed();
bool IsLimitTimeSprintTop3RewardClaimable();
ItemList GetLimitTimeSprintRankReward(int rank);
/// The same, merged.
ItemList GetLimitTimeSprintRankRewardPreview(int rank);
/// Pays this turn's reward or, if there is none, what is parked.
ClaimedItems TryClaimLimitTimeSprintRankReward();
void MarkLimitTimeSprintRewardClaimed();

void CompensateLimitTimeSprintRewardIfNeeded();
ItemList GetLimitTimeSprintPendingRewardPreview();
void AppendLimitTimeSprintRecycleRewardCache(const ItemList& items);
/// Something is parked, and the sprint is not in play.
bool ShouldShowLimitTimeSprintRecyclePop();
/// Empties the cache: the caller grants the list.
ItemList TakeLimitTimeSprintPendingRewardSnapshot();
void ClearLimitTimeSprintRecycleRewardCache();

}  // namespace UserCycleActivityData_Utility
