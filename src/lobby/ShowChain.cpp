/*
 * Collects what the lobby has to show and lets it out one piece at a time. Arrival, event checks
 * and unlock detection fill three stores: the screen queue, the unlock announcements and the list
 * of ended events. DealShowUIList then tries its steps in a fixed order and stops at the first
 * that claims the frame. Flags left by a battle are cleared as they are read, so each return to
 * the lobby is handled once.
 */
#include "lobby/ShowChain.h"

#include <utility>

#include "config/ConfigModule.h"
#include "config/tables/profile/PlayerLevelData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/CycleActivityType.h"
#include "config/vocabulary/FunName.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/ui/common/FlyEffects.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "lobby/HolidayScreens.h"
#include "lobby/PackPushes.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/features/UserData_Utility.h"
#include "playerdata/offers/LimitTimePacks.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/profile/announcements/UnlockNewMapUI.h"
#include "ui/screens/shop/packs/RecyclePopUI.h"

namespace {

bool IsUp(std::string_view uiName) { return UIModule::Instance()->IsShown(uiName); }

// Only the last pack of the list counts: it must have no purchases yet. The test for an empty list
// has to come first, because back() needs an element.
bool HasLimitTimePackLeft() {
  const std::vector<std::string> packs = UserGiftBagData_Utility::GetLimitTimeGiftPackIDList();
  return !packs.empty() && UserGiftBagData_Utility::GetLimitTimeGiftPackPurchaseCount(packs.back()) == 0;
}

}  // namespace

void ShowChain::QueueForArrival() {
  // The holidays' dates may have passed while the game was closed, and a stage won may have unlocked one.
  UserActivity_Utility::TimeActivityOpenState();
  DetectUnlocks();
  // Screens of equal rank come out in the order queued, so the release notes precede the rating
  // and the campaign tip. A screen requested after a defeat still overtakes them, because it is
  // added in front.
  QueueReleaseNotes();
  QueueAfterBattle();
  QueueCampaignPassedTip();
  HolidayScreens::QueuePass(queue);
  UserActivity_Utility::ActivityOpen();
  RefreshRecyclePopUIQueue();
}

void ShowChain::DetectUnlocks() {
  using UserData_Utility::IsUnUnlock;
  announcements.UnlockNewFunRealTimeDeal();
  // The flag is taken by reference and cleared only once the feature is unlocked. A feature that
  // is still locked therefore keeps its showing, and a later DetectUnlocks can queue it.
  const auto queueDailyScreen = [this](bool& isDue, std::string_view feature, std::string_view uiName) {
    if (!isDue || !IsUnUnlock(feature)) return;
    isDue = false;
    queue.Add(uiName);
  };
  queueDailyScreen(GameKnowledgeData::DayShowVIPUI, FunName::Vip, "VipUI");
  queueDailyScreen(GameKnowledgeData::DayShowDailyBuffHeroUI, FunName::DailyBuff, "DailyBuffUI");
  HolidayScreens::QueuePopUp(queue);
}

/// Once for each release, to players who have passed a certain stage by then.
void ShowChain::QueueReleaseNotes() {
  constexpr char kSeenRelease[] = "Announce_Verion";
  if (GetUserKVData(kSeenRelease)->s == Settings().v_release) return;
  // With F1 at 5, level 6 must be among the unlocked ones.
  if (Contains(UserDoc().levelProgress.unLockLevels, ToText(GameRule("Announcement").F1 + 1))) queue.Add("AnnounceUI");
  // Stored even when the notes were not queued, so passing the stage later does not bring up the
  // notes of this same release.
  SetUserKVData(kSeenRelease, 0, Settings().v_release);
}

void ShowChain::QueueAfterBattle() {
  using namespace UICommon_Utility;
  // The exchange stands first so that the win is forgotten even when no rating may be shown.
  // Placed later in the condition, it could be skipped and the flag would linger until another
  // visit.
  if (std::exchange(isWinBackLobby, false) && UserData_Utility::IsCanShowRating() &&
      !ConfigModule::Instance()->Platform_IsWx()) {
    queue.Add("RatingUI");
  }
  if (backfromGame == "OnOGame") {
    backfromGame.clear();
    queue.Add(UserActivity_Utility::GetTimeActivityMainUIName(
        UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault()));
  }
  if (!std::exchange(isFailedBackLobby, false)) return;
  const std::string wanted = std::exchange(isFailedBackLobbyOpenUI, {});
  // A screen requested for this return replaces the pack offer; the two never come together.
  wanted.empty() ? PackPushes::PushAfterDefeat(queue) : queue.AddFirst(wanted);
}

void ShowChain::QueueCampaignPassedTip() {
  if (UserStageData_Utility::isShowMainLevelPassTip() || !UserStageData_Utility::IsMainLevelPass()) return;
  queue.Add("MainLevelPassTipUI");
  UserStageData_Utility::SetShowMainLevelPassTip(true);
}

void ShowChain::CheckEvents() {
  constexpr char kSeasonEnd[] = "EndlessSeasonUI";
  UserActivity_Utility::ActivityOpen();
  RefreshRecyclePopUIQueue();
  // An entry leaves the queue when it is taken, before its screen closes. Both the shown screen
  // and the queue must be checked, or repeated calls would add the season's end twice.
  if (UserEndlessData_Utility::IsShowEndlessSeasonUI() && !IsUp(kSeasonEnd) && !queue.Has(kSeasonEnd))
    queue.Add(kSeasonEnd);
}

void ShowChain::RefreshRecyclePopUIQueue() {
  using namespace UserCycleActivityData_Utility;
  // The pop-up clears its event only as it closes; until then the event would be queued a second time.
  if (IsUp(RecyclePopUI::UIName)) return;
  const auto addIf = [this](bool isDue, const std::string& type) {
    if (isDue) AddUnique(waitShowRecyclePopUIList, type);
  };
  for (const std::string& holiday : UserActivity_Utility::GetAllTimeActivityTypes()) {
    addIf(UserTimeActivityData_Utility::GetTimeActivityRecyleState(holiday), holiday);
  }
  addIf(ShouldShowLimitTimeSprintRecyclePop(), CycleActivityType::LimitTimeSprint);
  addIf(ShouldShowThemeChallengeRecyclePop(), CycleActivityType::ThemeChallenge);
  addIf(ShouldShowExplorationRecyclePop(), CycleActivityType::ExplorationOpen);
}

void ShowChain::CycleActivityUIUp() {
  const bool isVisible = IsUp("CoverUI");
  // The exchange records the visibility on every call, so the rest runs only on the change from
  // hidden to visible. For hidden, visible, visible, that is the second call alone.
  if (std::exchange(wasCoverUIVisible, isVisible) || !isVisible) return;

  const int round = UserActivity_Utility::GetCycleActivtyUIUpStage();
  if (round > 1) return;
  if (round == 1) {
    QueueSecondCycleRound();
  } else if (UserCycleActivityData_Utility::GetCycleActivityOpenState(CycleActivityType::ThemeChallenge)) {
    queue.Add("CycleActivityChallengerUI");
  }
  // The count rises even if nothing was open to queue. Starting from 0, the first appearance
  // stores 1, the second stores 2, and later ones return early.
  UserActivity_Utility::SetCycleActivtyUIUpStage(round + 1);
}

void ShowChain::QueueSecondCycleRound() {
  using namespace CycleActivityType;
  using namespace UserCycleActivityData_Utility;
  if (GetCycleActivityOpenState(LimitTimeGiftPack) && HasLimitTimePackLeft()) queue.Add("CycleActivityGiftBagUI");
  if (GetCycleActivityOpenState(LimitTimeSprint) && GetLimitTimeSprintEntryCountDown() > 0)
    queue.Add("CycleActivitySprintUI");
  if (GetCycleActivityOpenState(ExplorationOpen)) queue.Add("CycleActivityExplorationPopUI");
}

std::string ShowChain::ScreenInFront() {
  std::string top = UIModule::Instance()->GetNowTopUIName();
  if (top != "CoverUI") return top;
  // If several of these are up, the earliest in this list is reported.
  for (const std::string_view covering : {"EndlessRefUI", "EndlessUI", "GetEnergyGoToShopUI"}) {
    if (IsUp(covering)) return std::string(covering);
  }
  return top;
}

/// The rating pop-up never counts as the top screen, yet it covers the main page as any other screen does.
bool ShowChain::IsLobbyInFront() { return ScreenInFront() == "CoverUI" && !IsUp("RatingUI"); }

/// A guide that starts under the rating pop-up would be covered by it: the guide goes first.
void ShowChain::HideRatingUnderGuide() {
  if (!IsUp("GuideUI") || !IsUp("RatingUI")) return;
  Debuger::Warn("有引导先隐藏");
  UIModule::Instance()->HideUI("RatingUI");
}

void ShowChain::DealShowUIList() {
  // Must precede the test below, which fails for as long as the rating is up.
  HideRatingUnderGuide();
  if (!IsLobbyInFront()) return;
  // The short circuit lets at most one step show something in a frame. The order is the priority:
  // rewards, new chapter, level-up, unlocks, queued screens, ended events and, last, stage packs.
  if (DealFlyCoin() || DealNewMapChaper() || DealPlayerLevelUp() || DealUnlockBtn()) return;
  if (DealNeedShowUIList() || DealRecyclePopUI()) return;
  PackPushes::ShowPopUpPacks();
}

bool ShowChain::DealFlyCoin() {
  using namespace UICommon_Utility;
  // Holds the whole chain back while flying effects block touch, though this step has nothing to
  // show itself.
  if (!IsFlyingCanTouch()) return true;
  if (lobbyShowGetItems.empty()) return false;
  // Both lists are emptied as they are handed over, so the next frame does not show the same
  // rewards again.
  ShowReward(std::exchange(lobbyShowGetItems, {}), /*showList=*/false, std::exchange(lobbyShowNewGetItems, {}),
             /*flyBanTouch=*/true);
  return true;
}

bool ShowChain::DealNewMapChaper() {
  const Ptr<UnlockNewMapUI> screen = GetUI<UnlockNewMapUI>();
  if (GameKnowledgeData::UnlockNewMapID.empty()) return false;
  screen->chapterID = std::exchange(GameKnowledgeData::UnlockNewMapID, {});
  screen->Show();
  return true;
}

/// The screen raises the stored level by one each time.
bool ShowChain::DealPlayerLevelUp() {
  const UserExpLevelData& player = UserDoc().userExpLevel;
  // Compares the stored level with the one that the experience is worth. A player stored at 4 with
  // experience for 6 gets the screen twice, for 5 and then 6.
  if (player.level >= PlayerLevelDataHandler::Instance().ExpToLevel(player.exp)) return false;
  UIModule::Instance()->ShowUI("PlayerLevelUpUI");
  return true;
}

bool ShowChain::DealUnlockBtn() {
  // Returning true here stops the later steps as well, so no queued screen or offer opens over a
  // guide.
  if (IsUp("GuideUI")) return true;
  // The finished announcement has to go before ShowNext reads the front of the list, or it would
  // be played again.
  announcements.ForgetFinished();
  if (IsUp("UnlockNewBtnUI")) return true;
  // Newly queued screens can be taken in this same frame, since the queue's step comes next if
  // there is nothing to announce.
  DetectUnlocks();
  return announcements.ShowNext();
}

bool ShowChain::DealNeedShowUIList() {
  const std::optional<ScreenQueue::Entry> next = queue.TakeNext();
  if (!next) return false;
  // Settled meanwhile from the endless page.
  if (next->uiName == "EndlessSeasonUI" && !UserEndlessData_Utility::IsShowEndlessSeasonUI()) return true;

  // The hero page is a tab of the lobby, so it is reached by switching tabs.
  if (next->uiName == "HeroUI") {
    BottomUI::RequestTab(LobbyTab::kHero);
  } else if (auto* holiday = ShowEventScreen<TimeActivityScreen>(next->uiName);
             holiday && !next->activityType.empty()) {
    // Entries made with Add or AddFirst carry no event and skip this call.
    holiday->Init(next->activityType);
  }
  return true;
}

bool ShowChain::DealRecyclePopUI() {
  if (waitShowRecyclePopUIList.empty()) return false;
  // A copy is needed, because the next line removes the element it was read from.
  const std::string ended = waitShowRecyclePopUIList.front();
  RemoveFirst(waitShowRecyclePopUIList, ended);
  if (const Ptr<RecyclePopUI> screen = ShowUI<RecyclePopUI>()) screen->Init(ended);
  return true;
}
