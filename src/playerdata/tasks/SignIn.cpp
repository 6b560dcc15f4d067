/*
 * Runs a seven-day sign-in cycle whose week is the number of days signed divided by seven. Task
 * rows are found by an id made of day and week, with fallbacks where a week lacks rows.
 * OpenNextSignInDay completes the task of the first unclaimed day but does not raise the day
 * count; AddSignDayCount is a separate call. The last functions serve the chests of the same task
 * type and the age of the feature.
 */
#include "playerdata/tasks/SignIn.h"

#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/TaskType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskProgress.h"
#include "playerdata/time/Timestamp_Utility.h"

namespace UserTaskData_Utility {
namespace {

constexpr int kSignInDays = 7;
constexpr int kChestsOnOffer = 5;

Ptr<const TaskData> SignInRow(int day, int week) {
  return TaskDataHandler::Instance().Find(GetSignInTaskId(day, week));
}

bool IsDayClaimed(Ptr<const TaskData> day) { return GetTaskState(day->ID) == TaskState::kClaimed; }

Ptr<const TaskData> RowOfDay(int day, int week) {
  Ptr<const TaskData> row = SignInRow(day, week);
  // A day without a row for this week falls back to the row without a week in its id.
  if (!row) row = SignInRow(day, 0);
  // Only days already signed this week can need the older row. A count of 10 leaves 3, so days 1
  // to 3 go on to the check and day 4 returns at once.
  if (!row || week == 0 || day > GetSignDayCount() % kSignInDays) return row;

  // The day may have been claimed before the table gained this week's rows.
  const Ptr<const TaskData> earlier = SignInRow(day, week - 1);
  // The older row wins only if it is claimed and the new one is not, so a claimed day does not
  // show up as unclaimed.
  return earlier && IsDayClaimed(earlier) && !IsDayClaimed(row) ? earlier : row;
}

}  // namespace

std::string GetSignInTaskId(int day, int week) {
  return week < 1 ? fmt::format("SignIn{}", day) : fmt::format("SignIn{}_{}", day, week);
}

int GetMaxSignInConfigWeek() {
  int last = 0;
  for (const auto& task : TaskDataHandler::Instance().GetDatas()) {
    if (!task->ID.starts_with("SignIn1_")) continue;
    const int week = TryParseInt(AfterFirst(task->ID, '_')).value_or(0);
    // A week counts only if it has rows for both day 1 and day 7. An id whose week cannot be read
    // becomes 0 and is passed over.
    if (week > last && SignInRow(kSignInDays, week)) last = week;
  }
  return last;
}

std::vector<Ptr<const TaskData>> GetCurrentWeekSignInTasks() {
  // Past the last configured week, that week repeats: a count of 30 gives week 4, but with weeks
  // up to 2 the rows of week 2 are used.
  const int week = std::min(GetSignInDisplayWeekBySignDay(), GetMaxSignInConfigWeek());
  std::vector<Ptr<const TaskData>> days;
  for (int day = 1; day <= kSignInDays; ++day) {
    if (const Ptr<const TaskData> row = RowOfDay(day, week)) days.push_back(row);
  }
  return days;
}

void OpenNextSignInDay() {
  const std::vector<Ptr<const TaskData>> days = GetCurrentWeekSignInTasks();
  if (days.empty()) return;

  auto next = std::ranges::find_if_not(days, IsDayClaimed);
  // With all days claimed, each task is rewritten with only its id and the cycle begins again at
  // the first day.
  if (next == days.end()) {
    for (const auto& day : days) UpdateUserTaskData({.id = day->ID});
    next = days.begin();
  }
  int& count = GetUserTaskData((*next)->ID)->count;
  // A second call before the claim finds the same day and leaves its count alone, so no day is
  // skipped. Taking the larger value never lowers progress.
  count = std::max(count, GetTaskTargetValue(*next, 0));
  SaveData();
}

int GetSignDayCount() { return ToInt(GetUserKVData(KVkeyType::SignCount)->v); }
void AddSignDayCount() { EditUserKVData(KVkeyType::SignCount)->v += 1; }
int GetSignInDisplayWeekBySignDay() { return std::max(GetSignDayCount(), 0) / kSignInDays; }
// Here the seventh day still belongs to the week it completes: a count of 7 gives 0, while the
// display week above is already 1. At 8 both give 1.
int GetSignInConfigWeekBySignDay() { return std::max(GetSignDayCount() - 1, 0) / kSignInDays; }
void Set7DayGetTime() { EditUserKVData(KVkeyType::Day7UnlockDay)->l = MyTime::SystemTime(); }
int64_t Get7DayGetTime() { return GetUserKVData(KVkeyType::Day7UnlockDay)->l; }

int Get7DayHasDayTime() {
  const int64_t now = MyTime::SystemTime();
  // The start is read from the text field `s`, not from `l`, which Set7DayGetTime writes.
  // Unreadable text counts as now, which gives day 1.
  const int64_t firstRun = TryParseInt64(GetUserKVData(KVkeyType::Day7UnlockDay)->s).value_or(now);
  return Timestamp_Utility::GetDaysBetweenTimestamps(now, firstRun) + 1;
}

std::vector<std::string> GetDay7ChestTask() {
  const auto chests = TaskDataHandler::Instance().GetChestForType(TaskType::SignIn);
  // Chests are shown in pages of five. With 12 chests, an index of 7 gives places 5 to 9, and an
  // index of 10 gives 7 to 11, so the last page is still full.
  const int end = std::min((Get7DayGetData() / kChestsOnOffer + 1) * kChestsOnOffer, Count(chests));
  std::vector<std::string> ids;
  for (int place = std::max(end - kChestsOnOffer, 0); place < end; ++place) ids.push_back(chests[place]->ID);
  return ids;
}

int Get7DayGetData() { return GetChestGetIndex(TaskType::SignIn); }
void Set7DayChestGet(int index) { SetApChestGetData(TaskType::SignIn, index); }

}  // namespace UserTaskData_Utility
