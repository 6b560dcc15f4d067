/*
 * Works out which of a theme's chests the points have opened, pays them when claimed and parks the
 * rewards of those left over. A chest is judged by its task row, the ThemeChallengeTaskAp items
 * held and one saved mark, which a claim moves to the chest's first target.
 * CompensateThemeChallengeChestRewardIfNeeded applies the same test but puts the rewards in the
 * recycle cache, for TryClaimThemeChallengeRecycleReward to grant later. It must run while the
 * turn's points and mark still stand, since they decide what is owed.
 */
#include "playerdata/events/cycle/ThemeChests.h"

#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/ThemeChallenge.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/tasks/TaskProgress.h"

namespace UserCycleActivityData_Utility {
namespace {

bool IsThemeChestDue(Ptr<const TaskData> chest) {
  const int points = UserItemData_Utility::GetItemCount(UserItemType::ThemeChallengeTaskAp);
  return EventRecords::IsChestDue(chest, points, GetThemeChallengeChestGetIndex());
}

}  // namespace

TaskRows GetThemeChallengeChestTableByTheme(int theme) {
  if (theme <= 0) return {};
  // The closing underscore keeps theme 1 from also matching the chests of theme 10.
  TaskRows chests = EventRecords::TasksWithIdPrefix(fmt::format("ThemeChallengeChest_{}_", theme));
  // Sorts by number, since as text chest 10 would come before chest 2.
  std::ranges::stable_sort(chests, {},
                           [](Ptr<const TaskData> chest) { return ParseThemeChallengeChestIndex(chest->ID); });
  return chests;
}

TaskRows GetThemeChallengeChestTable() { return GetThemeChallengeChestTableByTheme(GetThemeChallengeThemeIndex()); }

// An id needs two underscores, so that the theme is not read as the chest:
// "ThemeChallengeChest_3_12" gives 12, "ThemeChallengeChest_3" gives 0.
int ParseThemeChallengeChestIndex(std::string_view chestId) {
  return std::ranges::count(chestId, '_') < 2 ? 0 : TryParseInt(AfterLast(chestId, '_')).value_or(0);
}

bool IsThemeChallengeChestClaimable() { return std::ranges::any_of(GetThemeChallengeChestTable(), IsThemeChestDue); }

ClaimedItems TryClaimThemeChallengeChest(std::string_view chestId) {
  const Ptr<const TaskData> chest = TaskDataHandler::Instance().Get(chestId);
  if (!chest || !IsThemeChestDue(chest)) return std::nullopt;
  const ItemList rewards = UserItemData_Utility::RemoveRepeat(UserTaskData_Utility::GetTaskRewerdByTaskID(chestId));
  RecycleCache::Grant(rewards);
  SetThemeChallengeChestGetIndex(chest->Target.front());
  return rewards;
}

int GetThemeChallengeChestGetIndex() { return EventRecords::GetNumber(KvKeys::ThemeChallenge::ChestGetIndex); }
void SetThemeChallengeChestGetIndex(int index) {
  EventRecords::SetNumber(KvKeys::ThemeChallenge::ChestGetIndex, index);
}
void ClearThemeChallengeChestGetIndex() { ClearUserKVData(KvKeys::ThemeChallenge::ChestGetIndex); }

void CompensateThemeChallengeChestRewardIfNeeded(int turn) {
  if (turn < 1 || GetUserKVData(KvKeys::ThemeChallenge::CompensatedTurn)->l == turn) return;

  ItemList owed;
  int lastOwed = 0;
  for (const Ptr<const TaskData> chest : GetThemeChallengeChestTableByTheme(EnsureThemeChallengeThemeForTurn(turn))) {
    // The mark does not move during the loop, so the chests are all judged against the same one.
    // If those due have first targets 3 and 5, lastOwed ends at 5.
    if (!IsThemeChestDue(chest)) continue;
    Append(owed, UserTaskData_Utility::GetTaskRewerdByTaskID(chest->ID));
    lastOwed = std::max(lastOwed, chest->Target.front());
  }
  // With nothing owed the turn is not recorded, so a later call for it checks again.
  if (lastOwed == 0) return;

  AppendThemeChallengeRecycleRewardCache(owed);
  SetThemeChallengeChestGetIndex(lastOwed);
  EditUserKVData(KvKeys::ThemeChallenge::CompensatedTurn)->l = turn;
}

ItemList GetThemeChallengeRecycleRewardPreview() {
  return RecycleCache::Read(GetUserKVData(KvKeys::ThemeChallenge::RecycleRewardCache)->list);
}

void AppendThemeChallengeRecycleRewardCache(const ItemList& items) {
  // Takes out what is already parked and writes it back with the new items, so that RemoveRepeat
  // gets both as one list.
  ItemList all = TakeThemeChallengeRecycleRewardSnapshot();
  Append(all, UserItemData_Utility::CopyItemList(items));
  RecycleCache::Append(EditUserKVData(KvKeys::ThemeChallenge::RecycleRewardCache)->list,
                       UserItemData_Utility::RemoveRepeat(all));
}

bool ShouldShowThemeChallengeRecyclePop() { return !GetThemeChallengeRecycleRewardPreview().empty(); }
ItemList TakeThemeChallengeRecycleRewardSnapshot() {
  return RecycleCache::Take(KvKeys::ThemeChallenge::RecycleRewardCache);
}
ClaimedItems TryClaimThemeChallengeRecycleReward() {
  return RecycleCache::Grant(TakeThemeChallengeRecycleRewardSnapshot());
}
void ClearThemeChallengeRecycleRewardCache() { ClearUserKVData(KvKeys::ThemeChallenge::RecycleRewardCache); }

}  // namespace UserCycleActivityData_Utility
