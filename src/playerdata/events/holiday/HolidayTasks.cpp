/*
 * Groups an event's tasks by the day encoded in their IDs, finds what can be claimed, and tracks
 * chest progress. The day and order come from parsing the ID against the event's prefix, so task
 * IDs must follow that pattern. Chests depend on two separate stores: points are an inventory item
 * count, while the last claimed chest is a number kept under a key for each event.
 */
#include "playerdata/events/holiday/HolidayTasks.h"

#include "config/tables/tasks/TaskData.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/events/holiday/HolidayKeys.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/tasks/TaskProgress.h"

namespace UserTimeActivityData_Utility {
namespace {

struct TaskPlace {
  int day = 0;
  int order = 0;
};

/// From an id like "Holiday1DailyTask_3_2"; the first underscore may be missing.
TaskPlace PlaceOf(std::string_view id, std::string_view prefix) {
  // With prefix "Holiday1DailyTask", "Holiday1DailyTask_3_2" shrinks to "_3_2", then "3_2", giving
  // day 3 and order 2. A part that is not a number becomes 0.
  if (id.starts_with(prefix)) id.remove_prefix(prefix.size());
  if (id.starts_with('_')) id.remove_prefix(1);
  const auto leadingNumber = [](std::string_view text) { return TryParseInt(BeforeFirst(text, '_')).value_or(0); };
  return {leadingNumber(id), leadingNumber(AfterFirst(id, '_'))};
}

TaskRows TasksOf(std::string_view activityType) {
  const std::string type = GetTimeActivityTaskTableType(activityType);
  return type.empty() ? TaskRows() : TaskDataHandler::Instance().GetTypeTaskDataList(type);
}

TaskGroups TasksByDay(std::string_view activityType) {
  const std::string prefix = GetTimeActivityTaskIdPrefix(activityType);
  TaskGroups days;
  for (const Ptr<const TaskData> task : TasksOf(activityType)) days[PlaceOf(task->ID, prefix).day].push_back(task);
  return days;
}

}  // namespace

TaskGroups GetTimeActivityTaskTable(std::string_view activityType) {
  const std::string prefix = GetTimeActivityTaskIdPrefix(activityType);
  const auto displayOrder = [&](Ptr<const TaskData> task) {
    const int state = UserTaskData_Utility::GetTaskState(task->ID);
    // False sorts before true, so claimable tasks lead; the rest follow by ascending state, then
    // by the order in the ID.
    return std::tuple(state != TaskState::kClaimable, state, PlaceOf(task->ID, prefix).order);
  };
  TaskGroups days = TasksByDay(activityType);
  for (auto& [day, tasks] : days) std::ranges::stable_sort(tasks, {}, displayOrder);
  return days;
}

int GetMaxCompletableTimeActivityTaskDay(std::string_view activityType) {
  const int today = UICommon_Utility::GetTimeActivityOpenDays(activityType);
  // Before the event's first day nothing counts, and -1 also stands for no claimable task.
  return today < 1 ? -1 : EventRecords::LastClaimableGroup(TasksByDay(activityType), today).value_or(-1);
}

bool HasCompletableTimeActivityTask(std::string_view activityType) {
  return GetMaxCompletableTimeActivityTaskDay(activityType) >= 0;
}

bool IsTimeActivityTaskChestClaimable(std::string_view activityType) {
  if (activityType.empty()) return false;
  const int points = UserItemData_Utility::GetItemCount(GetTimeActivityApType(activityType));
  const int claimed = GetTimeActivityTaskChestGetIndex(activityType);
  // One due chest is enough.
  return std::ranges::any_of(
      TaskDataHandler::Instance().GetChestForType({}, activityType),
      [&](Ptr<const TaskData> chest) { return EventRecords::IsChestDue(chest, points, claimed); });
}

std::string GetTimeActivityTaskChestGetKey(std::string_view activityType) {
  return KeyOfEvent(activityType, "_TaskChestGet");
}

int GetTimeActivityTaskChestGetIndex(std::string_view activityType) {
  return activityType.empty() ? 0 : EventRecords::GetNumber(GetTimeActivityTaskChestGetKey(activityType));
}

void SetTimeActivityTaskChestGetIndex(std::string_view activityType, int index) {
  if (!activityType.empty()) EventRecords::SetNumber(GetTimeActivityTaskChestGetKey(activityType), index);
}

// Index and points are cleared together because IsTimeActivityTaskChestClaimable weighs one
// against the other; old points must not count towards the new round's chests.
void ClearTimeActivityTaskChestGetIndex(std::string_view activityType) {
  SetTimeActivityTaskChestGetIndex(activityType, 0);
  EventRecords::ResetTasks(TasksOf(activityType));
  EventRecords::RemoveAll(GetTimeActivityApType(activityType));
}

}  // namespace UserTimeActivityData_Utility
