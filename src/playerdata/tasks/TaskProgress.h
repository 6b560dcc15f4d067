// A task counts a tracking id towards its targets, which are claimed one after another.
// To claim: check GetTaskState, grant GetTaskRewerdByTaskID, then AddTaskGetIndex.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

struct TaskData;
struct UserTaskData;

/// The states of tasks and chests. Screens use them as page numbers.
namespace TaskState {
inline constexpr int kInProgress = 0;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;
}  // namespace TaskState

namespace UserTaskData_Utility {

/// Finds or creates the live record, without saving.
std::shared_ptr<UserTaskData> GetUserTaskData(std::string_view taskId);
/// Copies the figures onto the live record, unless the task's event is closed. Does not save.
void UpdateUserTaskData(const UserTaskData& data);
/// A TaskState.
int GetTaskState(std::string_view taskId);
/// The target at that index or the nearest one; `fallback` without a row or without targets.
int GetTaskTargetValue(Ptr<const TaskData> task, int index, int fallback = 0);
/// The count that a task's row shows beside its target: it goes on counting past the target, but shows no more.
int GetShownTaskCount(std::string_view taskId, int target);

/// Adds to every open task that tracks the id.
void AddTaskTrackingID(std::string_view trackingId, int count, bool noSave = false);
/// Completes the tasks that ask for more of a campaign which the player has finished.
void TaskTrackingCheckOver();
/// New records of what the task's current step pays. Name the holiday event for its points to be among them.
ItemList GetTaskRewerdByTaskID(std::string_view taskId, std::string_view activityType = {});
/// Marks so many targets as claimed, unless the task's event is closed.
void AddTaskGetIndex(std::string_view taskId, int count);

/// False while the task belongs to an event that takes no progress and no claims for it.
bool IsActivityOpenForTask(Ptr<const TaskData> task);
bool IsThemeChallengeTask(Ptr<const TaskData> task);
bool IsLimitTimeSprintTask(Ptr<const TaskData> task);
/// The holiday event that the task belongs to, if any.
std::optional<std::string> IsTimeActivityTask(Ptr<const TaskData> task);
bool IsMatchTimeActivityTask(Ptr<const TaskData> task, std::string_view activityType);
/// Tells the race and analytics how a sprint task has moved.
void TryTrackLimitTimeSprintProgressAndFinish(Ptr<const TaskData> task, int oldCount, int newCount);

}  // namespace UserTaskData_Utility
