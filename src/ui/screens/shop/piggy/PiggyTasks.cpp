/*
 * Fills a task list for the piggy bank screens and serves the buttons in its rows. Each fill sorts
 * the tasks by their state in the save at that moment, and nothing is kept between calls. A claim
 * changes the save and then calls `onClaimed`; the rows are not redrawn here, so a caller that
 * wants them current fills the list again.
 */
#include "ui/screens/shop/piggy/PiggyTasks.h"

#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "toolkit/List.h"
#include "ui/screens/shop/piggy/PiggyBankTaskUI.h"
#include "ui/screens/shop/piggy/PiggyBankUI.h"
#include "views/UI_PiggyBankTaskItem.h"

namespace PiggyTasks {
namespace {

using UserTaskData_Utility::GetTaskState;

/// The type of the tasks, and the tracking id of the money spent, which counts in cents.
constexpr char kPiggyCabbage[] = "PiggyCabbage";

std::vector<Ptr<const TaskData>> InState(int state) {
  // `auto` makes this a copy, so erasing from it leaves the handler's own list whole.
  auto tasks = TaskDataHandler::Instance().GetTaskByType(kPiggyCabbage);
  std::erase_if(tasks, [state](Ptr<const TaskData> task) { return GetTaskState(task->ID) != state; });
  return tasks;
}

void Claim(const std::string& taskID, const OnClaimed& onClaimed) {
  // A row keeps its handler until the next fill, so the state is read at the tap and not taken
  // from when the row was drawn.
  if (GetTaskState(taskID) != TaskState::kClaimable) return;
  UserTaskData_Utility::AddTaskGetIndex(taskID, 1);
  onClaimed(taskID, UserItemData_Utility::GrantRewardKeys(TaskDataHandler::Instance().Get(taskID)->ChestReward));
}

void GoTo(const std::string& target) {
  HideUI<PiggyBankTaskUI>();
  HideUI<PiggyBankUI>();
  UICommon_Utility::goTargetUI = target;
}

void RenderTask(UI_PiggyBankTaskItem& row, const TaskData& task, const OnClaimed& onClaimed) {
  // Money is counted in cents but shown in whole units: a target of 500 with a count of 250 reads
  // 2.5 of 5 and fills half the bar. Other tasks show their plain counts.
  const float unit = task.TaskTrackingID == kPiggyCabbage ? 100 : 1;
  const float count = static_cast<float>(UserTaskData_Utility::GetShownTaskCount(task.ID, task.Target.at(0))) / unit;
  const float goal = task.Target.at(0) / unit;
  row.m_c1->SetIndex(GetTaskState(task.ID));
  row.m_obj_Value->SetFillAmount(Clamp01(count / goal));
  row.m_txt_Value->SetText(ToText(count) + "/" + ToText(goal));
  row.m_txt_Number->SetText(ToText(UserItemData_Utility::CreatUserItemListByKey(task.ChestReward).at(0)->count));
  row.m_txt_Info->SetText(Lz().Fill(Lz().GetText_TaskTrackingID_Info(task.TaskTrackingID), {ToText(goal)}));

  // A row may have shown another task before, whose handlers must go first.
  row.m_btn_Get->onClick.Clear();
  row.m_btn_GO->onClick.Clear();
  UI_Utility::OnClick(row.m_btn_Get, &row, [id = task.ID, onClaimed] { Claim(id, onClaimed); });
  UI_Utility::OnClick(row.m_btn_GO, &row, [target = task.ToTarget] { GoTo(target); });
}

}  // namespace

void InitTableDataList(Ptr<ui::List> list, std::string_view claimTextKey, const OnClaimed& onClaimed) {
  std::vector<Ptr<const TaskData>> tasks;
  for (const int state : {TaskState::kClaimable, TaskState::kInProgress, TaskState::kClaimed})
    Append(tasks, InState(state));
  list->SetItemCount(Count(tasks));
  for (int i = 0; i < Count(tasks); ++i) {
    const Ptr<UI_PiggyBankTaskItem> row = Cast<UI_PiggyBankTaskItem>(list->CellOf(i));
    row->m_btn_Get->SetText(Lz().GetText(claimTextKey));
    RenderTask(*row, *tasks[i], onClaimed);
  }
}

bool IsAnyClaimable() { return !InState(TaskState::kClaimable).empty(); }

}  // namespace PiggyTasks
