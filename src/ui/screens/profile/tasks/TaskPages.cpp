/*
 * Fills the sign-in, daily, weekly and achievement pages and sends their claims. Show reads the
 * task states afresh and hands the rows and chests their claim actions. A successful answer passes
 * through Paying, which records progress where the page supplies a step for it, pays the reward
 * and redraws a page that is still alive. Update keeps the countdowns running, and on the daily
 * and weekly pages lets the point counter catch up with the points held.
 */
#include "ui/screens/profile/tasks/TaskPages.h"

#include <ranges>

#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/FlyEffects.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/SignIn.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskProgress.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "views/UI_AchievementsTaskView.h"
#include "views/UI_DailyTaskView.h"
#include "views/UI_GetAchievementsBar.h"
#include "views/UI_GetTaskBar.h"
#include "views/UI_SignInBtn.h"
#include "views/UI_SignInView.h"
#include "views/UI_TaskChest.h"

namespace {

using namespace UserTaskData_Utility;
using TaskRows = TaskDataHandler::Rows;

void ShowAndGrant(const ItemList& reward) {
  // The pop-up gets a copy, so it does not share its items with the list that is granted next.
  UICommon_Utility::ShowReward(UserItemData_Utility::CopyItemList(reward));
  UserItemData_Utility::AddUserItemData(reward);
}

/// An answer that always pays, and then redraws the page if that is still there.
template <class Answer>
OnReply<Answer> Paying(Owner page, Action redraw, std::function<void(const Answer&)> advance = {}) {
  // Captures by value, because the answer arrives after the caller has returned.
  return [=](const Answer& answer) {
    if (answer.code != NetCode::Success) return;
    // Progress moves first, so that the redraw at the end already finds the task or chest claimed.
    // Payment does not depend on the page, since the player may have closed it while waiting.
    CallIfSet(advance, answer);
    ShowAndGrant(answer.reward);
    if (page.IsAlive()) redraw();
  };
}

void ShowCountdown(ui::TextField& line, int64_t end) {
  line.SetText(Lz().GetText("TaskUI_008") + ":" +
               Timestamp_Utility::TimeTransitionLeftTime(end - MyTime::SystemTime()));
}

/// Claimable first, finished last.
TaskRows InShowingOrder(std::string_view taskType) {
  TaskRows tasks = TaskDataHandler::Instance().GetTaskByType(taskType);
  // The sort is stable, so tasks in the same state keep their table order. Claimable is moved to
  // the front with -1, while the other states sort by their own number.
  std::ranges::stable_sort(tasks, {}, [](Ptr<const TaskData> task) {
    const int state = GetTaskState(task->ID);
    return state == TaskState::kClaimable ? -1 : state;
  });
  return tasks;
}

// Fills what task and achievement rows have in common. The caller picks the target, since an
// achievement has several, and supplies the claim for the get button.
template <class Row>
void FillTaskRow(Row& row, const TaskData& task, int target, Action claim, bool logsGo = false) {
  const int count = GetShownTaskCount(task.ID, target);
  row.m_state->SetIndex(GetTaskState(task.ID));
  row.m_info->SetText(Lz().Fill(Lz().GetText_TaskTrackingID_Info(task.TaskTrackingID), {ToText(target)}));
  // 3 of 5 fills the bar to 0.6. A target of 0 cannot be divided by and leaves the bar as it was.
  if (target > 0) row.m_Bar->SetFillAmount(static_cast<float>(count) / static_cast<float>(target));
  row.m_proText->SetText(fmt::format("{}/{}", count, target));
  row.m_GetBtn->m_redPoint->SetVisible(true);

  // The list reuses its rows, so the handlers of the task shown before must go first, or one tap
  // could claim that one as well.
  row.m_GetBtn->onClick.Clear();
  row.m_GoBtn->onClick.Clear();
  UI_Utility::OnClick(row.m_GetBtn, row, [id = task.ID, claim = std::move(claim)] {
    Debuger::Warn("Claiming the task " + id);
    claim();
  });
  UI_Utility::OnClick(row.m_GoBtn, row, [id = task.ID, target = task.ToTarget, logsGo] {
    if (logsGo) {
      Debuger::Warn(fmt::format("Leaving the task {} for {}", id, target));
    }
    // Just notes the destination; the row itself neither closes this screen nor opens the other.
    UICommon_Utility::goTargetUI = target;
  });
}

// Keeps heroes, fun gear and castle stones. The result may be empty, and FillChest then passes the
// chest over as a teaser.
ItemList PrizesWorthShowing(const TaskData& chest) {
  ItemList prizes = UserItemData_Utility::CreatUserItemListByKey(chest.ChestReward);
  std::erase_if(prizes, [](const ItemPtr& item) {
    return item->type != UserItemType::Hero && item->type != UserItemType::FunGear &&
           item->type != UserItemType::CastleStone;
  });
  return prizes;
}

// What a row of chests needs for drawing, as it stood when ShowChests was called. Points that
// change later do not reach the cells until ShowChests runs again.
struct ChestStrip {
  TaskRows chests;
  int points;
  int claimedIndex;
  const char* captionKey;  ///< Null for the bare number.
  Action claim;
};

void FillChest(UI_TaskChest& cell, const ChestStrip& strip, int index) {
  const auto isTeaser = [&strip](Ptr<const TaskData> chest) {
    return GetChestState(chest, strip.claimedIndex, strip.points) != TaskState::kClaimed &&
           !PrizesWorthShowing(*chest).empty();
  };
  const Ptr<const TaskData> chest = strip.chests.at(index);
  const int state = GetChestState(chest, strip.claimedIndex, strip.points);
  // At most one chest shows its prizes: the first unclaimed one that has any worth showing. If
  // chests 0 and 1 are claimed and 2 has none, chest 3 shows them. If no chest qualifies, the
  // search yields the chest count, which matches no cell.
  const bool showsPrize = std::ranges::find_if(strip.chests, isTeaser) - strip.chests.begin() == index;
  cell.m_state->SetIndex(state);
  cell.m_count->SetText(strip.captionKey ? Lz().GetTextByParam(strip.captionKey, {ToText(chest->Ap)})
                                         : ToText(chest->Ap));
  cell.m_showSp->SetIndex(showsPrize);
  if (showsPrize) UI_Utility::InitUIBoxRewardList(cell.m_boxList, PrizesWorthShowing(*chest));

  // The state before the click decides: a claim may bring the next, locked, chests into these cells.
  cell.onClick.Clear();
  // The id and the claim are copied, because `strip` is a mere reference here and the tap comes
  // later. A tap on a claimed chest does nothing.
  UI_Utility::OnClick(&cell, cell, [&cell, state, id = chest->ID, claim = strip.claim] {
    if (state == TaskState::kClaimable) claim();
    if (state == TaskState::kInProgress)
      UICommon_Utility::ShowRewardListBar(cell.LocalToRoot({cell.Width() / 2, 0}), GetTaskRewerdByTaskID(id));
  });
}

/// An achievement's bar stays hidden until it would be more than a sliver.
void ShowStepProgress(ui::Image& bar, int count, int target) {
  // With a target of 100, a count of 4 gives a width of 22.3 and hides the bar, while 5 gives 27.9
  // and shows it at 0.05. Counts above the target stop at the full width.
  constexpr float kFullWidth = 558, kNarrowest = 25;
  if (target <= 0) return;
  float width = static_cast<float>(count) / static_cast<float>(target) * kFullWidth;
  width = width < kNarrowest ? 0 : std::min(width, kFullWidth);
  bar.SetVisible(width > 0);
  if (width > 0) bar.SetFillAmount(width / kFullWidth);
}

void ShowChests(ui::List& list, const ChestStrip& strip) {
  // The renderer owns a copy of the strip, as the callers build theirs on the stack.
  list.SetRenderer<UI_TaskChest>([strip](int index, Ptr<UI_TaskChest> cell) { FillChest(*cell, strip, index); });
  list.SetItemCount(Count(strip.chests));
}

}  // namespace

TaskUISignInView::TaskUISignInView(UI_SignInView& view) : view(view) {
  view.m_List->onClickItem.Set(this, [this](const ui::TouchEvent& tap) {
    PlaySound(SoundAssetsEnum::Click);
    ClickSignIn(this->view.m_List->IndexOf(tap.item));
  });
  // The last day is kept out of the list, so the list's item count is that day's index: with seven
  // days the list holds six, and the button stands for index 6.
  UI_Utility::OnClick(view.m_SignInBigBtn, this, [this] { ClickSignIn(this->view.m_List->ItemCount()); });
}

void TaskUISignInView::Show() {
  FreshDay7SingIn();
  FreshDay7Chest();
}

void TaskUISignInView::Update() {
  ShowCountdown(*view.m_leftTime, Timestamp_Utility::GetTargetAddDayTimestamp(MyTime::SystemTime(), 1));
}

void TaskUISignInView::FreshDay7SingIn() {
  const TaskRows days = GetCurrentWeekSignInTasks();
  if (days.empty()) return;
  // Serves the small cells and the big button alike: it sets title and state, and returns the
  // prizes for the caller to draw.
  const auto fillDay = [days](auto& button, int index) {
    button.m_title->SetText(Lz().GetTextByParam("TaskUI_005", {ToText(index + 1)}));
    button.m_state->SetIndex(GetTaskState(days.at(index)->ID));
    return UserItemData_Utility::GetItemsByKeyList(days.at(index)->ChestReward, /*getFnialReward=*/false);
  };
  view.m_List->SetRenderer<UI_SignInBtn>([fillDay](int index, Ptr<UI_SignInBtn> cell) {
    // A small day has room for its first prize; the big button below lists all of its own.
    UICommon_Utility::FreshRewardItemAll(cell->m_item, fillDay(*cell, index).at(0));
  });
  view.m_List->SetItemCount(Count(days) - 1);
  UICommon_Utility::FreshRewardItemList(view.m_SignInBigBtn->m_list, fillDay(*view.m_SignInBigBtn, Count(days) - 1));
  // The big seventh-day button calls for itself; the countdown only gives way to a claimable small day.
  view.m_leftTime->SetVisible(std::ranges::none_of(days | std::views::take(Count(days) - 1), [](auto day) {
    return GetTaskState(day->ID) == TaskState::kClaimable;
  }));
}

void TaskUISignInView::FreshDay7Chest() {
  constexpr int kDaysPerChest = 2;
  ChestStrip strip{{}, GetSignDayCount(), Get7DayGetData(), "TaskUI_012", [this] {
                     Game_SignInChest::Call(Paying<ChestClaim_ResponeData>(this, [this] { FreshDay7Chest(); }), {},
                                            true);
                   }};
  for (const std::string& id : GetDay7ChestTask()) strip.chests.push_back(TaskDataHandler::Instance().Get(id));
  ShowChests(*view.m_chestList, strip);

  // The bar begins one chest interval before the first chest. With chests at 9, 11 and 13 days it
  // starts at 7, so 10 days fill (10 - 7) / 6, or half.
  const int barStart = strip.chests.empty() ? 0 : strip.chests.front()->Ap - kDaysPerChest;
  view.m_leftDay->SetText(ToText(strip.points));
  view.m_leftDay1->SetText(Lz().GetTextByParam("TaskUI_013", {ToText(strip.points)}));
  view.m_chestBar->SetFillAmount(static_cast<float>(strip.points - barStart) /
                                 static_cast<float>(kDaysPerChest * Count(strip.chests)));
}

void TaskUISignInView::ClickSignIn(int index) {
  const TaskRows days = GetCurrentWeekSignInTasks();
  // Covers taps on days that are not claimable and an empty week, where the big button gives index
  // 0. No request is sent for them.
  if (!HasIndex(days, index) || GetTaskState(days[index]->ID) != TaskState::kClaimable) return;
  const auto finishDay = [](const SignIn_ResponeData& answer) { AddTaskGetIndex(answer.taskID, 1); };
  // Redraws the chests along with the days, as their bar counts the days signed.
  Game_SignIn::Call(Paying<SignIn_ResponeData>(
                        this, [this] { Show(); }, finishDay),
                    {}, /*showWait=*/true);
}

TaskUIDailyTaskView::TaskUIDailyTaskView(UI_DailyTaskView& view, const PeriodBoard& board) : view(view), board(board) {}

void TaskUIDailyTaskView::Show() {
  // Hands over the middle of the point icon in root coordinates, so it has to be set again when
  // the daily or weekly page opens.
  UICommon_Utility::SetApPos(view.m_apicon->LocalToRoot(view.m_apicon->Size() / 2.0f));
  FreshTask();
  FreshChest();
}

void TaskUIDailyTaskView::Update() {
  CountPointsUp();
  ShowCountdown(*view.m_leftTime,
                Timestamp_Utility::GetTargetAddDayTimestamp(GetChestStartTime(board.taskType), board.days));
}

int TaskUIDailyTaskView::PointsHeld() const {
  return UserItemData_Utility::GetItemCount(GetTaskApItemType(board.taskType));
}

void TaskUIDailyTaskView::FreshTask() {
  const TaskRows tasks = InShowingOrder(board.taskType);
  view.m_List->SetRenderer<UI_GetTaskBar>([this, tasks](int index, Ptr<UI_GetTaskBar> row) {
    // Adds up the points of the claimable tasks above this row, as if the player claimed from the
    // top down. If the chests need no more points after those, this row offers coins instead. At a
    // rate of 2, a task worth 10 points then shows 20.
    int pendingAbove = 0;
    for (int above = 0; above < index; ++above) {
      if (GetTaskState(tasks[above]->ID) == TaskState::kClaimable) pendingAbove += tasks[above]->Ap;
    }
    const TaskData& task = *tasks.at(index);
    const bool paysCoins =
        GetTaskState(task.ID) != TaskState::kClaimed && IsMaxTaskChestAp(board.taskType, pendingAbove) >= 0;
    row->m_cCoin->SetIndex(paysCoins);
    row->m_apCount->SetText(ToText(static_cast<float>(task.Ap) * (paysCoins ? board.coinsPerSparePoint : 1)));
    FillTaskRow(
        *row, task, task.Target.at(0), [this, id = task.ID] { Claim(id); },
        std::string_view(board.taskType) == TaskType::Weekly);
  });
  view.m_List->SetItemCount(Count(tasks));
}

void TaskUIDailyTaskView::Claim(const std::string& taskId) {
  const auto finishTasks = [](const TaskClaim_ResponeData& answer) {
    // One answer can finish several tasks, so the ids come from the answer and not from the tapped
    // row.
    for (const std::string& id : answer.taskIDs) AddTaskGetIndex(id, 1);
  };
  const auto redraw = [this] {
    constexpr float kFlightSeconds = 0.8f;
    // Redraws the rows at once but leaves counter and chests alone. CountPointsUp moves them after
    // this delay, once the points have flown in.
    waitTime = kFlightSeconds;
    FreshTask();
  };
  board.claimTasks(taskId, Paying<TaskClaim_ResponeData>(this, redraw, finishTasks), {}, /*showWait=*/true);
}

void TaskUIDailyTaskView::FreshChest() {
  // Must come first: it sets nowAp, which the chest strip below takes as its points.
  ShowPoints(PointsHeld());
  const auto claim = [this] {
    board.claimChests(Paying<ChestClaim_ResponeData>(this, [this] { FreshChest(); }), {}, true);
  };
  ShowChests(*view.m_chestList, {TaskDataHandler::Instance().GetChestForType(board.taskType), nowAp,
                                 GetChestGetIndex(board.taskType), nullptr, claim});
}

void TaskUIDailyTaskView::ShowPoints(int points) {
  // A hundred points make a full bar, so 60 fill it to 0.6.
  constexpr float kFullBar = 100;
  nowAp = points;
  view.m_apCount->SetText(ToText(points));
  view.m_chestBar->SetFillAmount(static_cast<float>(points) / kFullBar);
}

void TaskUIDailyTaskView::CountPointsUp() {
  constexpr float kPointsPerSecond = 100;
  // The wait does not run down while another screen, such as a pop-up, is on top, so the counting
  // starts where the player can see it.
  if (nowAp == PointsHeld() || UIModule::Instance()->GetNowTopUIName() != "TaskUI") return;
  if ((waitTime -= Time::Delta()) > 0) return;
  // A frame of 0.05 seconds adds 5 points. The minimum of 1 keeps the counter moving on very short
  // frames.
  ShowPoints(nowAp + std::max(1, ToInt(Time::Delta() * kPointsPerSecond)));
  // FreshChest sets the counter to the exact amount, which corrects an overshoot or a total that
  // has dropped, and brings the chests up to date.
  if (nowAp >= PointsHeld()) FreshChest();
}

void TaskUIAchievementsTaskView::Show() {
  const TaskRows tasks = InShowingOrder(TaskType::Achievement);
  view.m_List->SetRenderer<UI_GetAchievementsBar>([this, tasks](int index, Ptr<UI_GetAchievementsBar> row) {
    const TaskData& task = *tasks.at(index);
    // getIndex is the step to claim next. After the last of three it is 3, and the clamp to 2
    // keeps the final step on show.
    const int step = Clamp(GetUserTaskData(task.ID)->getIndex, 0, Count(task.Target) - 1);
    // The reward is built from a key made of type and amount: 50 diamonds give "Gem_50".
    UICommon_Utility::FreshRewardItemAll(
        row->m_item, UserItemData_Utility::CreatUserItemDataByKey("Gem_" + ToText(task.Diamond.at(step))));
    FillTaskRow(
        *row, task, task.Target.at(step), [this, id = task.ID] { Claim(id); }, /*logsGo=*/true);
    // Has to follow FillTaskRow, whose plain fill of the same bar it replaces.
    ShowStepProgress(*row->m_Bar, GetUserTaskData(task.ID)->count, task.Target.at(step));
  });
  view.m_List->SetItemCount(Count(tasks));
}

void TaskUIAchievementsTaskView::Claim(const std::string& taskId) {
  Game_GetAchievementsTask::Call(taskId, Paying<TaskClaim_ResponeData>(this, [this] { Show(); }), {},
                                 /*showWait=*/true);
}
