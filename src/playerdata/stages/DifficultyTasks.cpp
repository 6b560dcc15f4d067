/*
 * Ties each difficulty to one daily task and completes that task for a player whose chosen stage
 * is the last of the campaign. Asking for the red dot runs this completion first, so that query
 * can change task counts and mark the save for writing. The number of claimed chest sets is kept
 * apart from the tasks, in a record of its own.
 */
#include "playerdata/stages/DifficultyTasks.h"

#include "config/tables/stages/StageData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/TaskType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace UserStageData_Utility {
namespace {

constexpr char kChestSetsKey[] = "DifficultyTaskGetNumber";

bool IsDifficultyOpen(int difficulty) {
  // The first difficulty has no gate; each other one is open when its feature gate says so.
  if (difficulty == Difficulty::kNormal) return true;
  return UserData_Utility::IsUnUnlock(difficulty == Difficulty::kElite ? FunName::EliteDegree
                                                                       : FunName::NightmareDegree);
}

/// Null if the difficulty is closed, or the table lacks a task for any of them.
Ptr<const TaskData> TaskOfDifficulty(int difficulty) {
  // The task is picked by position, so the table has to list these tasks in order of difficulty.
  const auto tasks = TaskDataHandler::Instance().GetTaskByType(TaskType::DailyLevel);
  return Count(tasks) >= Difficulty::kCount && IsDifficultyOpen(difficulty) ? tasks[difficulty] : nullptr;
}

bool StandsOnFinalStage(int difficulty) {
  const auto campaign = StageDataHandler::Instance().GetDatasByDegree(difficulty);
  return !campaign.empty() && campaign.back()->ID == GetChooseStage(difficulty);
}

}  // namespace

void TryAutoCompleteDailyLevelTaskByFinalStage() {
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    const Ptr<const TaskData> task = TaskOfDifficulty(difficulty);
    // The test for empty targets must come before back() is used below.
    if (!task || task->Target.empty() || !StandsOnFinalStage(difficulty)) continue;
    // A reference into the player's own task record, so the assignment below changes the save
    // directly.
    int& count = UserTaskData_Utility::GetUserTaskData(task->ID)->count;
    // A count is only ever raised here. With targets 1, 3 and 5, a count of 2 becomes 5, which
    // reaches the earlier targets too; a count of 5 or more causes no write.
    if (count >= task->Target.back()) continue;
    count = task->Target.back();
    SaveData();
  }
}

bool GetDifficultyTaskRedShow() {
  TryAutoCompleteDailyLevelTaskByFinalStage();
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    const Ptr<const TaskData> task = TaskOfDifficulty(difficulty);
    // A closed difficulty yields no task, so it cannot light the dot.
    if (task && UserTaskData_Utility::GetTaskState(task->ID) == TaskState::kInProgress) return true;
  }
  return UserTaskData_Utility::RedPointTask(TaskType::DailyLevel);
}

int GetDifficultyTaskGetNumber() { return ToInt(GetUserKVData(kChestSetsKey)->v); }

// Call it once after a claim: nothing here remembers that a set was counted, so another call while
// all chests still read as claimed adds one more.
void SetAddDifficultyTaskGetNumber() {
  for (const auto& chest : TaskDataHandler::Instance().GetChestForType(TaskType::DailyLevel)) {
    if (UserTaskData_Utility::GetTaskApChestState(chest->ID, TaskType::DailyLevel) != TaskState::kClaimed) return;
  }
  EditUserKVData(kChestSetsKey)->v += 1;
}

}  // namespace UserStageData_Utility
