// The theme challenge: each turn has a theme, whose tasks open group by group as the earlier ones are claimed.
#pragma once

#include "playerdata/events/EventRecords.h"
#include "playerdata/events/cycle/CombatRange.h"
#include "playerdata/events/cycle/RecycleCache.h"

namespace UserCycleActivityData_Utility {

/// Chooses once a turn, avoiding the last turn's theme. 0 if there is no theme.
int EnsureThemeChallengeThemeForTurn(int turn);
int GetThemeChallengeThemeIndex();
inline int EnsureThemeChallengeThemeForCurrentTurn() { return GetThemeChallengeThemeIndex(); }
/// The themes that have tasks, ascending.
std::vector<int> GetThemeChallengeThemeIndexList();
std::vector<int> GetThemeChallengeThemeCandidatesByCombat(std::vector<int> themes);
inline std::optional<NumberRange> TryGetThemeChallengeThemeRangeByCombat(std::string_view ruleText, int combatValue) {
  return CombatRange::Find(ruleText, combatValue);
}
std::string GetThemeChallengeHeaderResourceByTheme(int theme);

/// The numbers in "ThemeChallengeTask_theme_group_task".
struct ThemeTaskId {
  int theme = 0, group = 0, task = 0;
};
std::string GetThemeChallengeTaskType(int theme);
bool IsThemeChallengeTaskId(std::string_view taskId);
std::optional<ThemeTaskId> TryParseThemeChallengeTaskId(std::string_view taskId);

TaskGroups GetThemeChallengeTaskTableByTheme(int theme);
/// The current theme's tasks; none while the event is closed.
TaskGroups GetThemeChallengeTaskTable();
/// The first group with a task that is not claimed, else the last.
int GetThemeChallengeUnlockedGroupIndex();
int GetThemeChallengeMaxGroupCount();
bool IsThemeChallengeTaskUnlocked(std::string_view taskId);
bool HasCompletableThemeChallengeTask();
/// What the claimed tasks are worth.
int GetThemeChallengePointCountByTheme(int theme);
int GetThemeChallengePointCount();

ClaimedItems TryClaimThemeChallengeTask(std::string_view taskId);
/// The tasks that the claim request has paid.
bool IsThemeChallengeTaskClaimed(std::string_view taskId);
void MarkThemeChallengeTaskClaimed(std::string_view taskId);

void ClearThemeChallengeTaskProgress();
void ClearThemeChallengeClaimedTaskData();
/// Both of the above.
void ClearThemeChallengeTaskData();

}  // namespace UserCycleActivityData_Utility
