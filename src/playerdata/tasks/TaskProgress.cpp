/*
 * Keeps a record for each task with its count and the number of targets claimed, and derives
 * state, shown count and rewards from that and the task's table row. AddTaskTrackingID raises the
 * count of the open tasks that follow an id, and hands the old and new counts of sprint tasks on
 * for reporting. GetTaskState and GetTaskRewerdByTaskID both read the step at the claimed number,
 * so the reward has to be fetched before AddTaskGetIndex moves it on. IsActivityOpenForTask guards
 * these writes for tasks of events.
 */
#include "playerdata/tasks/TaskProgress.h"

#include "config/tables/tasks/TaskData.h"
#include "config/tables/tasks/TaskTrackingIDData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyIndex.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/tasks/TaskBoards.h"
#include "services/analytics/ActivityEvents.h"

namespace UserTaskData_Utility {
namespace {

constexpr char kSprint[] = "LimitTimeSprint";

Ptr<const TaskData> TaskRow(std::string_view taskId) { return TaskDataHandler::Instance().Get(taskId); }

// The record is created on first request, so even a plain query such as GetTaskState can lengthen
// the saved list. The shared pointer stays valid when the list grows.
std::shared_ptr<UserTaskData> FindOrAddRecord(std::string_view taskId) {
  static KeyIndex<UserTaskData, &UserTaskData::id> index;
  auto& records = UserDoc().taskList;
  if (auto record = index.Find(records, taskId)) return record;
  return records.emplace_back(std::make_shared<UserTaskData>(UserTaskData{.id = std::string(taskId)}));
}

/// Empty for a task that pays no points.
std::string PointItemOf(const TaskData& task, std::string_view activityType) {
  // Sign-in tasks pay no points although their board has a point item. With an event named, only
  // tasks of that event's own task type pay.
  if (activityType.empty()) return std::string(task.Type == TaskType::SignIn ? "" : GetTaskApItemType(task.Type));
  if (task.Type != UserActivity_Utility::GetTimeActivityTaskType(activityType)) return {};
  return UserActivity_Utility::GetTimeActivityTaskApItemType(activityType);
}

bool IsCampaignOver(std::string_view completeCondition) {
  if (completeCondition == "NormOver") return UserStageData_Utility::IsMainLevelPass(Difficulty::kNormal);
  if (completeCondition == "EliOver") return UserStageData_Utility::IsMainLevelPass(Difficulty::kElite);
  return completeCondition == "NightOver" && UserStageData_Utility::IsMainLevelPass(Difficulty::kNightmare);
}

}  // namespace

// For PassChapter tasks the count is recomputed on each call, which replaces whatever
// AddTaskTrackingID added: five unlocked levels give 4. A record whose row is gone from the table
// is set to 0.
std::shared_ptr<UserTaskData> GetUserTaskData(std::string_view taskId) {
  const Ptr<const TaskData> task = TaskRow(taskId);
  std::shared_ptr<UserTaskData> record = FindOrAddRecord(taskId);
  if (!task) {
    record->count = 0;
  } else if (task->TaskTrackingID == "PassChapter") {
    record->count = Count(UserDoc().levelProgress.unLockLevels) - 1;  // So that replays do not count.
  }
  return record;
}

// Replaces the whole record, claimed steps included, so the caller has to fill in every field it
// wants to keep. An id without a row passes the check and is written too.
void UpdateUserTaskData(const UserTaskData& data) {
  if (IsActivityOpenForTask(TaskRow(data.id))) *FindOrAddRecord(data.id) = data;
}

// The id must have a row. Claims do not lower the count, so targets are totals: with targets 10,
// 20 and 30 and one claimed, a count of 15 is in progress and 20 is claimable. After three claims,
// or with no targets at all, the task is claimed.
int GetTaskState(std::string_view taskId) {
  const std::vector<int>& targets = TaskRow(taskId)->Target;
  const auto record = GetUserTaskData(taskId);
  if (record->getIndex >= Count(targets)) return TaskState::kClaimed;
  return record->count >= targets.at(record->getIndex) ? TaskState::kClaimable : TaskState::kInProgress;
}

int GetTaskTargetValue(Ptr<const TaskData> task, int index, int fallback) {
  if (!task || task->Target.empty()) return fallback;
  return task->Target[Clamp(index, 0, Count(task->Target) - 1)];
}

int GetShownTaskCount(std::string_view taskId, int target) {
  return Clamp(GetUserTaskData(taskId)->count, 0, std::max(target, 0));
}

void AddTaskTrackingID(std::string_view trackingId, int count, bool noSave) {
  if (trackingId.empty()) return;
  for (const auto& task : TaskDataHandler::Instance().WhereEqual(&TaskData::TaskTrackingID, trackingId)) {
    if (!IsActivityOpenForTask(task)) continue;
    const auto record = GetUserTaskData(task->ID);
    // The old count is kept for the sprint report. The addition saturates, so a huge count stays
    // at the limit and does not wrap round to a negative one.
    const int before = std::exchange(record->count, SaturatingAdd(record->count, count));
    if (IsLimitTimeSprintTask(task)) TryTrackLimitTimeSprintProgressAndFinish(task, before, record->count);
  }
  // Saves once after the loop, even if no task matched. Callers that add to several ids can pass
  // noSave and save once themselves.
  if (!noSave) SaveData();
}

void TaskTrackingCheckOver() {
  for (const auto& task : TaskDataHandler::Instance().GetAllTasks()) {
    const auto record = GetUserTaskData(task->ID);
    const auto tracking = TaskTrackingIDDataHandler::Instance().Get(task->TaskTrackingID);
    // The last target covers the earlier ones, so all steps still unclaimed become claimable at
    // once.
    if (tracking && !task->Target.empty() && IsCampaignOver(tracking->CompleteCondition))
      record->count = task->Target.back();
  }
  SaveData();
}

ItemList GetTaskRewerdByTaskID(std::string_view taskId, std::string_view activityType) {
  const Ptr<const TaskData> task = TaskRow(taskId);
  const int step = GetUserTaskData(taskId)->getIndex;
  std::vector<std::string> keys;
  // Gems differ by step and are left out when the list has no entry or a zero for it; the chest
  // reward and the points are the same at each step. Keys join an item type and an amount, so with
  // gems of 10 and 20 the second step's key ends in _20.
  if (HasIndex(task->Diamond, step) && task->Diamond[step] > 0)
    keys.push_back(fmt::format("{}_{}", UserItemType::Gem, task->Diamond[step]));
  Append(keys, task->ChestReward);
  if (const std::string points = PointItemOf(*task, activityType); !points.empty())
    keys.push_back(fmt::format("{}_{}", points, task->Ap));
  return UserItemData_Utility::GetItemsByKeyList(keys, false);
}

void AddTaskGetIndex(std::string_view taskId, int count) {
  if (!IsActivityOpenForTask(TaskRow(taskId))) return;
  // The index is not capped here; GetTaskState treats anything at or past the number of targets as
  // claimed.
  GetUserTaskData(taskId)->getIndex += count;
  SaveData();
}

bool IsActivityOpenForTask(Ptr<const TaskData> task) {
  // A missing row counts as open, so records of ids without a row can still be written. Below, the
  // theme and sprint events are tested before the holidays, and a task that belongs to no event is
  // open.
  if (!task) return true;
  if (IsThemeChallengeTask(task)) {
    return UserCycleActivityData_Utility::GetCycleActivityOpenState("ThemeChallenge") &&
           UserCycleActivityData_Utility::IsThemeChallengeTaskUnlocked(task->ID);
  }
  if (IsLimitTimeSprintTask(task)) return UserCycleActivityData_Utility::IsLimitTimeSprintTaskEnabled(task->ID);
  const std::optional<std::string> holiday = IsTimeActivityTask(task);
  return !holiday || UserActivity_Utility::isTimeActivityTaskOpen(*holiday);
}

bool IsThemeChallengeTask(Ptr<const TaskData> task) {
  return task && task->Type.starts_with("ThemeChallenge_") && task->ID.starts_with("ThemeChallengeTask_");
}

bool IsLimitTimeSprintTask(Ptr<const TaskData> task) {
  return task && task->Type == kSprint && task->ID.starts_with("LimitTimeSprint_");
}

std::optional<std::string> IsTimeActivityTask(Ptr<const TaskData> task) {
  // The first holiday in the list that matches wins.
  for (const std::string& holiday : UserActivity_Utility::GetAllTimeActivityTypes()) {
    if (IsMatchTimeActivityTask(task, holiday)) return holiday;
  }
  return std::nullopt;
}

bool IsMatchTimeActivityTask(Ptr<const TaskData> task, std::string_view activityType) {
  if (!task || task->Type.empty()) return false;
  // An empty prefix has to be ruled out, as every string starts with the empty one and any task
  // would match.
  const auto idStartsWith = [&](const std::string& prefix) { return !prefix.empty() && task->ID.starts_with(prefix); };
  return task->Type == UserActivity_Utility::GetTimeActivityTaskType(activityType) ||
         task->Type == UserActivity_Utility::GetTimeActivitySignInTaskType(activityType) ||
         idStartsWith(UserActivity_Utility::GetTimeActivityTaskIdPrefix(activityType)) ||
         idStartsWith(UserActivity_Utility::GetTimeActivityTaskChestPrefix(activityType));
}

void TryTrackLimitTimeSprintProgressAndFinish(Ptr<const TaskData> task, int oldCount, int newCount) {
  const int target = GetTaskTargetValue(task, 0);
  const int reached = Clamp(newCount, 0, target);
  // Both counts are cut off at the target, so progress past it reports nothing and the finish is
  // sent only on crossing it: with a target of 50, going from 40 to 55 reports 100 percent, and
  // from 50 to 60 nothing. A target below 1 would also break the division.
  if (target < 1 || reached == Clamp(oldCount, 0, target)) return;

  const bool hasFinished = reached == target;
  // Has to run before the rank is read, so that the events carry the rank as it stands after the
  // refresh.
  if (hasFinished) UserCycleActivityData_Utility::RefreshLimitTimeSprintPlayerFinishStateIfNeeded();
  // Widened to 64 bits because reached * 100 passes the int range from about 21.5 million. It
  // rounds down, so 1 of 3 gives 33, and 100 appears only at the finish.
  const int percent = static_cast<int>(int64_t{reached} * 100 / target);
  const int rank = UserCycleActivityData_Utility::GetLimitTimeSprintCurrentRank();
  const int turn = UserCycleActivityData_Utility::GetCycleActivityTurnNumber(kSprint);
  TrackSdkUtility::sprint_progress(task->ID, percent, rank, hasFinished ? MyTime::SystemTime() : 0, turn);
  if (hasFinished) TrackSdkUtility::sprint_finish(rank, 1, turn);
}

}  // namespace UserTaskData_Utility
