/*
 * Lets the player choose a difficulty and claim its daily task. The difficulty is the index
 * throughout: of the cards, of the tasks and of the loot columns. OnLoad fills the cards, and
 * FreshTask redraws the part that changes after a choice or a claim. A choice is stored at once
 * and passed on to the cover screen, and then this screen closes; a claim goes through a request,
 * after which the chest track counts up to the new points. Closing may bring up the tip about the
 * finished main levels.
 */
#include "ui/screens/lobby/difficulty/OptForDifficultyUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/TaskType.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/requests/TaskRequests.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/lobby/milestones/MainLevelPassTipUI.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "views/UI_OptForDifficultyUI.h"

REGISTER_SCREEN(OptForDifficultyUI);

namespace {

// The place of a task in its list is its difficulty, so the table must hold one for each; at()
// throws if one is lacking.
const TaskData& DailyTaskOf(int difficulty) {
  return *TaskDataHandler::Instance().GetTaskByType(TaskType::DailyLevel).at(difficulty);
}

std::string NumberOfStage(std::string_view id) { return StageRewardDataHandler::Instance().GetStateLevel(id); }

/// The number of the normal stage that opens a harder difficulty.
std::string GateOf(int difficulty) {
  const GameRuleData& gates = GameRule("DifficultyLevelUnlock");
  return NumberOfStage(ToText(difficulty == Difficulty::kElite ? gates.F1 : gates.F2));
}

std::string StageLine(int difficulty) {
  // A locked nightmare card names the stage that opens it. The other cards, a locked elite one
  // included, name the stage to be shown, or just the label if there is none.
  if (difficulty == Difficulty::kNightmare && !IsDifficultyUnlocked(difficulty))
    return Lz().GetText("Common_034") + ": " + Lz().GetText("CoverUI_006") + GateOf(difficulty);
  const Ptr<const StageData> stage = UserStageData_Utility::GetShownStage(difficulty);
  return Lz().GetText("CoverUI_006") + (stage ? NumberOfStage(stage->ID) : "");
}

std::string TaskLine(const TaskData& task) {
  const int goal = task.Target.at(0);
  // Capped, so that 7 done of a goal of 5 reads as 5 of 5.
  const int done = std::min(UserTaskData_Utility::GetUserTaskData(task.ID)->count, goal);
  const std::string line = Lz().GetText_TaskTrackingID_Info(task.TaskTrackingID);
  // The goal is filled in first, and then the mark [F0] is replaced by what has been done.
  return ReplaceAll(Lz().Fill(line, {ToText(goal)}), "[F0]", ToText(done));
}

void ShowIconsOf(const std::vector<std::string>& rewardKeys, Ptr<ui::List> list) {
  UICommon_Utility::FreshRewardItemList(list, UserItemData_Utility::CreatUserItemListByKey(rewardKeys),
                                        /*isShowName=*/false, /*isShowNumber=*/false);
}

// The cover may not be on screen, in which case there is nothing to refresh.
void RefreshCover() {
  if (const Ptr<CoverUI> cover = ShownUI<CoverUI>()) cover->SetDifficulty();
}

}  // namespace

void OptForDifficultyUI::OnLoad() {
  // Comes before the cards are drawn, because it can complete a task whose state they show.
  UserStageData_Utility::TryAutoCompleteDailyLevelTaskByFinalStage();
  // InitCard, InitButton and FreshTask all reach the cards through this list, so it is filled
  // first and in the order of the difficulties.
  btnList = {view->m_obj_Difficulty0, view->m_obj_Difficulty1, view->m_obj_Difficulty2};
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    InitCard(difficulty);
    InitButton(difficulty);
  }
  FreshTask();
  chests.Attach(view, whileLoaded);
  InitRiskListAward();
  view->m_img_Title->SetUrl(ResPath::GetText_Icon(Lz().GetText_Image_Icon(UIName, "001")));
  view->m_touchBtn->onClick.Set(whileLoaded, [this] { closeClick(); });

  // Reset before the animation starts, since its end sets the flag and the screen may be loaded
  // more than once.
  isAnimPlay = false;
  view->m_show->Play([this] { isAnimPlay = true; });
}

void OptForDifficultyUI::InitCard(int difficulty) {
  constexpr int kStageChestsShown = 3;
  UI_btnCutDifficulty& card = *btnList.at(difficulty);
  const bool isOpen = IsDifficultyUnlocked(difficulty);
  card.m_difficulty->SetIndex(difficulty);
  card.m_lock->SetIndex(!isOpen);
  card.m_txt_Level->SetText(StageLine(difficulty));
  card.m_txt_Info->SetText(TaskLine(DailyTaskOf(difficulty)));
  card.m_txt_Ap->SetText(ToText(DailyTaskOf(difficulty).Ap));
  card.m_objBoxRed->SetVisible(isOpen && UserStageData_Utility::GetBoxRed(difficulty, kStageChestsShown));
  card.m_btn_Go->m_redPoint->SetVisible(true);

  const GameRuleData& loot = GameRule("DailyLevelTask");
  // F5 holds the loot of normal, F6 that of elite and F7 that of nightmare.
  ShowIconsOf(SplitNonEmpty(std::array{loot.F5, loot.F6, loot.F7}.at(difficulty), ','), card.m_list_Award);
}

void OptForDifficultyUI::InitButton(int difficulty) {
  const UI_btnCutDifficulty& card = *btnList.at(difficulty);
  // A tap on the card leaves the screen open if that difficulty is already chosen, while the Go
  // button closes it in either case.
  card.m_btn_Touch->onClick.Set(whileLoaded, [this, difficulty] { onClickDifficulty(difficulty, false); });
  card.m_btn_Go->onClick.Set(whileLoaded, [this, difficulty] { onClickDifficulty(difficulty, true); });
  OnClick(card.m_btn_Get, [this, difficulty] { ClaimTask(difficulty); });
}

void OptForDifficultyUI::InitRiskListAward() {
  // The adventure fund's rewards that are still waiting; without them the list's frame and the red
  // dot are hidden.
  const std::vector<std::string> waiting = UserFundData_Utility::IsShowRiskVipAwardList(0);
  ShowIconsOf(waiting, view->m_list_Award);
  view->m_n290->SetVisible(!waiting.empty());
  view->m_btn_RiskVip->m_obj_Red->SetVisible(!waiting.empty());
  OnClick(view->m_btn_RiskVip, [this] {
    Hide();
    if (const Ptr<AllFundUI> funds = ShowUI<AllFundUI>()) funds->Init(AllFundUI::kAdventureFund);
  });
}

void OptForDifficultyUI::FreshTask() {
  for (int difficulty = 0; difficulty < Difficulty::kCount; ++difficulty) {
    UI_btnCutDifficulty& card = *btnList.at(difficulty);
    const int state = UserTaskData_Utility::GetTaskState(DailyTaskOf(difficulty).ID);
    // The task's state is used directly as the button's page, so the two numberings must agree.
    card.m_c1_Btn->SetIndex(state);
    card.m_optfor->SetIndex(difficulty == UserStageData_Utility::GetChooseDegree());
    // The card moves only while its task can still be worked on, and stops once the task is done
    // or if the difficulty is locked.
    const bool beckons = state == TaskState::kInProgress && IsDifficultyUnlocked(difficulty);
    beckons ? card.m_anim->Play(ui::Transition::kForever, 0) : card.m_anim->Stop();
  }
}

void OptForDifficultyUI::onClickDifficulty(int difficulty, bool constraint) {
  using namespace UserStageData_Utility;
  constexpr float kCloseDelay = 0.2f;
  btnList.at(difficulty)->m_t1->Play();
  // Leaves before anything is stored, so a locked difficulty cannot become the chosen one.
  if (!IsDifficultyUnlocked(difficulty))
    return UI_Utility::ShowTip(Lz().GetTextByParam("DifficultyUI_006", {GateOf(difficulty)}));

  PlaySound(SoundAssetsEnum::Click);
  if (difficulty == Difficulty::kElite) SetlevelDegree2Red();
  if (difficulty == Difficulty::kNightmare) SetlevelDegree3Red();
  // Must be read before SetLevelDegree; afterwards the two would be the same.
  const bool isChange = difficulty != GetChooseDegree();
  SetLevelDegree(difficulty);
  FreshTask();
  RefreshCover();
  // With elite chosen, nightmare closes the screen after 0.2 seconds, which leaves time to see the
  // mark move. Elite's Go button closes it at once, and a tap on elite's card does not close it.
  if (isChange) {
    Delay(whileLoaded, kCloseDelay, [this] { closeClick(); });
  } else if (constraint) {
    closeClick();
  }
}

void OptForDifficultyUI::ClaimTask(int difficulty) {
  if (chests.IsCounting()) return;
  // Bound to the screen because it uses this object. The rest of the answer is handled even if the
  // screen has closed in the meantime.
  const auto redraw = Owned(whileLoaded, [this] {
    FreshTask();
    chests.CountUp();
  });
  const auto grant = [redraw](const GetDailyLevelTask_ResponeData& answer) {
    if (answer.code != NetCode::Success) return;
    // One answer may settle several tasks, so the ids come from it and not from the card that was
    // tapped.
    for (const std::string& id : answer.taskIDs) UserTaskData_Utility::AddTaskGetIndex(id, 1);
    UICommon_Utility::ShowReward(answer.reward);
    // Has to precede the redraw, because CountUp runs from the number on display to the points
    // held.
    UserItemData_Utility::AddUserItemData(answer.reward);
    RefreshCover();
    redraw();
  };
  Game_GetDailyLevelTask::Call(DailyTaskOf(difficulty).ID, grant, {}, /*showWait=*/true);
}

void OptForDifficultyUI::closeClick() {
  Hide();
  // The cover plays its change of scene once this screen has been told to hide.
  if (const Ptr<CoverUI> cover = ShownUI<CoverUI>()) cover->PlayDifficultySceneAnim();
}

void OptForDifficultyUI::OnUnLoad() {
  using namespace UserStageData_Utility;
  RefreshCover();
  // The tip needs the cover on screen and the main levels passed, and the flag set below keeps it
  // from coming up again.
  if (!ShownUI<CoverUI>() || isShowMainLevelPassTip() || !IsMainLevelPass()) return;
  ShowUI<MainLevelPassTipUI>();
  SetShowMainLevelPassTip(true);
}
