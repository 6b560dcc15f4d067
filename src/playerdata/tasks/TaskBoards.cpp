/*
 * Tracks how far the point chests of the task boards have been claimed and whether anything is
 * ready to collect. One table ties a task type to its key/value record and its point item, and a
 * type outside the table falls back to zero or an empty name. Chest states are not stored: they
 * are worked out on each call from the last place claimed and the points held. A restart therefore
 * has to reset the tasks, the points and the claimed place together.
 */
#include "playerdata/tasks/TaskBoards.h"

#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Math.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/SignIn.h"
#include "playerdata/tasks/TaskProgress.h"

namespace UserTaskData_Utility {
namespace {

struct ChestBoard {
  std::string_view taskType;
  /// The record's `v` is the last place claimed, its `l` the start of the period.
  std::string_view recordKey;
  std::string_view pointItem;
};
constexpr ChestBoard kChestBoards[] = {
    {TaskType::Daily, KVkeyType::DailyChestGet, UserItemType::DailyAp},
    {TaskType::Weekly, KVkeyType::WeeklyChestGet, UserItemType::WeeklyAp},
    {TaskType::SignIn, KVkeyType::SignInChestGet, UserItemType::SignInAp},
    {TaskType::DailyLevel, KVkeyType::DailyLevelChestGet, UserItemType::DailyLevelAp},
};

const ChestBoard* FindChestBoard(std::string_view taskType) {
  const auto found = std::ranges::find(kChestBoards, taskType, &ChestBoard::taskType);
  return found == std::end(kChestBoards) ? nullptr : found;
}

// True for the daily, weekly and daily level boards. Sign-in has a row in the table but is left
// out, as it moves on by days claimed and not by a start time.
bool HasPeriod(std::string_view taskType) { return FindChestBoard(taskType) && taskType != TaskType::SignIn; }

bool HasClaimableTask(const TaskDataHandler::Rows& tasks) {
  return std::ranges::any_of(tasks, [](const auto& task) { return GetTaskState(task->ID) == TaskState::kClaimable; });
}

bool HasClaimableChest(std::string_view taskType) {
  return std::ranges::any_of(TaskDataHandler::Instance().GetChestForType(taskType), [&](const auto& chest) {
    return GetTaskApChestState(chest->ID, taskType) == TaskState::kClaimable;
  });
}

// Passes the days claimed where other boards pass points, so here a chest's Ap is a number of
// days.
bool HasClaimableSignInChest() {
  return std::ranges::any_of(GetDay7ChestTask(), [](const std::string& id) {
    return GetChestState(TaskDataHandler::Instance().Get(id), Get7DayGetData(), GetSignDayCount()) ==
           TaskState::kClaimable;
  });
}

}  // namespace

int64_t GetChestStartTime(std::string_view taskType) {
  const ChestBoard* board = FindChestBoard(taskType);
  return board ? GetUserKVData(board->recordKey)->l : 0;
}

void SetChestStartTime(std::string_view taskType, int64_t time) {
  if (const ChestBoard* board = FindChestBoard(taskType)) EditUserKVData(board->recordKey)->l = time;
}

// Overwrites each record with a fresh one that has only the id set, so count and claimed steps
// both go back to their defaults. UpdateUserTaskData skips a task whose event is closed.
void ResetUserTaskData(std::string_view taskType) {
  for (const auto& task : TaskDataHandler::Instance().GetTaskByType(taskType)) UpdateUserTaskData({.id = task->ID});
  SaveData();
}

void ResetUseItemApData(std::string_view itemType) {
  if (const ItemPtr points = UserItemData_Utility::GetItem(itemType)) points->count = 0;
  SaveData();
}

int GetChestGetIndex(std::string_view taskType) {
  const ChestBoard* board = FindChestBoard(taskType);
  return board ? ToInt(GetUserKVData(board->recordKey)->v) : 0;
}

void SetApChestGetData(std::string_view taskType, int getIndex) {
  if (const ChestBoard* board = FindChestBoard(taskType))
    EditUserKVData(board->recordKey)->v = static_cast<float>(getIndex);
}

std::string_view GetTaskApItemType(std::string_view taskType) {
  const ChestBoard* board = FindChestBoard(taskType);
  return board ? board->pointItem : "";
}

// A chest's first target is its place in the claim order. The claimed test comes first, so
// spending or resetting points cannot reopen a chest. With place 2 claimed, a chest at place 3
// with Ap 60 is in progress at 50 points and claimable at 60, while places 1 and 2 are claimed at
// any number of points.
int GetChestState(Ptr<const TaskData> chest, int claimedIndex, int points) {
  if (!chest) return TaskState::kInProgress;
  if (claimedIndex >= GetTaskTargetValue(chest, 0)) return TaskState::kClaimed;
  return points >= chest->Ap ? TaskState::kClaimable : TaskState::kInProgress;
}

int GetTaskApChestState(std::string_view chestId, std::string_view taskType) {
  const ChestBoard* board = FindChestBoard(taskType);
  if (!board) return TaskState::kInProgress;
  return GetChestState(TaskDataHandler::Instance().Get(chestId), GetChestGetIndex(taskType),
                       UserItemData_Utility::GetItemCount(board->pointItem));
}

int IsMaxTaskChestAp(std::string_view taskType, int existAp) {
  if (!HasPeriod(taskType)) return -1;
  const auto chests = TaskDataHandler::Instance().GetChestForType(taskType);
  if (chests.empty()) return -1;
  // Takes the last row as the top chest, so it relies on the rows' order. With 80 points held, 30
  // in existAp and a last chest at 100, the result is 10; it is negative while the sum falls
  // short.
  return existAp + UserItemData_Utility::GetItemCount(GetTaskApItemType(taskType)) - chests.back()->Ap;
}

bool RedPointTask(std::string_view taskType) {
  if (taskType == TaskType::SignIn) return HasClaimableTask(GetCurrentWeekSignInTasks()) || HasClaimableSignInChest();
  const auto tasks = TaskDataHandler::Instance().GetTaskByType(taskType);
  if (HasPeriod(taskType)) return HasClaimableTask(tasks) || HasClaimableChest(taskType);
  // Achievements have tasks but no chests in the table; any type not handled above gives false.
  return taskType == TaskType::Achievement && HasClaimableTask(tasks);
}

}  // namespace UserTaskData_Utility
