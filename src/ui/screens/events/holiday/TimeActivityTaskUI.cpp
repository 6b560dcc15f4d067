/*
 * Drives a holiday's task board: the day tabs, the chosen day's tasks, and a points bar with five
 * chests. Opening it runs SetUpBoard and then InitNewYearUI, which loads the task table, picks a
 * day and fills the parts in turn. Tabs and rows draw from taskDatas and currentSelectedDayIndex,
 * so both are set before a list is filled. Claims go out as requests, whose answers pay the reward
 * first and then redraw from the player's data. The points shown are kept apart from the points
 * held: RefreshApDisplay sets the goal and CountUp moves the shown number there frame by frame.
 */
#include "ui/screens/events/holiday/TimeActivityTaskUI.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/FlyEffects.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/ActivityEvents.h"
#include "services/requests/TaskRequests.h"
#include "ui/screens/shop/granting/Goods.h"
#include "views/NewYearUI/UI_TaskDayItem.h"
#include "views/NewYearUI/UI_TaskInfoItem.h"
#include "views/NewYearUI/UI_TimeActivityTaskBox.h"
#include "views/NewYearUI/UI_TimeActivityTaskUI.h"

REGISTER_SCREEN(TimeActivityTaskUI);

namespace holiday_task_board {

using namespace UserTimeActivityData_Utility;

constexpr float kCountUpSeconds = 0.8f;
// Pages of the day tab's m_c1_state, so they have to follow the page order in the view.
constexpr int kDayOpen = 0, kDaySelected = 1, kDayLocked = 2;

/// Where each chest sits on the bar's art, in percent: a stretch of the bar leads up to each.
constexpr std::array<float, 5> kSegmentStart{3, 17, 37, 58, 78};
// The stretches leave gaps between them: a player exactly on the second threshold fills 27
// percent, and the next point jumps past the gap to just over 37.
constexpr std::array<float, 5> kSegmentEnd{7, 27, 48, 68, 94};

/// The screens that a task can lead to without leaving the holiday.
constexpr std::string_view kHolidayTargets[] = {"TimeActivityRiskUI", "TimeActivityDrawUI", "TimeActivityShopUI",
                                                "TimeActivityGiftBagUI"};

// Clicks, labels and states find a box by its position here, so swapping two entries would show
// another chest's points and prizes.
auto BoxesOf(const NewYearUI::UI_TimeActivityTaskPanel& panel) {
  return std::array{panel.m_obj_BoxOne, panel.m_obj_BoxTwo, panel.m_obj_BoxThree, panel.m_obj_BoxFour,
                    panel.m_obj_BoxFive};
}

/// In the table's order, which is the order of the boxes.
TaskRows ChestsOf(std::string_view activityType) {
  return TaskDataHandler::Instance().GetChestForType({}, activityType);
}

// BarFill does a binary search in the thresholds and takes the last as the highest, so they must
// ascend. Chests of equal Ap keep their table order.
TaskRows ChestsByPoints(std::string_view activityType) {
  TaskRows chests = ChestsOf(activityType);
  std::ranges::stable_sort(chests, {}, [](Ptr<const TaskData> chest) { return chest->Ap; });
  return chests;
}

// Clears first because tabs and boxes are set up again and again; otherwise each redraw would add
// one more handler and a single click would run them all.
void SetClickOnly(Ptr<ui::Widget> button, Action action) {
  button->onClick.Clear();
  UI_Utility::OnClick(button, button, std::move(action));
}

}  // namespace holiday_task_board

// Finds the first threshold not yet passed and fills its stretch in proportion. With thresholds
// 20, 40, 60, 80, 100 and 50 points, next is 2, part is (50 - 40) / 20 = 0.5, and the fill is (37
// + 0.5 * 11) / 100 = 0.425.
float HolidayTaskBoardLogic::BarFill(int points, const std::vector<int>& thresholds) {
  const int count = Count(thresholds);
  if (count == 0) return 0;
  // Besides filling the bar to its very end instead of 94 percent, this return guarantees that the
  // search below finds an entry, so next is a valid index.
  if (points >= thresholds.back()) return 1;
  const int next = static_cast<int>(std::ranges::lower_bound(thresholds, points) - thresholds.begin());
  const int previous = next == 0 ? 0 : thresholds[next - 1];
  // The comparison avoids dividing by zero when the first threshold is 0 and the player has no
  // points.
  const float part = previous < thresholds[next] ? float(points - previous) / float(thresholds[next] - previous) : 0;
  // The art's stretches fit five chests only. Any other number gets equal shares: thresholds 10,
  // 20, 30, 40 with 15 points give (1 + 0.5) / 4 = 0.375.
  const float fill = count == Count(holiday_task_board::kSegmentStart)
                         ? (holiday_task_board::kSegmentStart[next] +
                            part * (holiday_task_board::kSegmentEnd[next] - holiday_task_board::kSegmentStart[next])) /
                               100
                         : (next + part) / count;
  return Clamp01(fill);
}

// Sets what stays the same while the board is open: texts, art and the chests' clicks. It
// dereferences the view unchecked, so it runs after loading and before the first fill.
void HolidayTaskBoardLogic::SetUpBoard() {
  const NewYearUI::UI_TimeActivityTaskUI& board = *Board();
  const NewYearUI::UI_TimeActivityTaskPanel& panel = *board.m_obj_Panel;
  UI_Utility::OnClick(board.m_btn_Touch, board.m_btn_Touch, [this] { Close(); });
  board.m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  panel.m_txt_Title->SetText(Lz().GetText("TimeActivityTaskUI_001"));
  panel.m_n4->SetUrl(ResPath::GetItem_UIBG(look.backdrop, ".png"));
  panel.m_n10->SetUrl(ResPath::GetItem_UIBG(look.banner, ".png"));
  // The list must not select a clicked tab by itself: a locked day's click only shows a tip, and
  // RenderDay decides how each tab looks.
  panel.m_list_Day->SetSelectsOnClick(false);

  const auto boxes = holiday_task_board::BoxesOf(panel);
  for (int index = 0; index < Count(boxes); ++index) {
    boxes[index]->data = index;
    holiday_task_board::SetClickOnly(boxes[index], [this, index] { PressChest(index); });
  }
  // Passes on the middle of the points counter, converted to root coordinates because the
  // counter's own position is relative to its parent.
  const Ptr<ui::Widget> counter = panel.m_n28;
  UICommon_Utility::SetApPos(counter->LocalToRoot(counter->Size() / 2.0f));
}

// Drops the table rows, which may not outlive the view, and stops a running count so that the next
// opening does not resume it.
void HolidayTaskBoardLogic::ForgetBoard() {
  taskDatas = {};
  apLerpElapsed.reset();
}

// Closes the board when there are no tasks or no day is open yet, so the code after that can count
// on at least one day.
void HolidayTaskBoardLogic::InitNewYearUI() {
  taskDatas = UserTimeActivityData_Utility::GetTimeActivityTaskTable(ActivityType());
  timeActivityUnLockDay = UICommon_Utility::GetTimeActivityOpenDays(ActivityType());
  if (taskDatas.empty() || timeActivityUnLockDay == 0) return Close();

  // Prefers the day that the utility names as completable, else the latest open one, and never
  // goes past the table or the open days. With 3 days open, 7 in the table and nothing
  // completable, day becomes 3 and the index 2.
  int day = UserTimeActivityData_Utility::GetMaxCompletableTimeActivityTaskDay(ActivityType());
  if (day < 1) day = std::max(timeActivityUnLockDay, 1);
  day = std::min({day, Count(taskDatas), timeActivityUnLockDay});
  currentSelectedDayIndex = std::max(day - 1, 0);

  InitTaskChest();
  InitTaskDayList();
  InitTaskDayTaskList(currentSelectedDayIndex + 1);
}

// The index counts from zero and the unlock day from one: with 3 days unlocked, indices 0 to 2 are
// open.
bool HolidayTaskBoardLogic::IsDayOpen(int index) const {
  return timeActivityUnLockDay != 0 && timeActivityUnLockDay >= index + 1;
}

bool HolidayTaskBoardLogic::HasCompletedTaskInDay(int index) const {
  return std::ranges::any_of(TasksOfDay(index + 1), EventRecords::IsClaimable);
}

// Takes a day counted from one. A day without tasks gives a shared empty list, so callers need no
// null check. The reference points into taskDatas and must not be kept across a reload of it.
const TaskRows& HolidayTaskBoardLogic::TasksOfDay(int day) const {
  static const TaskRows none;
  const TaskRows* tasks = taskDatas.Find(day);
  return tasks ? *tasks : none;
}

void HolidayTaskBoardLogic::InitTaskDayList() {
  ui::List& days = *Board()->m_obj_Panel->m_list_Day;
  days.RemoveChildrenToPool();
  days.SetRenderer<NewYearUI::UI_TaskDayItem>(
      [this](int index, Ptr<NewYearUI::UI_TaskDayItem> tab) { RenderDay(index, *tab); });
  days.SetItemCount(Count(taskDatas));
  if (HasIndex(taskDatas, currentSelectedDayIndex)) SetDaySelectedIndex(currentSelectedDayIndex);
}

// Also runs for tabs taken back from the pool, so it sets every part of the tab anew. Locked is
// tested before selected, so a locked day looks locked even when it is the current one.
void HolidayTaskBoardLogic::RenderDay(int index, NewYearUI::UI_TaskDayItem& tab) {
  tab.data = index;
  tab.m_txt_Day->SetText(Lz().GetTextByParam("TaskUI_005", {ToText(index + 1)}));
  // A locked day's tasks can be done already, but nothing on its tab can be done about them yet.
  tab.m_obj_Red->SetVisible(IsDayOpen(index) && HasCompletedTaskInDay(index));
  tab.m_c1_state->SetIndex(!IsDayOpen(index)                  ? holiday_task_board::kDayLocked
                           : index == currentSelectedDayIndex ? holiday_task_board::kDaySelected
                                                              : holiday_task_board::kDayOpen);
  holiday_task_board::SetClickOnly(&tab, [this, index] {
    if (!IsDayOpen(index)) return UI_Utility::ShowTip(Lz().GetText("TimeActivityTaskUI_002"));
    SetDaySelectedIndex(index);
  });
}

// Returns quietly without a view, since the tutorial can call it from outside. It does not test
// whether the day is open; the tab's click handler does that.
void HolidayTaskBoardLogic::SetDaySelectedIndex(int index) {
  if (!IsOpen()) return;
  ui::List& days = *Board()->m_obj_Panel->m_list_Day;
  if (days.ItemCount() == 0) return;
  currentSelectedDayIndex = Clamp(index, 0, days.ItemCount() - 1);
  // Redraws the tabs after the index has changed, so that the old one loses its selected look and
  // the new one gains it.
  days.Refresh();
  CenterDayInList(currentSelectedDayIndex);
  InitTaskDayTaskList(currentSelectedDayIndex + 1);
}

// Scrolls until the tab's middle meets the middle of the visible part. A tab at 300, 100 wide, in
// a view of 400 gives 300 + 50 - 200 = 150; the clamp keeps the first and last tabs from pulling
// the list past its ends.
void HolidayTaskBoardLogic::CenterDayInList(int index) {
  ui::List& days = *Board()->m_obj_Panel->m_list_Day;
  const Ptr<ui::ScrollPane> pane = days.Scroll();
  if (!pane) return;
  const Ptr<ui::Widget> tab = days.CellOf(index);
  if (!tab) return days.ScrollToView(index, /*animated=*/true);
  const bool across = pane->Direction() == ui::Axis::Horizontal;
  const float middle = across ? tab->Position().x + tab->Width() / 2 - pane->ViewSize().x / 2
                              : tab->Position().y + tab->Height() / 2 - pane->ViewSize().y / 2;
  pane->SetPosition(Clamp(middle, 0, pane->MaxPosition()), /*animated=*/true);
}

// The day only sets the number of rows. RenderTask reads the tasks of currentSelectedDayIndex, so
// the day passed here must be that index plus one.
void HolidayTaskBoardLogic::InitTaskDayTaskList(int day) {
  ui::List& rows = *Board()->m_obj_Panel->m_list_TaskInfo;
  rows.RemoveChildrenToPool();
  rows.SetRenderer<NewYearUI::UI_TaskInfoItem>(
      [this](int index, Ptr<NewYearUI::UI_TaskInfoItem> row) { RenderTask(index, *row); });
  rows.SetItemCount(Count(TasksOfDay(day)));
  if (rows.ItemCount() > 0) rows.ScrollToView(0, /*animated=*/true);
}

void HolidayTaskBoardLogic::RenderTask(int index, NewYearUI::UI_TaskInfoItem& row) {
  const TaskRows& tasks = TasksOfDay(currentSelectedDayIndex + 1);
  // Clears the buttons before the index check, so that a pooled row left without a task cannot
  // start its former one.
  row.m_btn_Go->onClick.Clear();
  row.m_btn_Get->onClick.Clear();
  if (!HasIndex(tasks, index)) {
    row.m_txt_TaskInfo->SetText("");
    row.m_txt_Schedule->SetText("");
    row.m_list_TaskAward->SetItemCount(0);
    return;
  }
  const TaskData& task = *tasks[index];
  const int goal = UserTaskData_Utility::GetTaskTargetValue(&task, 0);
  const int progress = UserTaskData_Utility::GetShownTaskCount(task.ID, goal);
  row.m_txt_TaskInfo->SetText(Lz().Fill(Lz().GetText_TaskTrackingID_Info(task.TaskTrackingID), {ToText(goal)}));
  row.m_btn_Go->SetText(Lz().GetText("FailurePromptUI_Go"));
  row.m_btn_Get->SetText(Lz().GetText("Common_018"));
  row.m_txt_Schedule->SetText(fmt::format("{}/{}", progress, goal));
  row.m_c1_state->SetIndex(UserTaskData_Utility::GetTaskState(task.ID));
  UICommon_Utility::FreshRewardItemList(row.m_list_TaskAward,
                                        UserItemData_Utility::GetItemsByKeyList(task.ChestReward, false));
  // The handlers hold a copy of the ID instead of the row, because a claim's answer replaces
  // taskDatas while the buttons live on.
  UI_Utility::OnClick(row.m_btn_Go, row.m_btn_Go, [this, id = task.ID] { GoTo(id); });
  UI_Utility::OnClick(row.m_btn_Get, row.m_btn_Get, [this, id = task.ID] { ClaimTasks(id); });
}

// Leaves the target and the holiday's type in UICommon_Utility and closes the board; it opens
// nothing itself. For a target outside the holiday's own screens it also registers the hub by
// name.
void HolidayTaskBoardLogic::GoTo(const std::string& taskID) {
  const Ptr<const TaskData> task = TaskDataHandler::Instance().Get(taskID);
  if (!task) return;
  if (std::ranges::find(holiday_task_board::kHolidayTargets, std::string_view(task->ToTarget)) ==
      std::end(holiday_task_board::kHolidayTargets))
    UICommon_Utility::AddJumpHideUI(look.hubName);
  UICommon_Utility::goTargetUI = task->ToTarget;
  UICommon_Utility::goTargetTimeActivityType = ActivityType();
  Close();
}

// Marks every task that the answer lists, not just the one clicked. The reward is paid even if the
// board has closed meanwhile, and before RefreshApDisplay, which reads the new points from the
// inventory.
void HolidayTaskBoardLogic::ClaimTasks(const std::string& taskID) {
  const auto pay = [this](const GetTimeActivityTask_ResponeData& answer) {
    if (answer.code != NetCode::Success) return;
    for (const std::string& id : answer.taskIDs) UserTaskData_Utility::AddTaskGetIndex(id, 1);
    Goods::AddRewardToUser(answer.reward);
    if (look.countsUpOnClaim) RefreshApDisplay(true);
    TrackSdkUtility::holiday1_task(answer.taskIDs);
    if (IsOpen()) RefreshTaskState();
  };
  Game_GetTimeActivityTask::Call(taskID, pay, {}, /*showWait=*/true, ActivityType());
}

// Reloads the rows and keeps the player's day where it can: with no day chosen it takes the latest
// unlocked one, or the first if that lies outside the table, and an index past the end moves to
// the last day. An empty table leaves -1, which fills nothing.
void HolidayTaskBoardLogic::RefreshTaskState() {
  taskDatas = UserTimeActivityData_Utility::GetTimeActivityTaskTable(ActivityType());
  const int days = Count(taskDatas);
  if (currentSelectedDayIndex < 0) {
    currentSelectedDayIndex =
        timeActivityUnLockDay >= 1 && timeActivityUnLockDay <= days ? timeActivityUnLockDay - 1 : 0;
  }
  if (currentSelectedDayIndex >= days) currentSelectedDayIndex = days - 1;
  InitTaskDayList();
  if (days > 0 && currentSelectedDayIndex >= 0) InitTaskDayTaskList(currentSelectedDayIndex + 1);
}

int HolidayTaskBoardLogic::Points() const {
  const std::string type = UserTimeActivityData_Utility::GetTimeActivityApType(ActivityType());
  return type.empty() ? 0 : UserItemData_Utility::GetItemCount(type);
}

// Takes the chests in table order, while UpdateProgressVisual sorts them by points; the two agree
// on which box is which as long as the table's Ap values ascend.
void HolidayTaskBoardLogic::InitTaskChest() {
  const TaskRows chests = holiday_task_board::ChestsOf(ActivityType());
  const int points = Points(), claimed = UserTimeActivityData_Utility::GetTimeActivityTaskChestGetIndex(ActivityType());
  const auto boxes = holiday_task_board::BoxesOf(*Board()->m_obj_Panel);
  for (int index = 0; index < Count(boxes) && index < Count(chests); ++index) {
    boxes[index]->m_txt_Gears->SetText(ToText(chests[index]->Ap));
    boxes[index]->m_c1_State->SetIndex(UserTaskData_Utility::GetChestState(chests[index], claimed, points));
  }
  RefreshApDisplay(false);
}

// A chest that cannot be claimed, whether still out of reach or already taken, shows its prizes at
// the box instead. The claim request names the activity but no chest.
void HolidayTaskBoardLogic::PressChest(int index) {
  const TaskRows chests = holiday_task_board::ChestsOf(ActivityType());
  if (!HasIndex(chests, index)) return;
  const Ptr<const TaskData> chest = chests[index];
  const int claimed = UserTimeActivityData_Utility::GetTimeActivityTaskChestGetIndex(ActivityType());
  if (UserTaskData_Utility::GetChestState(chest, claimed, Points()) != TaskState::kClaimable) {
    const Ptr<NewYearUI::UI_TimeActivityTaskBox> box = holiday_task_board::BoxesOf(*Board()->m_obj_Panel).at(index);
    return UICommon_Utility::ShowRewardListBar(box->m_n34->LocalToRoot(box->m_n34->Size() / 2.0f),
                                               UserTaskData_Utility::GetTaskRewerdByTaskID(chest->ID, ActivityType()));
  }
  const auto pay = [this](const TimeActivityTaskChest_ResponeData& answer) {
    if (answer.code != NetCode::Success || answer.reward.empty()) return;
    Goods::AddRewardToUser(answer.reward);
    if (!IsOpen()) return;
    RefreshTaskState();
    InitTaskChest();
    RefreshApDisplay(true);
  };
  Game_TimeActivityTaskChest::Call(pay, {}, /*showWait=*/true, ActivityType());
}

// Starts from the number on screen, so a claim made during a count carries on from there instead
// of jumping. Without animation it also cancels a running count.
void HolidayTaskBoardLogic::RefreshApDisplay(bool animate) {
  if (!IsOpen()) return;
  apStartValue = displayedApValue;
  apTargetValue = Points();
  apLerpElapsed = animate ? std::optional(0.0f) : std::nullopt;
  if (!animate) {
    displayedApValue = apTargetValue;
    UpdateProgressVisual(apTargetValue);
  }
}

void HolidayTaskBoardLogic::LandPoints() {
  // The flight that landed also flashes the counter.
  if (!look.countsUpOnClaim) RefreshApDisplay(true);
}

// The label and the bar follow the number passed in, but the chests go by the points actually
// held, so a chest can open before the count reaches it.
void HolidayTaskBoardLogic::UpdateProgressVisual(int points) {
  const NewYearUI::UI_TimeActivityTaskPanel& panel = *Board()->m_obj_Panel;
  panel.m_txt_ProgressValue->SetText(ToText(points));
  const TaskRows chests = holiday_task_board::ChestsByPoints(ActivityType());
  std::vector<int> thresholds;
  for (const Ptr<const TaskData> chest : chests) thresholds.push_back(chest->Ap);
  panel.m_img_Schedule->SetFillAmount(BarFill(points, thresholds));

  const int held = Points(), claimed = UserTimeActivityData_Utility::GetTimeActivityTaskChestGetIndex(ActivityType());
  const auto boxes = holiday_task_board::BoxesOf(panel);
  for (int index = 0; index < Count(boxes) && index < Count(chests); ++index) {
    const int state = UserTaskData_Utility::GetChestState(chests[index], claimed, held);
    boxes[index]->m_c1_State->SetIndex(state);
    state == TaskState::kClaimable ? boxes[index]->m_t0->Play() : boxes[index]->m_t0->Stop();
  }
}

void HolidayTaskBoardLogic::UpdateTextInfo() {
  Board()->m_obj_Panel->m_txt_Time->SetText(UICommon_Utility::GetTimeActivityColorRemainingTimeString(
      UserActivity_Utility::GetTimeActivityEndTime(ActivityType()), 1, "#ffffff", "#FF5579"));
}

void HolidayTaskBoardLogic::CountUp() {
  if (!apLerpElapsed) return;
  const float t = Clamp01((*apLerpElapsed += Time::Delta()) / holiday_task_board::kCountUpSeconds);
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  displayedApValue = RoundToInt(apStartValue + (apTargetValue - apStartValue) * eased);
  UpdateProgressVisual(displayedApValue);
  if (eased >= 1) apLerpElapsed.reset();
}
