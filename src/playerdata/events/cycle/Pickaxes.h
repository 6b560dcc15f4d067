// The exploration's pickaxes. They come back one by one up to a cap, counted whenever somebody asks; those left when
// the turn ends are bought back, and the price is parked.
#pragma once

#include "playerdata/events/cycle/RecycleCache.h"

namespace UserCycleActivityData_Utility {

inline constexpr int ExplorationDefaultPickaxeCap = 20;
inline constexpr int ExplorationDefaultPickaxeRecoverMinute = 30;

int GetExplorationPickaxeCap();
int64_t GetExplorationPickaxeRecoverIntervalSeconds();
int GetExplorationPickaxeRecycleItemCountPerPickaxe();
std::string GetExplorationRecycleItemType();
/// Today as "yyyyMMdd".
std::string GetExplorationUtcDayKey();

struct PickaxeState {
  int currentCount = 0;
  int pickaxeCap = 0;
  /// Until the next one; 0 at the cap.
  int64_t recoverRemainSeconds = 0;
};
PickaxeState RefreshExplorationPickaxeState();
inline PickaxeState GetExplorationPickaxeDisplayState() { return RefreshExplorationPickaxeState(); }
inline void RefreshExplorationPickaxeIfNeeded() { RefreshExplorationPickaxeState(); }
inline int GetExplorationPickaxeCount() { return RefreshExplorationPickaxeState().currentCount; }
inline int64_t GetExplorationPickaxeRecoverRemainingSeconds() {
  return RefreshExplorationPickaxeState().recoverRemainSeconds;
}
/// Does nothing for a count below 1.
void GrantPickaxes(int count);
bool TryConsumeExplorationPickaxe(int count);

void CompensateExplorationPickaxeRewardIfNeeded(int turn);
ItemList GetExplorationRecycleRewardPreview();
void AppendExplorationRecycleRewardCache(const ItemList& items);
bool ShouldShowExplorationRecyclePop();
/// Empties the cache: the caller grants the list.
ItemList TakeExplorationRecycleRewardSnapshot();
ClaimedItems TryClaimExplorationRecycleReward();
void ClearExplorationRecycleRewardCache();

}  // namespace UserCycleActivityData_Utility
