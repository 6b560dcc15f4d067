// Tasks, stages and events, as far as the stand-alone rules and the analytics call them.
#include "pending/Pending.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace UserTaskData_Utility {
// Empty for every task, so a loop that grants the items runs zero times.
PENDING ItemList GetTaskRewerdByTaskID(std::string_view, std::string_view) { return NotBuiltYet<ItemList>(); }
PENDING void AddTaskGetIndex(std::string_view, int) { NotBuiltYet(); }
PENDING int GetChestGetIndex(std::string_view) { return NotBuiltYet<int>(); }
// Stores neither argument, so no later read can return them.
PENDING void SetApChestGetData(std::string_view, int) { NotBuiltYet(); }
// Returns an int despite the name; 0 reads as false in a condition.
PENDING int IsMaxTaskChestAp(std::string_view, int) { return NotBuiltYet<int>(); }
// The vector holds no null pointers but no first element either, so callers must check it before
// front().
PENDING std::vector<Ptr<const TaskData>> GetCurrentWeekSignInTasks() {
  return NotBuiltYet<std::vector<Ptr<const TaskData>>>();
}
PENDING int GetSignDayCount() { return NotBuiltYet<int>(); }
// Changes nothing that GetSignDayCount reads: the count is 0 before and after.
PENDING void AddSignDayCount() { NotBuiltYet(); }
PENDING void Set7DayGetTime() { NotBuiltYet(); }
PENDING std::vector<std::string> GetDay7ChestTask() { return NotBuiltYet<std::vector<std::string>>(); }
PENDING int Get7DayGetData() { return NotBuiltYet<int>(); }
PENDING void Set7DayChestGet(int) { NotBuiltYet(); }
}  // namespace UserTaskData_Utility

namespace UserStageData_Utility {
// GetChooseStage, in battle-progression.cpp, returns an empty string whatever was chosen here.
PENDING void SetChooseStage(std::string_view) { NotBuiltYet(); }
}  // namespace UserStageData_Utility

namespace UserActivity_Utility {
// Also weak in events.cpp. The linker keeps one of the two, and it may be either, so the bodies
// must agree.
PENDING std::string GetTimeActivityTaskApItemType(std::string_view) { return NotBuiltYet<std::string>(); }
}  // namespace UserActivity_Utility

namespace UserCycleActivityData_Utility {
// No group has an entry, so an index from GetThemeChallengeUnlockedGroupIndex finds nothing here.
PENDING OrderedMap<int, std::vector<Ptr<const TaskData>>> GetThemeChallengeTaskTable() {
  return NotBuiltYet<OrderedMap<int, std::vector<Ptr<const TaskData>>>>();
}
PENDING int GetThemeChallengeUnlockedGroupIndex() { return NotBuiltYet<int>(); }
PENDING bool IsThemeChallengeTaskClaimed(std::string_view) { return NotBuiltYet<bool>(); }
// IsThemeChallengeTaskClaimed stays false after this, so it cannot tell a second claim from the
// first.
PENDING void MarkThemeChallengeTaskClaimed(std::string_view) { NotBuiltYet(); }
PENDING int GetThemeChallengeChestGetIndex() { return NotBuiltYet<int>(); }
PENDING void SetThemeChallengeChestGetIndex(int) { NotBuiltYet(); }
}  // namespace UserCycleActivityData_Utility

namespace UserTimeActivityData_Utility {
PENDING OrderedMap<int, std::vector<Ptr<const TaskData>>> GetTimeActivityTaskTable(std::string_view) {
  return NotBuiltYet<OrderedMap<int, std::vector<Ptr<const TaskData>>>>();
}
PENDING int GetTimeActivityTaskChestGetIndex(std::string_view) { return NotBuiltYet<int>(); }
// The index passed is dropped, and GetTimeActivityTaskChestGetIndex goes on returning 0.
PENDING void SetTimeActivityTaskChestGetIndex(std::string_view, int) { NotBuiltYet(); }
PENDING bool IsActivateTimeActivityFun(std::string_view) { return NotBuiltYet<bool>(); }
PENDING bool IsActivateTimeActivitySVIPFun(std::string_view) { return NotBuiltYet<bool>(); }
}  // namespace UserTimeActivityData_Utility

namespace UserDailyBuffData_Utility {
PENDING std::vector<std::string> GetEndlessModeNotOccupyHero() { return NotBuiltYet<std::vector<std::string>>(); }
// An empty list: a search for a hero id finds none.
PENDING std::vector<std::string> GetEndlessModeDoublingHero() { return NotBuiltYet<std::vector<std::string>>(); }
}  // namespace UserDailyBuffData_Utility
