// The sprint: each turn has one task, and the player may start one timed race, during which the task counts.
#pragma once

#include "playerdata/events/EventRecords.h"
#include "playerdata/events/cycle/CombatRange.h"

namespace UserCycleActivityData_Utility {

/// By task number.
TaskRows GetLimitTimeSprintTaskTable();
bool IsLimitTimeSprintTask(std::string_view taskId);
int ParseLimitTimeSprintTaskNumber(std::string_view taskId);
TaskRows GetLimitTimeSprintTaskCandidatesByCombat(TaskRows tasks);
inline std::optional<NumberRange> TryGetLimitTimeSprintTaskRangeByCombat(std::string_view ruleText, int combatValue) {
  return CombatRange::Find(ruleText, combatValue);
}
Ptr<const TaskData> PickLimitTimeSprintTaskByCombat(const TaskRows& tasks, std::string_view lastTaskId);

/// Chooses once a turn, avoiding the last turn's task. Empty if there is no task.
std::string EnsureLimitTimeSprintTaskForTurn(int turn);
std::string GetLimitTimeSprintTaskId();
inline std::string EnsureLimitTimeSprintTaskForCurrentTurn() { return GetLimitTimeSprintTaskId(); }
Ptr<const TaskData> GetLimitTimeSprintTaskData();
/// Whether it is the turn's task and the race is running.
bool IsLimitTimeSprintTaskEnabled(std::string_view taskId);

int64_t GetLimitTimeSprintChallengeDurationSeconds();
/// The last hour of a day at which a race can begin and still end that day.
int GetLimitTimeSprintStartHourLimit();
/// The seconds left in which a race can begin and still end inside the turn.
int64_t GetLimitTimeSprintStartCountDown();
bool CanStartLimitTimeSprintChallenge();
bool StartLimitTimeSprintChallenge();

bool IsLimitTimeSprintChallengeStarted();
bool IsLimitTimeSprintChallengeRunning();
int64_t GetLimitTimeSprintChallengeStartTime();
int64_t GetLimitTimeSprintChallengeEndTime();
int64_t GetLimitTimeSprintChallengeCountDown();
/// The seconds left of the race once it has started, else those left to start it.
int64_t GetLimitTimeSprintEntryCountDown();
/// Whether the lobby still shows the sprint. Once its time is up, asking settles the turn.
bool ShouldKeepLimitTimeSprintEntry();

void ClearLimitTimeSprintData();
void ClearLimitTimeSprintTaskProgress();

}  // namespace UserCycleActivityData_Utility
