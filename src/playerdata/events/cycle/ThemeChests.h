// The chests that the theme challenge's points open. Those left unclaimed when the turn ends are parked.
#pragma once

#include "playerdata/events/EventRecords.h"
#include "playerdata/events/cycle/RecycleCache.h"

namespace UserCycleActivityData_Utility {

TaskRows GetThemeChallengeChestTableByTheme(int theme);
TaskRows GetThemeChallengeChestTable();
/// The number that ends the id; 0 if there is none.
int ParseThemeChallengeChestIndex(std::string_view chestId);
bool IsThemeChallengeChestClaimable();
/// The chests before it count as claimed from then on.
ClaimedItems TryClaimThemeChallengeChest(std::string_view chestId);

/// The place of the last chest claimed.
int GetThemeChallengeChestGetIndex();
void SetThemeChallengeChestGetIndex(int index);
void ClearThemeChallengeChestGetIndex();

void CompensateThemeChallengeChestRewardIfNeeded(int turn);
ItemList GetThemeChallengeRecycleRewardPreview();
void AppendThemeChallengeRecycleRewardCache(const ItemList& items);
bool ShouldShowThemeChallengeRecyclePop();
/// Empties the cache: the caller grants the list.
ItemList TakeThemeChallengeRecycleRewardSnapshot();
ClaimedItems TryClaimThemeChallengeRecycleReward();
void ClearThemeChallengeRecycleRewardCache();

}  // namespace UserCycleActivityData_Utility
