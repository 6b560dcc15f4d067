/*
 * Selects tasks and chests from one shared table, mostly by the wording of their IDs. A chest
 * request is first turned into an ID prefix, from the board or the running event, and then matched
 * against the rows. Daily difficulty chests come in numbered sets, of which the player's progress
 * picks the current one, so those results depend on player data as well as on the table.
 */
#include "config/tables/tasks/TaskData.h"

#include <algorithm>
#include <optional>

#include "config/vocabulary/TaskType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"

namespace {

constexpr char kDailyChest[] = "DailyChest";
constexpr char kDailyLevelChest[] = "DailyLevelChest";
constexpr std::string_view kMonsterBookChest = "MonsterBookChest";

int TrailingNumber(const TaskData& task) { return ParseInt(AfterLast(task.ID, '_')); }

std::string EventChestPrefix(std::string_view activityType) {
  if (activityType == "ThemeChallenge") {
    const int theme = UserCycleActivityData_Utility::GetThemeChallengeThemeIndex();
    // The underscore after the number keeps theme 1 from matching the chests of theme 10. Without
    // a theme the prefix matches the chests of every theme.
    return "ThemeChallengeChest_" + (theme < 1 ? "" : ToText(theme) + "_");
  }
  const std::string prefix = UserActivity_Utility::GetTimeActivityTaskChestPrefix(activityType);
  return prefix.empty() ? kDailyChest : prefix;
}

std::string ChestPrefix(std::string_view taskType, std::string_view activityType) {
  // An event's own prefix is used only when no board is given; with both arguments the result is
  // the daily chests.
  if (!activityType.empty()) return taskType.empty() ? EventChestPrefix(activityType) : kDailyChest;
  if (taskType == TaskType::Weekly) return "WeeklyChest";
  if (taskType == TaskType::SignIn) return "SignInChest";
  if (taskType == TaskType::DailyLevel) return kDailyLevelChest;
  return kDailyChest;
}

std::optional<int> GetMonsterBookChestIndex(std::string_view id) {
  return id.starts_with(kMonsterBookChest) ? TryParseInt(id.substr(kMonsterBookChest.size())) : std::nullopt;
}

int CurrentDifficultyChestSet(const TaskDataHandler& tasks) {
  const int sets = tasks.MaxTaskCount(kDailyLevelChest);
  // The sets are numbered from 1: with three sets, the counts 0, 1, 2 and 3 give sets 1, 2, 3 and
  // 1. Without any set the result is 0, which also avoids a division by zero.
  return sets > 0 ? UserStageData_Utility::GetDifficultyTaskGetNumber() % sets + 1 : 0;
}

}  // namespace

TaskDataHandler::Rows TaskDataHandler::GetTaskByType(std::string_view type) const {
  return WhereEqual(&TaskData::Type, type);
}

TaskDataHandler::Rows TaskDataHandler::GetAllTasks() const {
  return Where([](const TaskData& task) { return !task.TaskTrackingID.empty(); });
}

TaskDataHandler::Rows TaskDataHandler::GetDatasByKey(std::string_view key) const { return WhereKeyHas(key); }

int TaskDataHandler::GetTotalAp(std::string_view taskType) const {
  if (taskType != TaskType::Daily && taskType != TaskType::Weekly) return 0;
  int total = 0;
  for (const auto& task : GetTaskByType(taskType)) total += task->Ap;
  return total;
}

std::vector<std::string> TaskDataHandler::GetCycleActivityTaskType() const {
  std::vector<std::string> boards;
  for (const auto& task : GetDatas()) {
    if (task->Type.starts_with("ThemeChallenge_")) AddUnique(boards, task->Type);
  }
  return boards;
}

TaskDataHandler::Rows TaskDataHandler::GetChestForType(std::string_view taskType, std::string_view activityType) const {
  const std::string prefix = ChestPrefix(taskType, activityType);
  Rows chests = Where([&](const TaskData& task) { return task.ID.starts_with(prefix); });
  if (prefix == kDailyLevelChest) {
    const int set = CurrentDifficultyChestSet(*this);
    // The number that ends a chest's ID is its set, so several chests can share one.
    std::erase_if(chests, [&](const auto& chest) { return TrailingNumber(*chest) != set; });
  }
  return chests;
}

int TaskDataHandler::MaxTaskCount(std::string_view str) const {
  const Rows tasks = WhereKeyHas(str);
  // This reads the last matching row and does not search for the largest number, so the table must
  // list such rows in ascending order.
  return tasks.empty() ? 0 : TrailingNumber(*tasks.back());
}

bool TaskDataHandler::DifficultyTaskRepeatedAddition(int tableCount) const {
  return tableCount == CurrentDifficultyChestSet(*this);
}

TaskDataHandler::Rows TaskDataHandler::GetMonsterBookChestTasks(int maxIndex) const {
  Rows chests = Where([&](const TaskData& task) {
    const std::optional<int> number = GetMonsterBookChestIndex(task.ID);
    // An ID whose rest is not a number, or is missing, is no chest of this kind and is left out.
    return number && (maxIndex < 1 || *number <= maxIndex);
  });
  // Sorting by the parsed number puts chest 10 after chest 9, which sorting by ID would not.
  std::ranges::stable_sort(chests, {}, [](const auto& chest) { return GetMonsterBookChestIndex(chest->ID); });
  return chests;
}

Ptr<const TaskData> TaskDataHandler::GetMonsterBookUnlockTask(std::string_view monsterBookID) const {
  return Find("MonsterBookUnlock" + std::string(monsterBookID));
}

Ptr<const TaskData> TaskDataHandler::GetMonsterBookKillTask(std::string_view monsterBookID, int lv) const {
  // Book "7" at level 2 has the ID "MonsterBookKill7_2".
  return Find("MonsterBookKill" + std::string(monsterBookID) + "_" + ToText(lv));
}
