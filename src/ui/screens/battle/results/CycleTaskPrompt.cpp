/*
 * Compares the tracked event tasks before and after a battle is booked, and keeps the most
 * important change as the prompt. SettleBattle has to take its snapshots first, since booking the
 * statistics is what moves the tasks. Show then fills the result screen's row, and does nothing if
 * no task moved.
 */
#include "ui/screens/battle/results/CycleTaskPrompt.h"

#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/progress/InGameTaskStatisUtility.h"
#include "engine/core/List.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "views/UI_BeStrongerBar.h"

namespace {

using PromptType = CycleTaskPrompt::Type;

// A task's count and state at one moment, held by value so that later booking cannot change it.
struct CycleTaskSnapshot {
  std::string id;
  int count;
  int state;
};

CycleTaskSnapshot SnapshotOf(const std::string& id) {
  return {id, UserTaskData_Utility::GetUserTaskData(id)->count, UserTaskData_Utility::GetTaskState(id)};
}

// Collects the sprint task, if that event has started, and the theme tasks of every group up to
// the unlocked one. AddUnique keeps a task from being compared twice.
std::vector<std::string> GetTrackedCycleTaskIds() {
  using namespace UserCycleActivityData_Utility;
  std::vector<std::string> ids;
  const auto track = [&](Ptr<const TaskData> task) {
    if (task && !task->ID.empty()) AddUnique(ids, task->ID);
  };
  if (IsLimitTimeSprintChallengeStarted()) track(GetLimitTimeSprintTaskData());
  const int unlockedGroup = GetThemeChallengeUnlockedGroupIndex();
  for (const auto& [group, tasks] : GetThemeChallengeTaskTable()) {
    if (group <= unlockedGroup) std::ranges::for_each(tasks, track);
  }
  return ids;
}

// Rates one task by reading it again and comparing it with its earlier snapshot.
PromptType PromptFor(const CycleTaskSnapshot& before) {
  const CycleTaskSnapshot now = SnapshotOf(before.id);
  // A task that was already claimable or claimed before the battle is no news, and one claimed
  // since needs no prompt.
  if (before.state != TaskState::kInProgress || now.state == TaskState::kClaimed) return PromptType::None;

  const bool sprint = now.id.starts_with("LimitTimeSprint_");
  if (!sprint && !now.id.starts_with("ThemeChallengeTask_")) return PromptType::None;
  if (now.state == TaskState::kClaimable) {
    return sprint ? PromptType::SprintCompletable : PromptType::ChallengerCompletable;
  }
  // Reached while the task is still unfinished: a count going from 3 to 5 is progress, while 3 to
  // 3 gives no prompt.
  if (now.count > before.count) return sprint ? PromptType::SprintProgress : PromptType::ChallengerProgress;
  return PromptType::None;
}

}  // namespace

CycleTaskPrompt CycleTaskPrompt::SettleBattle() {
  std::vector<CycleTaskSnapshot> before;
  for (const std::string& id : GetTrackedCycleTaskIds()) before.push_back(SnapshotOf(id));

  InGameTaskStatisUtility::InGameDateToUserData();
  InGameTaskStatisUtility::ClearData();

  CycleTaskPrompt prompt;
  // The enum's order decides: a challenger task that became claimable outranks a sprint task that
  // only advanced.
  for (const CycleTaskSnapshot& task : before) prompt.type = std::max(prompt.type, PromptFor(task));
  return prompt;
}

void CycleTaskPrompt::Show(Ptr<ui::Widget> heading, Ptr<UI_BeStrongerBar> row, Action leave) const {
  if (!IsDue()) return;
  const bool sprint = type == Type::SprintProgress || type == Type::SprintCompletable;
  // Relies on both completable values standing last in the enum.
  const bool completable = type >= Type::ChallengerCompletable;

  const std::string event = Lz().GetText(sprint ? "CycleActivitySprintUI_001" : "CycleActivityChallengerUI_001");
  heading->SetText(Lz().GetTextByParam("FailurePromptUI_009", {event}));
  row->m_cType->SetPage(sprint ? "Sprint" : "Challenger");
  row->m_c1_State->SetIndex(completable ? 2 : 1);
  row->m_info->SetText(Lz().GetText(completable ? "FailurePromptUI_008" : "FailurePromptUI_007"));
  row->m_go->SetText(Lz().GetText("FailurePromptUI_Go"));

  UI_Utility::OnClick(row, row, [sprint, leave = std::move(leave)] {
    UICommon_Utility::isFailedBackLobby = true;
    UICommon_Utility::isFailedBackLobbyOpenUI = sprint ? "CycleActivitySprintUI" : "CycleActivityChallengerUI";
    leave();
  });
}
