/*
 * Gives the events shared helpers for reading rule texts and for changing their saved records. The
 * parsers tolerate bad input: a wrong date gives nothing, and a bad entry is dropped without
 * losing the others. The record helpers write to key/value records, items and task progress, and
 * mostly check first whether there is anything to change. The rest answer which tasks or chests
 * can be claimed.
 */
#include "playerdata/events/EventRecords.h"

#include "config/tables/tasks/TaskData.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"

namespace EventRecords {

std::optional<int64_t> ParseRuleDate(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '|');
  if (fields.size() != 3) return std::nullopt;
  // A field that is not a number becomes 0 and is left to the validity check below.
  const auto field = [&](int index) { return TryParseInt(fields[index]).value_or(0); };
  const DateTime date{field(0), field(1), field(2)};
  return date.IsValid() ? std::optional(date.ToSeconds()) : std::nullopt;
}

std::vector<std::vector<int>> ParseRuleEntries(std::string_view text, int fields) {
  std::vector<std::vector<int>> entries;
  for (const std::string& entry : SplitNonEmpty(text, ',')) {
    std::vector<int> numbers;
    for (const std::string& field : Split(entry, '_')) {
      const std::optional<int> number = TryParseInt(field);
      // Reading stops at the first field that is not a number. "1_10_x" is kept as 1 and 10 if two
      // fields are asked for, and dropped if three are. Further numbers are kept, so an entry can
      // be longer than `fields`.
      if (!number) break;
      numbers.push_back(*number);
    }
    if (Count(numbers) >= fields) entries.push_back(std::move(numbers));
  }
  return entries;
}

int GetNumber(std::string_view key) { return ToInt(GetUserKVData(key)->v); }

void SetNumber(std::string_view key, float value) {
  if (GetUserKVData(key)->v != value) EditUserKVData(key)->v = value;
}

void AddNumber(std::string_view key, int amount) { EditUserKVData(key)->v += amount; }

void RemoveAll(std::string_view itemType) {
  const int held = UserItemData_Utility::GetItemCount(itemType);
  if (held > 0) UserItemData_Utility::ReduceUserItemCount(itemType, held);
}

void ResetTasks(const TaskRows& tasks) {
  for (const Ptr<const TaskData> task : tasks) {
    const std::shared_ptr<UserTaskData> record = UserTaskData_Utility::GetUserTaskData(task->ID);
    // Skips untouched tasks, so resetting them again does not mark the save.
    if (record->count == 0 && record->getIndex == 0) continue;
    record->count = record->getIndex = 0;
    SaveData();
  }
}

TaskRows TasksWithIdPrefix(std::string_view prefix) {
  TaskRows tasks = TaskDataHandler::Instance().GetDatasByKey(prefix);
  // The lookup alone is not relied on to match the start of the id. `tasks` is a copy, so erasing
  // leaves the table as it is.
  std::erase_if(tasks, [&](Ptr<const TaskData> task) { return !task->ID.starts_with(prefix); });
  return tasks;
}

bool IsClaimable(Ptr<const TaskData> task) {
  return UserTaskData_Utility::GetTaskState(task->ID) == TaskState::kClaimable;
}

// With 50 points, a chest that needs 40 and has index 3 is due if the last claim was 2, but not if
// it was 3. A chest without a target is never due.
bool IsChestDue(Ptr<const TaskData> chest, int points, int claimedIndex) {
  return !chest->Target.empty() && points >= chest->Ap && claimedIndex < chest->Target.front();
}

std::optional<int> LastClaimableGroup(const TaskGroups& groups, int lastGroup) {
  std::optional<int> found;
  for (const auto& [group, tasks] : groups) {
    // An empty optional is less than any number, so the first match always passes. The result does
    // not depend on the order of the groups.
    if (group <= lastGroup && group > found && std::ranges::any_of(tasks, IsClaimable)) found = group;
  }
  return found;
}

}  // namespace EventRecords
