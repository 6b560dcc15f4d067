/*
 * Runs the screen of a five-lane race towards a task's goal. EverySecond is the one redraw: it
 * refreshes the player's finish, sorts the racers through Standings and fills each lane with
 * ShowRacer, ShowProgress and ShowMedal. SetUp, a successful start and a claimed reward call it
 * directly, so their effects show without waiting for the next tick. Race state is read anew from
 * the player data on each redraw; the screen stores none of it.
 */
#include "ui/screens/events/cycle/CycleActivitySprintUI.h"

#include <limits>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/events/cycle/SprintRankRewardUI.h"
#include "ui/screens/lobby/ranking/Portraits.h"
#include "ui/screens/lobby/ranking/RankingListData.h"
#include "views/UI_CycleActivitySprintUI.h"

REGISTER_SCREEN(CycleActivitySprintUI);

namespace {

using namespace UserCycleActivityData_Utility;

// A racer paired with the progress to show, so that sorting and drawing use the same value.
struct Standing {
  SprintData racer;
  int progress = 0;
};

int RaceTurn() { return GetCycleActivityTurnNumber(CycleActivityType::LimitTimeSprint); }
int RaceGoal() { return UserTaskData_Utility::GetTaskTargetValue(GetLimitTimeSprintTaskData(), 0); }

auto LanesOf(const UI_CycleActivitySprintPanel& panel) {
  return std::array{panel.m_obj_One, panel.m_obj_Two, panel.m_obj_Three, panel.m_obj_Four, panel.m_obj_Five};
}

std::string GoalText() {
  const Ptr<const TaskData> task = GetLimitTimeSprintTaskData();
  if (!task) return {};
  const std::string text = Lz().GetText_TaskTrackingID_Info(task->TaskTrackingID);
  const std::string goal = fmt::format("[color=#FFEB64]{}[/color]", RaceGoal());
  // Texts with the "[F1]" mark get the goal put in its place; the others have it added at the end.
  return Contains(text, "[F1]") ? Lz().Fill(text, {goal}) : text + " " + goal;
}

/// When the racer finished, or is planned to; last of all for one at the goal with neither.
float CompletionTime(const SprintData& racer) {
  if (racer.HasFinished()) return racer.time;
  return racer.GameOverTime > 0 ? racer.GameOverTime : std::numeric_limits<float>::max();
}

/// The leader first; those at the goal by their times.
std::vector<Standing> Standings(int goal) {
  std::vector<Standing> standings;
  for (const SprintData& racer : GetLimitTimeSprintDisplayDataList())
    standings.push_back({racer, GetLimitTimeSprintEntryProgressDisplay(racer.index, goal)});
  // Progress is negated so that the highest comes first. With a goal of 10, racers at 10 after
  // 300, 10 after 200 and 7 get the keys (-10, 300), (-10, 200) and (-7, 0), so the second leads.
  // Below the goal the time counts as 0, and the stable sort leaves equal racers in list order,
  // which keeps ranks from flickering between redraws.
  std::ranges::stable_sort(standings, {}, [goal](const Standing& standing) {
    return std::pair(-standing.progress, goal > 0 && standing.progress >= goal ? CompletionTime(standing.racer) : 0);
  });
  return standings;
}

void ShowRacer(UI_obj_SprintItem& lane, const SprintData& racer) {
  using namespace UserHeadData_Utility;
  const bool isPlayer = IsLimitTimeSprintPlayerData(racer);
  const std::string head =
      isPlayer ? WornPicture(GetNowHead(), ResPath::GetItem_Head) : RivalPicture(racer.fake.iconUrl);
  lane.m_c1_Who->SetIndex(!isPlayer);
  // An empty picture path falls back to the default head, for the player and rivals alike.
  lane.m_img_Head->SetUrl(head.empty() ? WornPicture(GetDefaultHeadId(), ResPath::GetItem_Head) : head);
  lane.m_img_HeadFrame->SetUrl(isPlayer ? WornPicture(GetNowHeadBox(), ResPath::GetItem_HeadFrame) : "");
  // The stored name "你" is Chinese for "you", so it is swapped for the text in the current
  // language.
  lane.m_txt_Name->SetText(racer.fake.name == "你" ? Lz().GetText("DifficultyUI_011") : racer.fake.name);
}

void ShowProgress(UI_obj_SprintItem& lane, const Standing& standing, int goal) {
  const bool finished = standing.racer.HasFinished();
  // At least one second, so a finish time that truncates to 0 is still shown as a duration.
  const std::string time =
      UICommon_Utility::BuildTimeActivityColorRemainingTimeString(std::max(ToInt(standing.racer.time), 1));
  UI_sprintItem& marker = *lane.m_obj_Item;
  lane.m_c1_Start->SetIndex(finished);
  // No progress is tested first and wins over a finish: page 0 below 1, then 2 for finished and 1
  // for under way.
  marker.m_c1_State->SetIndex(standing.progress < 1 ? 0 : finished ? 2 : 1);
  // Multiplied before dividing to keep the integer percentage: 7 of 9 gives 700 / 9 = 77. A goal
  // of 0 shows 0% instead of dividing by it.
  marker.m_txt_Schedule->SetText(ToText(goal > 0 ? standing.progress * 100 / goal : 0) + "%");
  marker.m_txt_overTime->SetText(finished ? Lz().GetTextByParam("CycleActivitySprintUI_005", {time}) : "--");
  // A finished racer stands at the end whatever the progress says. A goal below 1 keeps the others
  // at the start, as there is no range to measure them against.
  marker.SetPosition(Lerp(lane.m_pos_Start->Position(), lane.m_pos_End->Position(),
                          finished   ? 1
                          : goal < 1 ? 0
                                     : InverseLerp(0, goal, standing.progress)));
}

void ShowMedal(UI_obj_SprintItem& lane, const SprintData& racer, int rank) {
  const int medal = rank <= kLastRewardedSprintRank ? rank : 0;
  // When the reward is not yet claimed, the page is the claimable flag itself, 0 or 1.
  const int boxState = IsLimitTimeSprintRewardClaimed() ? TaskState::kClaimed : IsLimitTimeSprintTop3RewardClaimable();
  lane.m_c1_ranking->SetIndex(medal);
  lane.m_obj_Item->m_c1_ranking->SetIndex(medal);
  lane.m_obj_Box->SetVisible(medal > 0);
  // Capped so that the page stays in range for lower ranks too, although their box is hidden.
  lane.m_obj_Box->m_c1_Rank->SetIndex(std::min(rank, kLastRewardedSprintRank) - 1);
  lane.m_obj_Box->m_c1_Start->SetIndex(IsLimitTimeSprintPlayerData(racer) ? boxState : 0);
}

}  // namespace

bool CycleActivitySprintUI::ShouldAutoCloseByActivityState() {
  // While inifGameGmEnter is set, the screen stays open whatever the event's state.
  return !GameKnowledgeData::inifGameGmEnter && !ShouldKeepLimitTimeSprintEntry();
}

void CycleActivitySprintUI::SetUp() {
  // Done before the first EverySecond below, which draws the rivals from their iconUrl.
  RankingListData::SyncStoredFakeRankingIconsByCurrentTable();
  const UI_CycleActivitySprintPanel& panel = *view->m_obj_Paenl;
  HideOnClick(view->m_btn_Touch);
  OnClick(panel.m_btn_Start, [this] { StartLimitTimeSprintActivity(); });
  for (const auto& chest : {panel.m_btn_OneReward, panel.m_btn_TwoReward, panel.m_btn_ThreeReward})
    OnClick(chest, [] { ShowUI<SprintRankRewardUI>(); });
  for (int lane = 0; lane < kSprintRacerCount; ++lane)
    OnClick(LanesOf(panel)[lane]->m_obj_Box, [this, lane] { ClickMedalBox(lane); });

  panel.m_txt_Info->SetText(GoalText());
  panel.m_txt_StartInfo->SetText(
      Lz().GetTextByParam("CycleActivitySprintUI_004", {ToText(GameRule(CycleActivityType::LimitTimeSprint).F4)}));
  EverySecond();
}

void CycleActivitySprintUI::ReportShown() {
  TrackSdkUtility::sprint_show(openType, ToText(GameKnowledgeData::allCombatValue), RaceTurn());
}

void CycleActivitySprintUI::EverySecond() {
  const UI_CycleActivitySprintPanel& panel = *view->m_obj_Paenl;
  const bool started = IsLimitTimeSprintChallengeStarted();
  panel.m_c1_State->SetIndex(started);
  ShowTimeLeft(*panel.m_txt_Time, started ? "CycleActivitySprintUI_002" : "CycleActivitySprintUI_003",
               GetLimitTimeSprintEntryCountDown());

  // Must come before Standings, so that a finish it records counts in this same redraw.
  RefreshLimitTimeSprintPlayerFinishStateIfNeeded();
  const int goal = RaceGoal();
  int rank = 0;
  for (const Standing& standing : Standings(goal)) {
    // Racers keep the lane of their own index; the sorted order only decides the rank, counted
    // from 1.
    UI_obj_SprintItem& lane = *LanesOf(panel).at(standing.racer.index);
    ShowRacer(lane, standing.racer);
    ShowProgress(lane, standing, goal);
    ShowMedal(lane, standing.racer, ++rank);
  }
}

void CycleActivitySprintUI::StartLimitTimeSprintActivity() {
  // A refused start shows the event-over tip and leaves the screen as it is, with nothing tracked.
  if (!StartLimitTimeSprintChallenge()) return TellEventIsOver();
  const int hours = Saturate(GetLimitTimeSprintChallengeDurationSeconds() / kSecondsPerHour);
  TrackSdkUtility::sprint_start(GetLimitTimeSprintTaskId(), hours, GetLimitTimeSprintChallengeStartTime(), RaceTurn());
  EverySecond();
}

void CycleActivitySprintUI::ClickMedalBox(int lane) {
  const std::optional<SprintData> player = GetLimitTimeSprintPlayerData();
  // Only the player's own box can pay out, and only while claimable; other presses open the reward
  // list.
  if (!player || player->index != lane || !IsLimitTimeSprintTop3RewardClaimable()) {
    // A claim that yields nothing falls through silently: no popup, no tracking, no redraw.
    ShowUI<SprintRankRewardUI>();
  } else if (const ClaimedItems rewards = TryClaimLimitTimeSprintRankReward()) {
    TrackSdkUtility::sprint_reward_claim(GetLimitTimeSprintCurrentRank(), *rewards, 0, RaceTurn());
    UICommon_Utility::ShowReward(*rewards);
    EverySecond();
  }
}
