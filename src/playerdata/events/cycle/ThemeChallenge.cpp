/*
 * Chooses a theme for each turn and opens its tasks group by group. The theme and its turn are
 * saved in one record, while the groups, the unlocked group and the points are worked out from the
 * task table and the task states at each call. Claiming the last task of a group therefore opens
 * the next one without any further step. A claim has to pass the unlock check and the state check
 * before anything is granted. The list of claimed task IDs is a separate record, which the claim
 * itself does not write.
 */
#include "playerdata/events/cycle/ThemeChallenge.h"

#include <set>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "playerdata/events/cycle/CycleKeys.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/tasks/TaskProgress.h"

namespace UserCycleActivityData_Utility {
namespace {

constexpr std::string_view kThemeTypePrefix = "ThemeChallenge_";
constexpr std::string_view kThemeTaskPrefix = "ThemeChallengeTask_";

bool IsFinished(Ptr<const TaskData> task) {
  // A task that is done but not yet claimed does not count: it holds back the next group and gives
  // no points.
  return UserTaskData_Utility::GetTaskState(task->ID) == TaskState::kClaimed;
}

int TopGroupOf(const TaskGroups& groups) {
  // Starting from 1 makes an empty table report group 1.
  int top = 1;
  for (const auto& [group, tasks] : groups) top = std::max(top, group);
  return top;
}

}  // namespace

int EnsureThemeChallengeThemeForTurn(int turn) {
  const KVRecord state = GetUserKVData(KvKeys::ThemeChallenge::ThemeState);
  const int stored = ToInt(state->v);
  // A turn below 1 only reads the stored theme. In the same turn a theme above 0 is kept, while a
  // stored 0 is chosen anew.
  if (turn < 1 || (state->l == turn && stored > 0)) return stored;

  const std::vector<int> themes = GetThemeChallengeThemeIndexList();
  // Nothing is saved without a theme, so a later call can still choose one.
  if (themes.empty()) return 0;
  std::vector<int> candidates = GetThemeChallengeThemeCandidatesByCombat(themes);
  // If no theme suits the player's combat value, all of them are candidates.
  if (candidates.empty()) candidates = themes;
  // The stored theme is still the earlier turn's at this point. It is dropped only if another
  // remains, so a single theme is repeated.
  if (candidates.size() > 1) RemoveFirst(candidates, stored);

  const int theme = Random::Pick(candidates);
  SetUserKVData({.key = state->key, .v = static_cast<float>(theme), .l = turn});
  return theme;
}

int GetThemeChallengeThemeIndex() {
  return EnsureThemeChallengeThemeForTurn(GetCycleActivityTurnNumber(CycleActivityType::ThemeChallenge));
}

std::vector<int> GetThemeChallengeThemeIndexList() {
  // Many tasks share a theme; the set keeps each number once, in ascending order.
  std::set<int> themes;
  for (const Ptr<const TaskData> task : TaskDataHandler::Instance().GetDatas()) {
    if (!task->Type.starts_with(kThemeTypePrefix)) continue;
    // The type "ThemeChallenge_3" gives 3. An ending that is no number becomes 0 and is left out.
    const int theme = TryParseInt(AfterFirst(task->Type, '_')).value_or(0);
    if (theme >= 1) themes.insert(theme);
  }
  return {themes.begin(), themes.end()};
}

std::vector<int> GetThemeChallengeThemeCandidatesByCombat(std::vector<int> themes) {
  std::erase_if(themes, [](int theme) { return !CombatRange::Suits(CycleActivityType::ThemeChallenge, theme); });
  return themes;
}

std::string GetThemeChallengeHeaderResourceByTheme(int theme) {
  if (theme <= 0) return {};
  for (const std::string& entry : SplitNonEmpty(GameRule(CycleActivityType::ThemeChallenge).F6, ',')) {
    const std::vector<std::string> fields = Split(entry, '_');
    // The first entry for the theme wins, so for theme 2 the entry "2_Name" gives "Name". Entries
    // without a second field are passed over.
    if (fields.size() >= 2 && TryParseInt(fields[0]) == theme) return std::string(Trim(fields[1]));
  }
  return {};
}

std::string GetThemeChallengeTaskType(int theme) { return std::string(kThemeTypePrefix) + ToText(theme); }
bool IsThemeChallengeTaskId(std::string_view taskId) { return taskId.starts_with(kThemeTaskPrefix); }

std::optional<ThemeTaskId> TryParseThemeChallengeTaskId(std::string_view taskId) {
  const std::vector<std::string> fields = Split(taskId, '_');
  // "ThemeChallengeTask_2_3_1" splits into four fields and is read as theme 2, group 3, task 1.
  // Any other number of fields gives nothing.
  if (!IsThemeChallengeTaskId(taskId) || fields.size() != 4) return std::nullopt;
  const std::optional<int> theme = TryParseInt(fields[1]), group = TryParseInt(fields[2]),
                           task = TryParseInt(fields[3]);
  if (!theme || !group || !task) return std::nullopt;
  return ThemeTaskId{*theme, *group, *task};
}

TaskGroups GetThemeChallengeTaskTableByTheme(int theme) {
  if (theme <= 0) return {};
  std::vector<std::pair<ThemeTaskId, Ptr<const TaskData>>> tasks;
  for (const Ptr<const TaskData> task :
       TaskDataHandler::Instance().GetTypeTaskDataList(GetThemeChallengeTaskType(theme))) {
    const std::optional<ThemeTaskId> id = TryParseThemeChallengeTaskId(task->ID);
    // The type and the ID must agree on the theme, or the task is left out.
    if (id && id->theme == theme) tasks.emplace_back(*id, task);
  }
  // Sorting by the parsed numbers before the groups are filled leaves each group's tasks in order,
  // with task 10 after task 2.
  std::ranges::stable_sort(tasks, {}, [](const auto& task) { return std::pair(task.first.group, task.first.task); });

  TaskGroups groups;
  for (const auto& [id, task] : tasks) groups[id.group].push_back(task);
  return groups;
}

TaskGroups GetThemeChallengeTaskTable() {
  // The check comes before the theme is asked for, so a closed activity does not choose one.
  if (!GetCycleActivityOpenState(CycleActivityType::ThemeChallenge)) return {};
  return GetThemeChallengeTaskTableByTheme(GetThemeChallengeThemeIndex());
}

int GetThemeChallengeUnlockedGroupIndex() {
  const TaskGroups groups = GetThemeChallengeTaskTable();
  for (const auto& [group, tasks] : groups) {
    // The first group with an unclaimed task is the furthest one open. If group 1 is all claimed
    // and group 2 is not, the result is 2, whatever the state of group 3. Groups below 1 hold
    // nothing back.
    if (group >= 1 && !std::ranges::all_of(tasks, IsFinished)) return group;
  }
  // With everything claimed, the top group stays the unlocked one.
  return TopGroupOf(groups);
}

int GetThemeChallengeMaxGroupCount() { return TopGroupOf(GetThemeChallengeTaskTable()); }

bool IsThemeChallengeTaskUnlocked(std::string_view taskId) {
  if (!GetCycleActivityOpenState(CycleActivityType::ThemeChallenge)) return false;
  const std::optional<ThemeTaskId> id = TryParseThemeChallengeTaskId(taskId);
  // Groups before the unlocked one stay open, but a task of another theme is refused whatever its
  // group.
  return id && id->theme == GetThemeChallengeThemeIndex() && id->group <= GetThemeChallengeUnlockedGroupIndex();
}

bool HasCompletableThemeChallengeTask() {
  return EventRecords::LastClaimableGroup(GetThemeChallengeTaskTable(), GetThemeChallengeUnlockedGroupIndex())
      .has_value();
}

int GetThemeChallengePointCountByTheme(int theme) {
  int points = 0;
  for (const auto& [group, tasks] : GetThemeChallengeTaskTableByTheme(theme)) {
    // Points are never stored. Of two tasks with an Ap of 10 and 20, claiming only the first gives
    // 10.
    for (const Ptr<const TaskData> task : tasks) points += IsFinished(task) ? task->Ap : 0;
  }
  return points;
}

int GetThemeChallengePointCount() { return GetThemeChallengePointCountByTheme(GetThemeChallengeThemeIndex()); }

ClaimedItems TryClaimThemeChallengeTask(std::string_view taskId) {
  if (!IsThemeChallengeTaskUnlocked(taskId) || UserTaskData_Utility::GetTaskState(taskId) != TaskState::kClaimable)
    return std::nullopt;
  const ItemList rewards = UserItemData_Utility::RemoveRepeat(UserTaskData_Utility::GetTaskRewerdByTaskID(taskId));
  // The rewards are looked up before the task's claim index moves on, and the items are granted
  // after it.
  UserTaskData_Utility::AddTaskGetIndex(taskId, 1);
  // The result is ignored on purpose of the return below: a task without rewards is still claimed,
  // and the caller gets an empty list rather than a refusal.
  RecycleCache::Grant(rewards);
  return rewards;
}

bool IsThemeChallengeTaskClaimed(std::string_view taskId) {
  // This reads the saved list of IDs, not the task state that groups and points depend on, so the
  // two can differ.
  return Contains(GetUserKVData(KvKeys::ThemeChallenge::ClaimedTasks)->list, taskId);
}

void MarkThemeChallengeTaskClaimed(std::string_view taskId) {
  // An ID is added once at most, so marking it again changes nothing.
  if (!taskId.empty()) AddUnique(EditUserKVData(KvKeys::ThemeChallenge::ClaimedTasks)->list, taskId);
}

void ClearThemeChallengeTaskProgress() { EventRecords::ResetTasks(EventRecords::TasksWithIdPrefix(kThemeTaskPrefix)); }
void ClearThemeChallengeClaimedTaskData() { ClearUserKVData(KvKeys::ThemeChallenge::ClaimedTasks); }

// The saved theme is left alone, so clearing the tasks does not change the turn's theme.
void ClearThemeChallengeTaskData() {
  ClearThemeChallengeTaskProgress();
  ClearThemeChallengeClaimedTaskData();
}

}  // namespace UserCycleActivityData_Utility
