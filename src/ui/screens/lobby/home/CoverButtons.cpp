// The main page's buttons: where they lead, and the times and marks that the page itself keeps on them.
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/CycleActivityType.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/progress/GamePlanningData.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserSpeedTimeData_Utility.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/lobby/endless/SeasonBadge.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "views/NewYearUI/UI_TimeActivityBtn.h"
#include "views/UI_CoverUI.h"

namespace {

constexpr int kAllFundTracks = 0;
/// Count-downs turn red when less than so many days are left.
constexpr float kCalmDays = 1;

// The returned action keeps views of both names, not copies, so pass literals or constants that
// outlive the button. The red dot is marked as seen before the screen opens, and an empty position
// marks nothing.
Action Opens(std::string_view uiName, std::string_view redPosition = {}) {
  return [uiName, redPosition] {
    if (!redPosition.empty()) UserDailyBuffData_Utility::SetRedPosClick(redPosition);
    UIModule::Instance()->ShowUI(uiName);
  };
}

// The lock is checked at each tap and not when the button is wired, so a feature that unlocks
// while the page is up opens without wiring it again. Here too the feature's name is kept only as
// a view.
Action OnceUnlocked(std::string_view feature, Action open) {
  return [feature, open = std::move(open)] {
    UserData_Utility::IsUnUnlock(feature) ? open() : UI_Utility::ShowTip(Lz().GetText("Tip_001"));
  };
}

void OpenLevelFund() {
  if (const Ptr<AllFundUI> funds = ShowUI<AllFundUI>()) funds->Init(AllFundUI::kLevelFund);
}

void OpenEndless() {
  using namespace UserEndlessData_Utility;
  const auto hasFew = [](std::string_view type) {
    return Count(UserItemData_Utility::GetItemsByType(type)) < kOfferSize;
  };
  // An offer drawn while the player owned fewer could never be started, even after they own enough.
  const bool isShort = Count(GetEndlessGear()) < kOfferSize || Count(GetEndlessHero()) < kOfferSize;
  // Both kinds are drawn again even if only one is short. A player with 3 heroes therefore gets a
  // new offer on every opening, while one who owns enough of both and has a full offer keeps it.
  if (isShort || hasFew(UserItemType::FunGear) || hasFew(UserItemType::Hero)) {
    SetEndlessGear(/*isAd=*/false);
    SetEndlessHero(/*isAd=*/false);
  }
  UIModule::Instance()->ShowUI("EndlessUI");
}

// The opening type can only be set on a screen that was really shown, so a null result ends the
// call there. The red dot is marked as seen in either case.
void OpenCycleActivity(std::string_view uiName, std::string_view redPosition = {}) {
  if (!redPosition.empty()) UserDailyBuffData_Utility::SetRedPosClick(redPosition);
  if (auto* screen = ShowEventScreen<CycleActivityScreen>(uiName)) {
    screen->InitSetOpenType(CycleActivityScreen::kFromLobbyButton);
  }
}

void OpenSprint() {
  // A set inifGameGmEnter opens the screen even when the count-down has run out. Otherwise a tap
  // after the end first handles the closing of the sprint and then shows the tip.
  if (UserCycleActivityData_Utility::GetLimitTimeSprintEntryCountDown() > 0 || GameKnowledgeData::inifGameGmEnter) {
    return OpenCycleActivity("CycleActivitySprintUI");
  }
  UserCycleActivityData_Utility::HandleLimitTimeSprintClose();
  UI_Utility::ShowTip(Lz().GetText("Tip_042"));
}

void OpenHoliday() {
  const std::string holiday = UserActivity_Utility::GetFirstOpenTimeActivityUIType();
  // An empty type means that no holiday is open, which can happen if it ended after the button was
  // last refreshed.
  if (holiday.empty()) return UI_Utility::ShowTip(Lz().GetText("TimeActivityMainUI_005"));
  UserActivity_Utility::ShowAndInitTimeActivityMainUI(holiday);
}

std::string StageCaption(float stageId) {
  return Lz().GetText("CoverUI_006") + StageRewardDataHandler::Instance().GetStateLevel(ToText(stageId));
}

// The chosen difficulty is left out, since the mark is meant to point at chests elsewhere: with 1
// chosen, 0 is asked first and then 2. The search stops at the first hit.
bool HasChestInOtherDifficulty() {
  constexpr int kChestsListed = 3;
  for (int other = 0; other < Difficulty::kCount; ++other) {
    if (other != UserStageData_Utility::GetChooseDegree() && UserStageData_Utility::GetBoxRed(other, kChestsListed))
      return true;
  }
  return false;
}

// Takes the seconds that are left, not the moment of the end. A caller that has an end time must
// subtract the current time first, as UpdateBtnTime does for the season.
std::string CountDown(int64_t seconds) {
  return UICommon_Utility::BuildTimeActivityColorRemainingTimeString(seconds, kCalmDays, "#ffffff", "#FE3351");
}

}  // namespace

void CoverUI::InitBtnClick() {
  view->m_btn_archiveUI->onClick.Set(whileLoaded, Opens("ArchiveUI"));
  view->m_btn_Sticker->onClick.Set(whileLoaded, Opens("StickerUI"));
  OnClick(view->m_btn_DailyHero, Opens("DailyBuffUI"));
  OnClick(view->m_TaskBtn, Opens("TaskUI"));
  OnClick(view->m_fundBtn, OpenLevelFund);
  OnClick(view->m_TimeLimitedBuffBtn, Opens("TimeLimitedBuffUI"));
  OnClick(view->m_vipBtn, Opens("VipUI", "vipBtn"));
  OnClick(view->m_btn_PiggyBank, Opens("PiggyBankUI"));
  OnClick(view->m_midFunCom->m_patrolBtn, Opens("PatrolUI"));
  OnClick(view->m_btnDifficulty, OnceUnlocked(FunName::Degree, Opens("OptForDifficultyUI")));
  OnClick(view->m_midFunCom->m_btnRank, OnceUnlocked(FunName::Ranked, Opens("RankingListUI")));
  // Both endless buttons share one handler, so the lock and the check for a short offer apply
  // whichever of them is tapped.
  OnClick(view->m_btn_Endless, OnceUnlocked(FunName::EndLess, OpenEndless));
  OnClick(view->m_endlessModeBtn3, OnceUnlocked(FunName::EndLess, OpenEndless));
  OnClick(view->m_btn_NewYear, OpenHoliday);
  InitCycleActivityBtns();
}

void CoverUI::InitCycleActivityBtns() {
  OnClick(view->m_CycleGiftBagBtn, [] { OpenCycleActivity("CycleActivityGiftBagUI", "CycleGiftBagBtn"); });
  OnClick(view->m_CycleChallengerBtn, [] { OpenCycleActivity("CycleActivityChallengerUI", "CycleSprintBtn"); });
  OnClick(view->m_CycleExplorationBtn, [] { OpenCycleActivity("CycleActivityExplorationUI"); });
  OnClick(view->m_CycleSprintBtn, OpenSprint);
}

/// The captions that never change are in the layout.
void CoverUI::LoadLanguage() {
  view->m_fightBattle->m_n193->SetText("x" + ToText(GamePlanningData::StartSweepEnergy));
  // The unlock stages come from the rule table, so the captions follow the table and need no
  // change in the layout.
  view->m_btn_Endless->m_tjText->SetText(StageCaption(GameRule("EndlessMode").F1));
  view->m_btnDifficulty->m_tjText->SetText(StageCaption(GameRule("DifficultyLevelUnlock").F1));
}

void CoverUI::InitBtnRed() {
  const Ptr<UI_btnDifficulty> button = view->m_btnDifficulty;
  const int chosen = UserStageData_Utility::GetChooseDegree();
  button->m_c1->SetIndex(chosen);
  // The text keys count from 1 and the difficulties from 0: difficulty 0 reads DifficultyUI_001.
  // The two zeros are fixed, so the pattern fits three-digit keys only up to difficulty 8.
  button->SetText(Lz().GetText("DifficultyUI_00" + ToText(chosen + 1)));

  const bool hasDot = UserFundData_Utility::IsShowRiskVipUIRedPoint(kAllFundTracks) ||
                      UserStageData_Utility::GetDifficultyTaskRedShow();
  button->m_objRed->SetVisible(hasDot);
  // The dot and the chest are never shown together, and the dot wins. The chest appears only when
  // there is no dot and another difficulty has one to collect.
  button->m_objBox->SetVisible(!hasDot && HasChestInOtherDifficulty());
}

void CoverUI::UpdateBtnRed() {
  // The piggy bank's dot has two causes, either of which is enough: a finished task whose reward
  // is unclaimed, or cabbages already in the inventory.
  const bool hasCabbageToClaim = std::ranges::any_of(
      TaskDataHandler::Instance().GetTaskByType("PiggyCabbage"),
      [](auto task) { return UserTaskData_Utility::GetTaskState(task->ID) == TaskState::kClaimable; });
  view->m_btn_PiggyBank->m_obj_Red->SetVisible(hasCabbageToClaim ||
                                               UserItemData_Utility::GetItemCount(UserItemType::Cabbage) > 0);
}

void CoverUI::EndLessBtn() {
  view->m_btn_Endless->m_icon2->SetUrl(SeasonBadge(UserEndlessData_Utility::GetEndlessSeasonIndex()));
}

void CoverUI::UpdateEndlessRedDot(bool isTop) {
  // When the page is not on top or the mode is locked, both dots keep their last state; they are
  // not hidden here.
  if (!isTop || !UserData_Utility::IsUnUnlock(FunName::EndLess)) return;
  const bool hasDot = UserEndlessData_Utility::GetEndlessChallengeRefresh() ||
                      UserFundData_Utility::IsShowEndVipUIRedPoint(kAllFundTracks);
  view->m_btn_Endless->m_obj_Red->SetVisible(hasDot);
  view->m_endlessModeBtn3->m_redpoint->SetVisible(hasDot);
}

void CoverUI::UpdateBtnTime() {
  using namespace CycleActivityType;
  using namespace UserCycleActivityData_Utility;
  const int64_t seasonEnd = UserEndlessData_Utility::GetEndlessSeasonEndTime().ToSeconds();
  // The season gives a moment in time, so the current time is taken off. The activity calls below
  // already return what is left.
  view->m_btn_Endless->m_timeTxt->SetText(CountDown(seasonEnd - MyTime::SystemTime()));
  view->m_CycleGiftBagBtn->m_leftText->SetText(CountDown(GetCycleActivityCountDown(LimitTimeGiftPack)));
  view->m_CycleSprintBtn->m_txt_time->SetText(CountDown(GetLimitTimeSprintEntryCountDown()));
  view->m_CycleChallengerBtn->m_txt_time->SetText(CountDown(GetCycleActivityCountDown(ThemeChallenge)));
  view->m_CycleExplorationBtn->m_txt_time->SetText(CountDown(GetCycleActivityCountDown(ExplorationOpen)));
}

void CoverUI::RefreshPatrolBtnTime() {
  constexpr int kWithHours = 3;
  const int64_t elapsed = MyTime::SystemTime() - UserDoc().pratolData.startMsTs;
  // Elapsed seconds become minutes and then a share of the longest patrol. If that were 480
  // minutes, 14400 seconds would be 240 minutes and fill half the bar. The casts keep the
  // fraction, which integer division would drop. The result passes 1 once the patrol runs over its
  // limit.
  const float fill =
      static_cast<float>(elapsed) / 60 / static_cast<float>(UserPratolData_Utility::PatrolMaxDurationMintue());

  const Ptr<UI_PatrolBtn> button = view->m_midFunCom->m_patrolBtn;
  button->m_bar->SetFillAmount(fill);
  button->m_time->SetText(Timestamp_Utility::TimeToGs(elapsed, kWithHours));
  // Blinks only on the step from not full to full, not on each refresh while the bar stays full.
  // The flag must be updated after this test; it falls back to false when a new patrol lowers the
  // fill, which allows the next blink.
  if (fill >= 1 && !isReachPatrol) button->m_tBlink->Play();
  isReachPatrol = fill >= 1;
}

void CoverUI::RefreshBattleSpeedDis() {
  const int64_t end = UserSpeedTimeData_Utility::GetSpeedTime();
  // The end is a moment in time: the display goes away in the very second it is reached, and the
  // text below takes that same moment.
  view->m_battleSpeedDis->SetVisible(MyTime::SystemTime() < end);
  view->m_battleSpeedDis->m_time->SetText(Timestamp_Utility::GetRemainingTimeString(end));
}

void CoverUI::RefreshBuffBtn() {
  const Ptr<UI_TimeLimitedBuffBtn> button = view->m_TimeLimitedBuffBtn;
  UI_MainGUtility::RefreshTimeLimitedBuffBtn(button);
  if (button->m_c1_BuffType->Index() == 0) button->m_t0->Play();  // No boost runs: it asks for one.
}

void CoverUI::RefreshTimeActivityBtn() {
  using namespace UserActivity_Utility;
  const auto button = Cast<NewYearUI::UI_TimeActivityBtn>(view->m_btn_NewYear);
  button->SetVisible(HasAnyTimeActivityUIOpen());
  // With no holiday open the button is hidden, and its title, picture and time are left untouched.
  if (!button->IsVisible()) return;

  const std::string holiday = GetPreferredOpenTimeActivityTypeOrDefault();
  button->m_txt_Title->SetText(Lz().GetText(GetTimeActivityCoverBtnTitleKey(holiday)));
  button->m_c1_ActivityType->SetIndex(GetTimeActivityCoverBtnVisualIndex(holiday));
  // Unlike CountDown, this call is given the end time itself, so nothing is subtracted.
  button->m_txt_Time->SetText(UICommon_Utility::GetTimeActivityColorRemainingTimeString(
      GetTimeActivityUIEndTime(holiday), kCalmDays, "#ffffff", "#FF5579"));

  const auto wanted = UserTimeActivityData_Utility::GetTimeActivityCoverBtn(holiday);
  const auto dot = Cast<UI_RedCom>(button->m_obj_Red);
  dot->SetVisible(wanted.isShown);
  // The page is the reverse of the flag: a pulsing dot is page 0, a still one page 1.
  dot->m_c1_hint_->SetIndex(!wanted.pulses);
}
