/*
 * Chooses a task for each turn and keeps the state of its race in key/value records. The task
 * record holds the task ID and its turn; the race record holds the start time as a number and the
 * end time as text. Nothing ticks: each countdown is worked out from these records, the turn and
 * the clock when it is asked for. Starting a race saves its times, then draws up the racers.
 * Several of the queries can write, since asking for the task may choose one and asking about the
 * lobby entry may close the turn.
 */
#include "playerdata/events/cycle/Sprint.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "engine/core/Date.h"
#include "engine/core/Random.h"
#include "kernel/MyTime.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/SprintRacers.h"
#include "playerdata/save/KeyValues.h"

namespace UserCycleActivityData_Utility {
namespace {

constexpr std::string_view kSprintTaskPrefix = "LimitTimeSprint_";

bool IsSprintOpen() { return GetCycleActivityOpenState(CycleActivityType::LimitTimeSprint); }

/// 0 without a rule.
int RaceHours() {
  const Ptr<const GameRuleData> rule = GameRuleDataHandler::Instance().Get(CycleActivityType::LimitTimeSprint);
  // A rule always gives at least one hour: an F4 of 0.4 rounds to 0 and is raised to 1. So 0 hours
  // can only mean that there is no rule.
  return rule ? std::max(RoundToInt(rule->F4), 1) : 0;
}

}  // namespace

TaskRows GetLimitTimeSprintTaskTable() {
  TaskRows tasks = TaskDataHandler::Instance().GetTypeTaskDataList(CycleActivityType::LimitTimeSprint);
  std::erase_if(tasks, [](Ptr<const TaskData> task) { return !IsLimitTimeSprintTask(task->ID); });
  // Sorting by the parsed number puts task 10 after task 2, which sorting by text would not.
  std::ranges::stable_sort(tasks, {},
                           [](Ptr<const TaskData> task) { return ParseLimitTimeSprintTaskNumber(task->ID); });
  return tasks;
}

bool IsLimitTimeSprintTask(std::string_view taskId) { return taskId.starts_with(kSprintTaskPrefix); }

int ParseLimitTimeSprintTaskNumber(std::string_view taskId) {
  // "LimitTimeSprint_12" gives 12. Another prefix, or an ending that is no number, gives 0.
  return IsLimitTimeSprintTask(taskId) ? TryParseInt(AfterLast(taskId, '_')).value_or(0) : 0;
}

TaskRows GetLimitTimeSprintTaskCandidatesByCombat(TaskRows tasks) {
  std::erase_if(tasks, [](Ptr<const TaskData> task) {
    return !CombatRange::Suits(CycleActivityType::LimitTimeSprint, ParseLimitTimeSprintTaskNumber(task->ID));
  });
  return tasks;
}

Ptr<const TaskData> PickLimitTimeSprintTaskByCombat(const TaskRows& tasks, std::string_view lastTaskId) {
  if (tasks.empty()) return nullptr;
  TaskRows candidates = GetLimitTimeSprintTaskCandidatesByCombat(tasks);
  // If no task suits the player's combat value, the whole table is used, so a turn goes without a
  // task only when the table is empty.
  if (candidates.empty()) candidates = tasks;
  // The last task is dropped only while there is another to take its place; a single candidate is
  // repeated.
  if (candidates.size() > 1)
    std::erase_if(candidates, [&](Ptr<const TaskData> task) { return task->ID == lastTaskId; });
  return Random::Pick(candidates);
}

std::string EnsureLimitTimeSprintTaskForTurn(int turn) {
  const KVRecord state = GetUserKVData(KvKeys::LimitTimeSprint::TaskState);
  // A turn below 1 reads the stored task and never chooses. With turn 7 stored, asking for 7
  // returns the same task, and asking for 8 goes on to choose, with the task of turn 7 as the one
  // to avoid.
  if (turn <= 0 || (state->l == turn && !state->s.empty())) return state->s;

  const Ptr<const TaskData> task = PickLimitTimeSprintTaskByCombat(GetLimitTimeSprintTaskTable(), state->s);
  // Nothing is saved here, so the next call tries again.
  if (!task) return {};
  SetUserKVData({.key = state->key, .s = task->ID, .l = turn});
  return task->ID;
}

std::string GetLimitTimeSprintTaskId() {
  return EnsureLimitTimeSprintTaskForTurn(GetCycleActivityTurnNumber(CycleActivityType::LimitTimeSprint));
}

Ptr<const TaskData> GetLimitTimeSprintTaskData() {
  const std::string id = GetLimitTimeSprintTaskId();
  return id.empty() ? nullptr : TaskDataHandler::Instance().Get(id);
}

bool IsLimitTimeSprintTaskEnabled(std::string_view taskId) {
  // The prefix and the race are checked first, so that asking about an unrelated task does not
  // choose and save one for the turn.
  return IsLimitTimeSprintTask(taskId) && IsLimitTimeSprintChallengeRunning() && taskId == GetLimitTimeSprintTaskId();
}

int64_t GetLimitTimeSprintChallengeDurationSeconds() { return RaceHours() * kSecondsPerHour; }

int GetLimitTimeSprintStartHourLimit() {
  const int hours = RaceHours();
  // A race of 3 hours gives 21, and one of 24 hours or more gives 0.
  return hours == 0 ? 0 : std::max(24 - hours, 0);
}

int64_t GetLimitTimeSprintStartCountDown() {
  const int64_t turnLeft = GetCycleActivityCountDown(CycleActivityType::LimitTimeSprint);
  // With 5 hours of the turn left and a race of 3 hours, 2 hours remain to start it. At 0 it is
  // too late.
  return std::max<int64_t>(turnLeft - GetLimitTimeSprintChallengeDurationSeconds(), 0);
}

bool CanStartLimitTimeSprintChallenge() {
  // A race counts as started even after it has run out, until its record is cleared, so this also
  // bars a second race.
  return !IsLimitTimeSprintChallengeStarted() && GetLimitTimeSprintStartCountDown() > 0 &&
         !GetLimitTimeSprintTaskId().empty();
}

bool StartLimitTimeSprintChallenge() {
  if (!CanStartLimitTimeSprintChallenge()) return false;
  const int64_t now = MyTime::SystemTime();
  // The end is saved as a fixed time, so a later change of the rule's hours does not move a race
  // that has begun.
  SetUserKVData({.key = KvKeys::LimitTimeSprint::ChallengeState,
                 .s = ToText(now + GetLimitTimeSprintChallengeDurationSeconds()),
                 .l = now});
  ClearUserKVData(KvKeys::LimitTimeSprint::CompensatedTurn);  // Whatever was settled before, this race is not.
  SaveLimitTimeSprintDataList(GenerateLimitTimeSprintDataList(),
                              GetCycleActivityTurnNumber(CycleActivityType::LimitTimeSprint));
  return true;
}

bool IsLimitTimeSprintChallengeStarted() { return GetLimitTimeSprintChallengeStartTime() > 0; }

bool IsLimitTimeSprintChallengeRunning() {
  return IsLimitTimeSprintChallengeStarted() && GetLimitTimeSprintChallengeCountDown() > 0;
}

int64_t GetLimitTimeSprintChallengeStartTime() { return GetUserKVData(KvKeys::LimitTimeSprint::ChallengeState)->l; }

int64_t GetLimitTimeSprintChallengeEndTime() {
  const KVRecord race = GetUserKVData(KvKeys::LimitTimeSprint::ChallengeState);
  if (const std::optional<int64_t> end = TryParseInt64(race->s)) return *end;
  // Without a readable end time, the end is worked out from the start and the current rule; it is
  // 0 if no race has started.
  return race->l < 1 ? 0 : race->l + GetLimitTimeSprintChallengeDurationSeconds();
}

int64_t GetLimitTimeSprintChallengeCountDown() {
  return std::max<int64_t>(GetLimitTimeSprintChallengeEndTime() - MyTime::SystemTime(), 0);
}

int64_t GetLimitTimeSprintEntryCountDown() {
  return IsLimitTimeSprintChallengeStarted() ? GetLimitTimeSprintChallengeCountDown()
                                             : GetLimitTimeSprintStartCountDown();
}

bool ShouldKeepLimitTimeSprintEntry() {
  // A started race keeps the entry even when the activity is no longer open.
  if (!IsLimitTimeSprintChallengeStarted() && !IsSprintOpen()) return false;
  if (GetLimitTimeSprintEntryCountDown() > 0) return true;
  HandleLimitTimeSprintClose();
  return false;
}

// The chosen task, the settled turn and the parked reward stay: the next choice needs the old task
// to avoid it, and the parked reward is still owed.
void ClearLimitTimeSprintData() {
  ClearUserKVData(KvKeys::LimitTimeSprint::ChallengeState);
  ClearUserKVData(KvKeys::LimitTimeSprint::SprintData);
  ClearUserKVData(KvKeys::LimitTimeSprint::ClaimedTurn);
  ClearLimitTimeSprintTaskProgress();
}

void ClearLimitTimeSprintTaskProgress() {
  EventRecords::ResetTasks(EventRecords::TasksWithIdPrefix(kSprintTaskPrefix));
}

}  // namespace UserCycleActivityData_Utility
