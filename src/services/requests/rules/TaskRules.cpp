/*
 * Works out what a tap on a claimable task pays. Each claim function tests the tapped task,
 * gathers the claimable tasks that belong with it, and puts their rewards and ids into one reply.
 * Achievements and theme tasks are also recorded as claimed here, while the other claims only list
 * the ids in the reply. SignIn stands apart: it takes one day and moves the sign-in records
 * itself.
 */
#include "services/requests/rules/TaskRules.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace LocalRules {
namespace {

using Tasks = TaskDataHandler::Rows;

bool IsClaimable(std::string_view taskID) {
  return UserTaskData_Utility::GetTaskState(taskID) == TaskState::kClaimable;
}

// Takes the rows by value, so the filter shortens its own copy and not the caller's list.
Tasks ClaimableAmong(Tasks tasks) {
  std::erase_if(tasks, [](Ptr<const TaskData> task) { return !IsClaimable(task->ID); });
  return tasks;
}

Tasks ClaimableOn(std::string_view board) { return ClaimableAmong(TaskDataHandler::Instance().GetTaskByType(board)); }

Tasks ClaimableUpTo(int lastGroup, const OrderedMap<int, Tasks>& groups) {
  Tasks tasks;
  for (const auto& [number, group] : groups) {
    // The last group is included: with `lastGroup` 2, groups 1 and 2 count and group 3 does not.
    if (number <= lastGroup) Append(tasks, group);
  }
  return ClaimableAmong(std::move(tasks));
}

void AddToClaim(TaskClaim_ResponeData& claim, const TaskData& task, std::string_view activityType = {}) {
  Append(claim.reward, UserTaskData_Utility::GetTaskRewerdByTaskID(task.ID, activityType));
  claim.taskIDs.push_back(task.ID);
}

TaskClaim_ResponeData ClaimMerged(const Tasks& tasks, std::string_view activityType = {}) {
  TaskClaim_ResponeData claim;
  for (const Ptr<const TaskData> task : tasks) AddToClaim(claim, *task, activityType);
  // Merged only after all tasks are added, so that equal rewards of different tasks can be joined.
  claim.reward = UserItemData_Utility::RemoveRepeat(claim.reward);
  return claim;
}

/// Exchanges `overflow` points for coins, starting with the first point entry.
void ExchangePoints(ItemList& rewards, std::string_view pointItem, int overflow, float coinsPerPoint) {
  // An entry that is used up whole turns into coins in its place; one used in part shrinks, and
  // its coins go to the end. Take entries of 20 and 30 points, an overflow of 35 and 10 coins per
  // point: the first becomes Coin_200, the second falls to 15, and Coin_150 is added.
  for (size_t i = 0; i < rewards.size() && overflow > 0; ++i) {
    if (rewards[i]->type != pointItem) continue;
    const int exchanged = std::min(overflow, rewards[i]->count);
    const ItemPtr coins =
        UserItemData_Utility::CreatUserItemDataByKey("Coin_" + ToText(ToInt(coinsPerPoint * exchanged)));
    overflow -= exchanged;
    if (exchanged == rewards[i]->count) {
      rewards[i] = coins;
    } else {
      // An entry is used in part only when it covers all that was left of `overflow`. That is then
      // 0, so the loop ends before it reaches the coins added here.
      rewards[i]->count -= exchanged;
      rewards.push_back(coins);
    }
  }
}

/// Points beyond the board's top chest would open nothing, so they are paid as coins.
TaskClaim_ResponeData ClaimPointTasks(std::string_view board, std::string_view pointItem, float GameRuleData::*rate) {
  TaskClaim_ResponeData claim;
  int points = 0;
  for (const Ptr<const TaskData> task : ClaimableOn(board)) {
    AddToClaim(claim, *task);
    points += task->Ap;
  }

  // In spite of its name, IsMaxTaskChestAp yields a number, used here as the points in excess. At
  // 0 or less the rewards stay as they are.
  if (const int overflow = UserTaskData_Utility::IsMaxTaskChestAp(board, points); overflow > 0) {
    // `rate` selects the column of the row: F1 for the daily board, F2 for the weekly one.
    ExchangePoints(claim.reward, pointItem, overflow, *GameRuleDataHandler::Instance().Get("DailyWeeklyAward").*rate);
  }
  return claim;
}

}  // namespace

TaskClaim_ResponeData ClaimDailyTasks(std::string_view taskID) {
  // The tapped task only opens the way; what is paid is everything claimable on the board.
  if (!IsClaimable(taskID)) return {.code = NetCode::Failed};
  return ClaimPointTasks(TaskType::Daily, UserItemType::DailyAp, &GameRuleData::F1);
}

TaskClaim_ResponeData ClaimWeeklyTasks(std::string_view taskID) {
  if (!IsClaimable(taskID)) return {.code = NetCode::Failed};
  return ClaimPointTasks(TaskType::Weekly, UserItemType::WeeklyAp, &GameRuleData::F2);
}

TaskClaim_ResponeData ClaimDailyStageTasks(std::string_view taskID) {
  if (!IsClaimable(taskID)) return {.code = NetCode::Failed};
  return ClaimMerged(ClaimableOn(TaskType::DailyLevel));
}

TaskClaim_ResponeData ClaimAchievements(std::string_view taskID) {
  if (!IsClaimable(taskID)) return {.code = NetCode::Failed};
  TaskClaim_ResponeData claim;
  for (const Ptr<const TaskData> task : ClaimableOn(TaskType::Achievement)) {
    // Several steps of an achievement can be ready at once. Each pass pays one, moves the index on
    // and asks again whether the task is claimable, with the number of targets as the upper limit.
    // An achievement that pays two steps therefore has its id in the reply twice.
    for (int step = 0; step < Count(task->Target) && IsClaimable(task->ID); ++step) {
      AddToClaim(claim, *task);
      UserTaskData_Utility::AddTaskGetIndex(task->ID, 1);
    }
  }
  return claim;
}

TaskClaim_ResponeData ClaimHolidayTasks(std::string_view taskID, std::string_view activityType) {
  if (!IsClaimable(taskID)) return {.code = NetCode::Failed};
  const int openDays = UICommon_Utility::GetTimeActivityOpenDays(activityType);
  // An event that is not open yet gives an empty answer rather than Failed. After that each open
  // day adds a group, so on day 3 the tasks of groups 1 to 3 can be claimed.
  if (openDays < 1) return {};
  return ClaimMerged(ClaimableUpTo(openDays, UserTimeActivityData_Utility::GetTimeActivityTaskTable(activityType)),
                     activityType);
}

TaskClaim_ResponeData ClaimThemeTasks(std::string_view taskID) {
  namespace Cycle = UserCycleActivityData_Utility;
  if (!Cycle::GetCycleActivityOpenState("ThemeChallenge") || !IsClaimable(taskID)) return {.code = NetCode::Failed};

  Tasks tasks = ClaimableUpTo(Cycle::GetThemeChallengeUnlockedGroupIndex(), Cycle::GetThemeChallengeTaskTable());
  // Theme tasks have a claimed record of their own, which is checked in addition to the task
  // state.
  std::erase_if(tasks, [](Ptr<const TaskData> task) {
    return !task->ID.starts_with("ThemeChallengeTask_") || Cycle::IsThemeChallengeTaskClaimed(task->ID);
  });
  TaskClaim_ResponeData claim = ClaimMerged(tasks);
  // Marked once the rewards are collected; the filter above leaves these tasks out of the next
  // claim.
  for (const std::string& id : claim.taskIDs) Cycle::MarkThemeChallengeTaskClaimed(id);
  return claim;
}

SignIn_ResponeData SignIn() {
  const Tasks days = ClaimableAmong(UserTaskData_Utility::GetCurrentWeekSignInTasks());
  if (days.empty()) return {.code = NetCode::Failed};

  // Takes only the first claimable day, even if there are more. This is a reference into `days`,
  // which must outlive it.
  const std::string& today = days.front()->ID;
  // The reward is read before the calls below change the sign-in records.
  SignIn_ResponeData response{.reward = UserTaskData_Utility::GetTaskRewerdByTaskID(today, {}), .taskID = today};
  UserTaskData_Utility::AddTaskTrackingID("LoginBySignIn", 1);
  UserTaskData_Utility::AddSignDayCount();
  UserTaskData_Utility::Set7DayGetTime();
  return response;
}

}  // namespace LocalRules
