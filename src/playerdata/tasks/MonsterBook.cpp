/*
 * Turns meetings with enemies and kills into progress on book tasks, and pays the rewards for
 * them. An enemy id leads to its book entries, and each entry id to one unlock task and up to
 * three kill tasks. The unlock and kill functions only raise task counts; paying out is a separate
 * step that first checks the task's state. Chests run beside this on their own claimed index and
 * the number of book points held.
 */
#include "playerdata/tasks/MonsterBook.h"

#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskProgress.h"

namespace UserTaskData_Utility {
namespace {

constexpr int kKillLevels = 3;
constexpr int kBookChests = 10;

int UnlockState(std::string_view entryId) {
  const Ptr<const TaskData> task = TaskDataHandler::Instance().GetMonsterBookUnlockTask(entryId);
  // An entry without an unlock task reads as in progress, so it stays locked and never counts as
  // fully claimed.
  return task ? GetTaskState(task->ID) : TaskState::kInProgress;
}

/// Of the unlock task, and of the kill tasks that the entry has.
std::vector<int> EntryTaskStates(std::string_view entryId) {
  std::vector<int> states = {UnlockState(entryId)};
  for (int level = 1; level <= kKillLevels; ++level) {
    // Kill levels without a task are left out, so they cannot keep an entry from being complete.
    if (const auto task = GetMonsterBookKillTask(entryId, level)) states.push_back(GetTaskState(task->ID));
  }
  return states;
}

}  // namespace

std::vector<Ptr<const MonsterBookData>> GetMonsterBookDataListByHeroID(std::string_view enemyId) {
  if (enemyId.empty()) return {};
  return MonsterBookDataHandler::Instance().Where(
      [&](const MonsterBookData& entry) { return Contains(entry.HeroId, enemyId); });
}

std::string GetMonsterBookIDByHeroID(std::string_view enemyId) {
  const auto entries = GetMonsterBookDataListByHeroID(enemyId);
  return entries.empty() ? "" : entries.front()->ID;
}

void UnlockMonsterBookByHeroID(std::string_view enemyId, bool noSave) {
  // One enemy can belong to several entries, and all of them are opened.
  for (const auto& entry : GetMonsterBookDataListByHeroID(enemyId)) {
    const Ptr<const TaskData> task = TaskDataHandler::Instance().GetMonsterBookUnlockTask(entry->ID);
    if (!task) continue;
    // This is a reference into the saved task, so the assignment below changes the save data
    // directly.
    int& count = GetUserTaskData(task->ID)->count;
    const int target = GetTaskTargetValue(task, 0, 1);
    // Meeting the enemy again ends here: a finished task is neither written nor saved again.
    if (count >= target) continue;
    count = target;
    // Saving happens per changed entry. A caller with many updates can pass `noSave` and save once
    // at the end.
    if (!noSave) SaveData();
  }
}

void AddMonsterBookKillCount(std::string_view enemyId, int killLevel, int kills, bool noSave) {
  for (const auto& entry : GetMonsterBookDataListByHeroID(enemyId)) {
    const Ptr<const TaskData> task = GetMonsterBookKillTask(entry->ID, killLevel);
    if (!task) continue;
    int& count = GetUserTaskData(task->ID)->count;
    // Progress stops at the target: 95 kills plus 10 with a target of 100 give 100. The saturating
    // sum keeps a huge kill count from wrapping around before the limit applies.
    count = std::min(SaturatingAdd(count, kills), GetTaskTargetValue(task, 0, INT32_MAX));
    if (!noSave) SaveData();
  }
}

Ptr<const TaskData> GetMonsterBookKillTask(std::string_view entryId, int killLevel) {
  // Levels out of range go to the nearest one, so 0 is treated as 1 and 5 as 3.
  return TaskDataHandler::Instance().GetMonsterBookKillTask(entryId, Clamp(killLevel, 1, kKillLevels));
}

// Both a claimable and a claimed unlock task count as unlocked; collecting the reward is not
// required.
bool IsMonsterBookUnlocked(std::string_view entryId) { return UnlockState(entryId) != TaskState::kInProgress; }

int GetMonsterBookRewardState(std::string_view entryId) {
  const int state = UnlockState(entryId);
  return state == TaskState::kClaimable ? 2 : state == TaskState::kClaimed ? 1 : 0;
}

bool HasMonsterBookRewardCanGet(std::string_view entryId) {
  return Contains(EntryTaskStates(entryId), TaskState::kClaimable);
}

bool IsMonsterBookAllTaskRewardGet(std::string_view entryId) {
  // The list holds at least the unlock state, so this cannot be true merely because an entry has
  // no tasks.
  return std::ranges::all_of(EntryTaskStates(entryId), [](int state) { return state == TaskState::kClaimed; });
}

int GetMonsterBookChestGetIndex() { return ToInt(GetUserKVData(KVkeyType::MonsterBookChestGet)->v); }
void SetMonsterBookChestGetIndex(int index) {
  // The index is stored in a float, which holds whole numbers exactly up to 16,777,216.
  EditUserKVData(KVkeyType::MonsterBookChestGet)->v = static_cast<float>(index);
}

int GetMonsterBookChestState(Ptr<const TaskData> chest) {
  return GetChestState(chest, GetMonsterBookChestGetIndex(),
                       UserItemData_Utility::GetItemCount(UserItemType::MonsterBookAp));
}

Ptr<const TaskData> GetCurrentMonsterBookChestTask() {
  const auto chests = TaskDataHandler::Instance().GetMonsterBookChestTasks(kBookChests);
  for (const auto& chest : chests) {
    // Claimable chests and those still in progress both stop the search, so the result is the
    // chest to show next, not necessarily one that can be opened.
    if (GetMonsterBookChestState(chest) != TaskState::kClaimed) return chest;
  }
  return chests.empty() ? nullptr : chests.back();
}

ItemList ClaimMonsterBookTaskReward(std::string_view taskId) {
  // Returning before any change means that a call for an unfinished or already claimed task grants
  // nothing.
  if (taskId.empty() || GetTaskState(taskId) != TaskState::kClaimable) return {};
  ItemList rewards = GetTaskRewerdByTaskID(taskId);
  // The inventory takes the copies, while the caller gets the list built from the task for
  // display.
  UserItemData_Utility::AddUserItemData(UserItemData_Utility::CopyItemList(rewards));
  AddTaskGetIndex(taskId, 1);
  return rewards;
}

ItemList ClaimMonsterBookChestReward(Ptr<const TaskData> chest) {
  if (GetMonsterBookChestState(chest) != TaskState::kClaimable) return {};
  // The index is the chest's target value, not its position: claiming a chest with a target of 30
  // stores 30. GetMonsterBookChestState reads it back to judge the chests.
  SetMonsterBookChestGetIndex(GetTaskTargetValue(chest, 0));
  return UserItemData_Utility::GrantRewardKeys(chest->ChestReward);
}

}  // namespace UserTaskData_Utility
