/*
 * Runs the theme challenge screen: the tasks of the unlocked group, a points bar and the chests
 * along it. EverySecond redraws from the player's data, while Update counts the points up between
 * redraws. Claims go out as requests, and their callbacks pay the reward even if the screen has
 * closed meanwhile. After a claim that brings points, waitCycleApFlyTimer holds back the points
 * and the chests so that the flying icons can land first.
 */
#include "ui/screens/events/cycle/CycleActivityChallengerUI.h"

#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ui/common/FlyEffects.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/analytics/ActivityEvents.h"
#include "services/requests/TaskRequests.h"
#include "ui/screens/shop/granting/Goods.h"
#include "views/UI_ChallengerTaskItem.h"
#include "views/UI_CycleActivityChallengerUI.h"

REGISTER_SCREEN(CycleActivityChallengerUI);

namespace {

using namespace UserCycleActivityData_Utility;

constexpr float kCountUpSeconds = 0.8f;
// The longest time the points display is held back after a claim, should nothing refresh it
// sooner.
constexpr float kLongestFlightSeconds = 1.5f;

int ThemeTurn() { return GetCycleActivityTurnNumber(CycleActivityType::ThemeChallenge); }
int ThemePoints() { return UserItemData_Utility::GetItemCount(UserItemType::ThemeChallengeTaskAp); }

// Adds up the theme points in a list and ignores other items.
int ThemePointsIn(const ItemList& items) {
  int points = 0;
  for (const ItemPtr& item : items) points += item->type == UserItemType::ThemeChallengeTaskAp ? item->count : 0;
  return points;
}

// A task can pay points directly and through its reward keys, and a card shows the sum: 10 from Ap
// and 5 from the keys make 15.
int PointsOf(const TaskData& task) {
  return task.Ap + ThemePointsIn(UserItemData_Utility::GetItemsByKeyList(task.ChestReward, false));
}

// The bar and the boxes both rely on this rising order. The sort is stable, so chests of equal
// points keep their table order and an index means the same chest on each call.
TaskRows ChestsByPoints() {
  TaskRows chests = GetThemeChallengeChestTable();
  std::ranges::stable_sort(chests, {}, [](Ptr<const TaskData> chest) { return chest->Ap; });
  return chests;
}

int StateOfChest(Ptr<const TaskData> chest) {
  return UserTaskData_Utility::GetChestState(chest, GetThemeChallengeChestGetIndex(), ThemePoints());
}

auto ChestBoxesOf(const UI_CycleActivityChallengerPanel& panel) {
  return std::array{panel.m_obj_MinBox, panel.m_obj_Medium_Box, panel.m_obj_MaxBox};
}

/// Every chest has an equal stretch of the bar, which fills from the chest before it. A stretch between two chests
/// of the same points has no length, and points that just reach a chest fill the first stretch that ends there.
float CalculateBarFill(int points, const TaskRows& chests) {
  if (chests.empty()) return 0;
  if (points >= chests.back()->Ap) return 1;
  // The last chest was ruled out above, so the search is certain to find one.
  const int index = std::ranges::find_if(chests, [points](Ptr<const TaskData> chest) { return chest->Ap >= points; }) -
                    chests.begin();
  const int previous = index == 0 ? 0 : chests[index - 1]->Ap;
  const int next = chests[index]->Ap;
  const float count = static_cast<float>(Count(chests));
  // With chests at 100, 200 and 400, 150 points lie halfway through the second stretch: 1/3 + 1/3
  // * 0.5 = 0.5. The zero covers a stretch without length, which would otherwise divide by zero.
  const float part = previous < next ? static_cast<float>(points - previous) / static_cast<float>(next - previous) : 0;
  return Clamp01(static_cast<float>(index) / count + 1 / count * part);
}

void ReportThemeTaskClaimTrack(const std::vector<std::string>& taskIds) {
  for (const std::string& id : taskIds) {
    TrackSdkUtility::theme_task_finish(id, PointsOf(*TaskDataHandler::Instance().Get(id)), ThemeTurn());
    TrackSdkUtility::theme_task_reward(id, UserTaskData_Utility::GetTaskRewerdByTaskID(id), ThemePoints(), ThemeTurn());
  }
}

// Reports each group passed since the claim was sent. Going from group 1 to 3 reports 1 complete
// and 2 unlocked, then 2 complete and 3 unlocked. Group 0 stands for nothing finished, so it sends
// no completion.
void ReportThemeTaskUnlockIfNeeded(int previousGroup) {
  const int theme = GetThemeChallengeThemeIndex();
  for (int group = previousGroup; group < GetThemeChallengeUnlockedGroupIndex(); ++group) {
    if (group > 0) TrackSdkUtility::theme_group_complete(ToText(theme), group, ThemeTurn());
    TrackSdkUtility::theme_task_unlock(
        TryParseInt(UserStageData_Utility::GetChooseStage(Difficulty::kNormal)).value_or(0), theme, group + 1,
        ThemeTurn());
  }
}

}  // namespace

bool CycleActivityChallengerUI::ShouldAutoCloseByActivityState() {
  return !GetCycleActivityOpenState(CycleActivityType::ThemeChallenge);
}

void CycleActivityChallengerUI::SetUp() {
  const UI_CycleActivityChallengerPanel& panel = *view->m_obj_Panel;
  HideOnClick(view->m_btn_Touch);
  const auto boxes = ChestBoxesOf(panel);
  // The index is captured by value, and the chest is looked up again at the tap.
  for (int index = 0; index < Count(boxes); ++index) OnClick(boxes[index], [this, index] { ClickChest(index); });

  // A header that is not a number becomes 0, and one beyond the last page is held to it: 5 with
  // three pages gives page 2.
  const int header = TryParseInt(GetThemeChallengeHeaderResourceByTheme(GetThemeChallengeThemeIndex())).value_or(0);
  panel.m_c1_Type->SetIndex(Clamp(header, 0, panel.m_c1_Type->PageCount() - 1));
  // Cleared before the first EverySecond, which would otherwise skip the points and chests.
  waitCycleApFlyTimer = 0;
  EverySecond();
}

void CycleActivityChallengerUI::ReportShown() {
  TrackSdkUtility::theme_challenge_show(openType, GetThemeChallengeThemeIndex(), ThemeTurn());
}

// Also serves as the full redraw after setup, after a claim and when the hold runs out.
void CycleActivityChallengerUI::EverySecond() {
  const UI_CycleActivityChallengerPanel& panel = *view->m_obj_Panel;
  ShowTimeLeft(*panel.m_txt_Countdown, "CycleActivityChallengerUI_002",
               GetCycleActivityCountDown(CycleActivityType::ThemeChallenge));
  panel.m_txt_TurnNumber->SetText(
      Lz().GetTextByParam("CycleActivityChallengerUI_004",
                          {ToText(GetThemeChallengeUnlockedGroupIndex()), ToText(GetThemeChallengeMaxGroupCount())}));
  RefreshTaskList();
  // The tasks above are redrawn during the hold, but the points and chests keep their old look
  // until it ends.
  if (waitCycleApFlyTimer > 0) return;
  RefreshApDisplay(false);
  RefreshChests();
}

void CycleActivityChallengerUI::Update() {
  CycleEventScreen::Update();
  // The view may be gone once the base class has run, and the redraws below need it.
  if (!view) return;
  // When the hold runs out, EverySecond sets the new total without counting up.
  if (waitCycleApFlyTimer > 0 && (waitCycleApFlyTimer -= Time::Delta()) <= 0) EverySecond();
  if (!apLerpElapsed) return;

  // A cubic ease-out, fast at first and slow at the end. After 0.4 of 0.8 seconds left is 0.5, so
  // 1 - 0.125 = 0.875 of the way is done: from 100 to 180 the text reads 170.
  const float left = 1 - Clamp01((*apLerpElapsed += Time::Delta()) / kCountUpSeconds);
  UpdateApVisual(RoundToInt(Lerp(apStartValue, ThemePoints(), 1 - left * left * left)));
  if (left <= 0) apLerpElapsed.reset();
}

// Ends the hold, then either starts the count-up or jumps to the total. A jump also cancels a
// count-up in progress.
void CycleActivityChallengerUI::RefreshApDisplay(bool animate) {
  if (!view) return;
  waitCycleApFlyTimer = 0;
  // Starts from the number on screen, so a new count-up in the middle of another does not jump
  // back.
  apStartValue = displayedApValue;
  apLerpElapsed = animate ? std::optional(0.0f) : std::nullopt;
  if (!animate) UpdateApVisual(ThemePoints());
}

void CycleActivityChallengerUI::UpdateApVisual(int points) {
  displayedApValue = points;
  view->m_obj_Panel->m_txt_Ap->SetText(ToText(points));
  view->m_obj_Panel->m_Bar->SetFillAmount(CalculateBarFill(points, ChestsByPoints()));
}

void CycleActivityChallengerUI::RefreshTaskList() {
  TaskRows tasks = GetThemeChallengeTaskTable().ValueOr(GetThemeChallengeUnlockedGroupIndex());
  // False sorts before true, so claimable tasks come first; the rest follow by rising state, and
  // ties keep the table's order.
  std::ranges::stable_sort(tasks, {}, [](Ptr<const TaskData> task) {
    return std::pair(!EventRecords::IsClaimable(task), UserTaskData_Utility::GetTaskState(task->ID));
  });
  ui::List& list = *view->m_obj_Panel->m_obj_TaskList;
  // The renderer captures the sorted rows by value, so they outlive this call.
  list.SetRenderer<UI_ChallengerTaskItem>(
      [this, tasks](int index, Ptr<UI_ChallengerTaskItem> card) { FillTaskCard(*card, *tasks.at(index)); });
  list.SetItemCount(Count(tasks));
}

void CycleActivityChallengerUI::FillTaskCard(UI_ChallengerTaskItem& card, const TaskData& task) {
  const int goal = UserTaskData_Utility::GetTaskTargetValue(&task, 0);
  const int progress = UserTaskData_Utility::GetShownTaskCount(task.ID, goal);
  card.m_c1_state->SetIndex(UserTaskData_Utility::GetTaskState(task.ID));
  card.m_txt_TaskTitle->SetText(Lz().Fill(Lz().GetText_TaskTrackingID_Info(task.TaskTrackingID), {ToText(goal)}));
  card.m_txt_TaskSchedule->SetText(fmt::format("{}/{}", progress, goal));
  card.m_Bar->SetFillAmount(InverseLerp(0, goal, progress));
  card.m_txt_TaskAp->SetText(ToText(PointsOf(task)));

  // The list is refilled again and again, so handlers from an earlier filling, perhaps for another
  // task, are removed first.
  card.m_btn_Get->onClick.Clear();
  card.m_btn_Go->onClick.Clear();
  OnClick(card.m_btn_Get, [this, id = task.ID] { ClaimTasks(id); });
  OnClick(card.m_btn_Go, [this, target = task.ToTarget] {
    // Leaves the destination behind for other code to open, and then gives up this screen.
    UICommon_Utility::goTargetUI = target;
    Hide();
  });
}

// The icon's centre is stored first, so that it is known by the time the rewards are paid out.
void CycleActivityChallengerUI::ClaimTasks(const std::string& taskId) {
  const Ptr<ui::Widget> icon = view->m_obj_Panel->m_n27;
  UICommon_Utility::SetCycleApPos(icon->LocalToRoot(icon->Size() / 2.0f));
  // The group is captured before the request, so that a group unlocked by this claim can be told
  // apart afterwards.
  const auto pay = [this, group = GetThemeChallengeUnlockedGroupIndex()](const TaskClaim_ResponeData& answer) {
    if (answer.code != NetCode::Success) return;
    // The answer may name several tasks, and each is marked as claimed before the reports and the
    // redraw read its state.
    for (const std::string& id : answer.taskIDs) UserTaskData_Utility::AddTaskGetIndex(id, 1);
    // Set before the redraw at the end, which would otherwise jump to the new total at once. A
    // reward without points needs no hold.
    if (ThemePointsIn(answer.reward) > 0) waitCycleApFlyTimer = kLongestFlightSeconds;
    if (!answer.reward.empty()) Goods::AddRewardToUser(answer.reward);
    ReportThemeTaskClaimTrack(answer.taskIDs);
    ReportThemeTaskUnlockIfNeeded(group);
    // The screen may have closed while the request ran; by now the reward and the reports are
    // done, and only the redraw is skipped.
    if (view) EverySecond();
  };
  Game_GetCycleActivityTask::Call(taskId, pay, {}, /*showWait=*/true);
}

void CycleActivityChallengerUI::RefreshChests() {
  const TaskRows chests = ChestsByPoints();
  const auto boxes = ChestBoxesOf(*view->m_obj_Panel);
  // There are three boxes whatever the table holds: a box without a chest is hidden, and chests
  // beyond the third get no box.
  for (int index = 0; index < Count(boxes); ++index) {
    boxes[index]->SetVisible(HasIndex(chests, index));
    if (!HasIndex(chests, index)) continue;
    boxes[index]->m_txt_Gears->SetText(ToText(chests[index]->Ap));
    boxes[index]->m_c1_State->SetIndex(StateOfChest(chests[index]));
  }
}

void CycleActivityChallengerUI::ClickChest(int index) {
  const Ptr<const TaskData> chest = ChestsByPoints().at(index);
  // A chest that cannot be claimed shows its contents above the box instead of sending a request.
  if (StateOfChest(chest) != TaskState::kClaimable) {
    const Ptr<ui::Widget> box = ChestBoxesOf(*view->m_obj_Panel).at(index);
    return UICommon_Utility::ShowRewardListBar(box->LocalToRoot({box->Width() / 2, 0}),
                                               UserTaskData_Utility::GetTaskRewerdByTaskID(chest->ID));
  }
  // The request names no chest, so what is paid comes from the answer and not from the box that
  // was tapped. An empty reward changes nothing.
  const auto pay = [this](const ChestClaim_ResponeData& answer) {
    if (answer.code != NetCode::Success || answer.reward.empty()) return;
    Goods::AddRewardToUser(answer.reward);
    if (view) RefreshChests();
  };
  Game_CycleActivityTaskChest::Call(pay, {}, /*showWait=*/true);
}
