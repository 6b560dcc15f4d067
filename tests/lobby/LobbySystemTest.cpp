#include "config/tables/profile/PlayerLevelData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/JumpUIType.h"
#include "config/vocabulary/TaskType.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/global/TopMessageUI.h"
#include "lobby/PackPushes.h"
#include "lobby/ScreenQueue.h"
#include "lobby/ShowChain.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/events/holiday/HolidayPopUps.h"
#include "playerdata/events/holiday/HolidaySchedule.h"
#include "playerdata/inventory/Energy.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/offers/TimeBoundPacks.h"
#include "playerdata/offers/TimedOffers.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/stores/UserDiamondStoreData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"
#include "ui/screens/shop/vip/TimeLimitedBuffUI.h"
#include "views/UI_BottomTabBtn.h"
#include "views/UI_BottomUI.h"
#include "views/UI_CoverUI.h"
#include "views/UI_CoverVipBtn.h"
#include "views/UI_RedCom.h"
#include "views/UI_SpecialPacksUI.h"
#include "views/UI_StageItem.h"
#include "views/UI_TimeLimitedBuffUI.h"
#include "views/UI_TimeLimitedBuffVip.h"
#include "views/UI_TimeLimitedCom.h"
#include "views/UI_TopMessageUI.h"
#include "views/UI_TopUI.h"

namespace {

class LobbyTest : public GameTest {
 protected:
  LobbyTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  static UI_CoverUI& Cover() { return *GetUI<CoverUI>()->view; }
  static std::string Tip() { return GetUI<TopMessageUI>()->view->m_messge->Text(); }
};

TEST(ScreenQueueTest, HolidayScreensGoFirstAndTheExplorationLast) {
  ScreenQueue queue;
  queue.Add("CycleActivityExplorationPopUI");
  queue.Add("AnnounceUI");
  queue.EnqueueTimeActivityUI("TimeActivityFunUI", "A");
  queue.EnqueueTimeActivityUI("TimeActivityTwoPopUpUI", "B");
  for (const char* holiday : {"C", "A", "C"}) queue.EnqueueTimeActivityUI("TimeActivityPopUpUI", holiday);
  queue.AddFirst("HeroUI");

  std::vector<std::string> order;
  while (const auto next = queue.TakeNext()) order.push_back(next->uiName + next->activityType);
  EXPECT_EQ(Join(order, " "),
            "TimeActivityPopUpUIC TimeActivityPopUpUIA TimeActivityTwoPopUpUIB TimeActivityFunUIA HeroUI AnnounceUI "
            "CycleActivityExplorationPopUI");
}

TEST_F(LobbyTest, TheScreenAskedForAfterADefeatGoesFirstAndTheOthersStayQueued) {
  Drive("reach 10050\nlobby");
  ClearUserKVData("Announce_Verion");
  UICommon_Utility::isFailedBackLobby = true;
  UICommon_Utility::isFailedBackLobbyOpenUI = "VipUI";

  ShowChain chain;
  chain.QueueForArrival();
  ScreenQueue queue = chain.Queue();
  EXPECT_EQ(queue.TakeNext()->uiName, "VipUI");
  EXPECT_TRUE(queue.Has("AnnounceUI"));
}

TEST_F(LobbyTest, PacksArePushedAtTheSecondDefeatAndEveryFewAfterIt) {
  const auto pushes = [](const char* rule) {
    PatchRows<GameRuleDataHandler>(rule);
    std::vector<int> due;
    for (int defeats = 0; defeats < 10; ++defeats) {
      if (PackPushes::IsDueAfterDefeat(defeats)) due.push_back(defeats);
    }
    return due;
  };
  EXPECT_EQ(pushes(R"([{"Setting": "GiftPushRule", "F1": 3}])"), (std::vector{2, 5, 8}));
  EXPECT_EQ(pushes(R"([{"Setting": "GiftPushRule", "F1": 0}])"), (std::vector{2}));
}

TEST_F(LobbyTest, AStageReachedOffersItsPackForItsTimeAndTheLobbyShowsItWithItsCountdown) {
  using namespace UserGiftBagData_Utility;
  PatchRows<ShopDataHandler>(R"([{"ID": "1101_1", "Duration": 30, "AutoDisplay": 10006}])");
  SetFirstRechargeV();
  const auto winStage = [this](std::string_view stage) {
    Drive(fmt::format("reach {}\nlobby\nstart main\nfight\nwait 1\ntap GameOverUI.m_winOkBtn\nuntil CoverUI", stage));
  };
  winStage("10005");
  const int64_t end = GetUnpurchasedTimeLimitedGiftEndTime("1101_1");
  EXPECT_GT(end, MyTime::SystemTime() + 1800 - 60);
  EXPECT_LE(end, MyTime::SystemTime() + 1800);
  EXPECT_EQ(GetAllUnpurchasedTimeLimitedGiftBagIDs(), std::vector<std::string>{"1101_1"});

  Drive("until PlayerLevelUpUI\nwait 1\ntap PlayerLevelUpUI.m_queRenBtn\nuntil SpecialPacksUI\nwait 2\naudit");
  ASSERT_TRUE(IsShown("SpecialPacksUI"));
  EXPECT_TRUE(Contains(GetUI<SpecialPacksUI>()->view->m_leftText->Text(), "29:")) << "the half hour of the offer runs";

  AdvanceClock(end - MyTime::SystemTime() - 1);
  EXPECT_EQ(GetAllUnpurchasedTimeLimitedGiftBagIDs(), std::vector<std::string>{"1101_1"});
  AdvanceClock(1);
  EXPECT_TRUE(GetAllUnpurchasedTimeLimitedGiftBagIDs().empty());

  Drive("lobby");
  winStage("10004");  // An older stage won again renews nothing.
  EXPECT_EQ(GetUnpurchasedTimeLimitedGiftEndTime("1101_1"), end);
}

TEST_F(LobbyTest, MidnightResetsTheDailiesInTheLobbyAndAfterABattle) {
  using namespace UserDailyBuffData_Utility;
  constexpr int kDay = 86400;
  Drive("lobby");
  SetRedPosClick("vipBtn");
  Wait(1);
  EXPECT_TRUE(GetRedPosClick("vipBtn"));
  AdvanceClock(kDay);
  Wait(0.6);
  EXPECT_FALSE(GetRedPosClick("vipBtn"));

  SetRedPosClick("vipBtn");
  Drive("start main\nuntil FormationUI");
  AdvanceClock(kDay);
  Drive("lobby");
  EXPECT_FALSE(GetRedPosClick("vipBtn"));
}

// What a festival counts by the day starts again when midnight passes in the lobby, and not once more at the next
// launch.
TEST_F(LobbyTest, MidnightInTheLobbyStartsTheFestivalsDayOnce) {
  using namespace UserTimeActivityData_Utility;
  constexpr char kFestival[] = "Holiday1OpenRule", kDailyRow[] = "8001_7", kPass[] = "TimeActivityFunUI";
  const auto daysLoggedIn = [] { return UserTaskData_Utility::GetUserTaskData("Holiday1DailyTask_1_1")->count; };
  Drive("reach 10020\nlobby");
  SetTimeActivityUIPopUpState(kFestival, true);
  SetTimeActivityUIUpNumber(kFestival, kPass);
  PurchaseActivityStore(kFestival, kDailyRow, 2);
  const int loggedIn = daysLoggedIn();
  AdvanceClock(12 * 3600);  // Past midnight.
  Wait(0.6);

  EXPECT_TRUE(GetTimeActivityUIPopUpState(kFestival));
  EXPECT_EQ(GetTimeActivityUIUpNumber(kFestival, kPass), 0);
  EXPECT_EQ(GetActivityStorePurchaseCount(kFestival, kDailyRow), 0);
  EXPECT_EQ(daysLoggedIn(), loggedIn + 1);

  SetTimeActivityUIPopUpState(kFestival, true);
  PurchaseActivityStore(kFestival, kDailyRow, 1);
  Relaunch();
  EXPECT_FALSE(GetTimeActivityUIPopUpState(kFestival));
  EXPECT_EQ(GetActivityStorePurchaseCount(kFestival, kDailyRow), 1);
  EXPECT_EQ(daysLoggedIn(), loggedIn + 1);
}

// The week of the tasks runs seven days from the player's first, here a Saturday, and the weekly boost turns with it.
TEST_F(LobbyTest, TheWeeklyBoostTurnsWithTheTaskWeekAndNotOnAMonday) {
  constexpr int kDay = 86400;
  Drive("reach 10012\nlobby");
  const auto boost = [] { return UserDailyBuffData_Utility::GetWeekBuffHero().at(0); };
  const ItemPtr first = boost();
  const int64_t weekBegan = UserTaskData_Utility::GetChestStartTime(TaskType::Weekly);
  for (int day = 1; day < 7; ++day) {
    AdvanceClock(kDay);
    Wait(0.6);
    EXPECT_EQ(boost(), first) << "day " << day;
  }
  AdvanceClock(kDay);
  Wait(0.6);
  EXPECT_NE(boost(), first);
  EXPECT_GT(UserTaskData_Utility::GetChestStartTime(TaskType::Weekly), weekBegan);
}

// A day that turns in the lobby counts as a launch on that day would, also in the week that it begins, and the next
// launch that day counts nothing.
TEST_F(LobbyTest, ADayTurnedInTheLobbyCountsOnceAsALaunchWould) {
  using namespace UserTimeActivityData_Utility;
  constexpr int kDay = 86400;
  constexpr char kHoliday[] = "Holiday1OpenRule";
  Drive("lobby");
  const int days = UserDoc().loginDay;
  SetTimeActivityUIPopUpState(kHoliday, true);
  ASSERT_FALSE(GetTimeActivityUIPopUpState(kHoliday));

  UserTaskData_Utility::SetChestStartTime("Weekly", MyTime::SystemTime() - 6 * kDay);  // The day begins a week.

  AdvanceClock(kDay);
  Wait(0.6);
  EXPECT_EQ(UserDoc().loginDay, days + 1);
  EXPECT_EQ(UserTaskData_Utility::GetUserTaskData("WeeklyTaskLoginByDay")->count, 1);
  EXPECT_TRUE(GetTimeActivityUIPopUpState(kHoliday));
  EXPECT_TRUE(*isShowPopUp);

  Drive("restart\nlobby");
  EXPECT_EQ(UserDoc().loginDay, days + 1);
  AdvanceClock(kDay);
  Wait(0.6);
  EXPECT_EQ(UserDoc().loginDay, days + 2);
}

// The boost screen opens over a battle too, but leads to the membership's screen only from the lobby.
TEST_F(LobbyTest, TheBoostScreenLeadsToTheMembershipOnlyFromTheLobby) {
  const auto vipButton = [] { return GetUI<TimeLimitedBuffUI>()->view->m_Com->m_TimeLimitedBuffVip->m_getBtn; };
  Drive("reach 10010\nlobby\nshow TimeLimitedBuffUI\nwait 1");
  EXPECT_TRUE(vipButton()->IsVisible());
  Drive(
      "tap TimeLimitedBuffUI.m_Com.m_queRenBtn\nwait 1\nstart main\nuntil FormationUI\nshow TimeLimitedBuffUI\nwait 1");
  EXPECT_FALSE(vipButton()->IsVisible());
}

TEST_F(LobbyTest, TheFirstKingOpensHisTabWithItsRedDot) {
  Drive("lobby\ntap BottomUI.m_BottomCom.m_tKingBtn");
  Step();
  EXPECT_EQ(Tip(), Lz().GetText("Tip_043"));
  EXPECT_TRUE(IsShown("CoverUI"));

  Drive("grant King_11002_1");
  Step();
  EXPECT_FALSE(GetUI<BottomUI>()->isLock(LobbyTab::kKing));
  EXPECT_EQ(GetUI<BottomUI>()->tabBtns[LobbyTab::kKing]->m_redPoint->Alpha(), 1);
}

// The draw tab shows one mark at most: the bubble for ten draws, else the chest of the day's videos, else the dot of a
// free draw, which stops pulsing once the tab has been looked at.
TEST_F(LobbyTest, TheDrawTabShowsItsStrongestMarkOnly) {
  Drive("reach 10010\nlobby");
  const UI_BottomTabBtn& tab = *GetUI<BottomUI>()->view->m_BottomCom->m_tDivinationBtn;
  const auto marks = [&] {
    Wait(0.6);
    return std::tuple(tab.m_c1_Anim->Index(), tab.m_objBoxRed->IsVisible(), tab.m_redPoint->IsVisible(),
                      tab.m_redPoint->m_c1_hint_->Index());
  };
  ASSERT_TRUE(UserFunGearData_Utility::GetLotteryIsShowRedPoint());
  EXPECT_EQ(marks(), std::tuple(0, false, true, 0));
  UserDailyBuffData_Utility::SetRedPosClick("BottomUIDivination");
  EXPECT_EQ(marks(), std::tuple(0, false, true, 1));
  UserStatisticsData_Utility::SetAdNumber(2);
  EXPECT_EQ(marks(), std::tuple(0, true, false, 1));
  Drive("grant KingCoupon_10");
  EXPECT_EQ(marks(), std::tuple(1, false, false, 1));
}

// The shop's dot pulses for a free pack; for the asset store's free offers alone only until the store has been seen.
TEST_F(LobbyTest, TheShopDotStopsPulsingForTheAssetStoreOnceSeen) {
  Drive("reach 10002\nlobby");
  const UI_RedCom& dot = *GetUI<BottomUI>()->view->m_BottomCom->m_tShopBtn->m_redPoint;
  const auto state = [&] {
    Wait(0.6);
    return std::pair(dot.IsVisible(), dot.m_c1_hint_->Index());
  };
  ASSERT_TRUE(UserGiftBagData_Utility::GetIsShowRedPoint());
  ASSERT_TRUE(UserDiamondStoreData_Utility::IsShowAssetStorePoint());
  ASSERT_FALSE(UserFundData_Utility::IsShowFundUIRedPoint(0));
  UserDailyBuffData_Utility::SetRedPosClick("AssetStoreBtn");
  EXPECT_EQ(state(), std::pair(true, 0));

  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetTypeShopDataList("GiftPack", -1, true, "")) {
    while (pack->Price == 0 && UserGiftBagData_Utility::GetSpecialOfferListCount(pack->ID) < pack->BuyLimit)
      UserGiftBagData_Utility::SetSpecialOfferList(pack->ID);
  }
  EXPECT_EQ(state(), std::pair(true, 1));
}

// The VIP dot asks for a running membership's reward of the day, each card for itself.
TEST_F(LobbyTest, TheVipDotWaitsForTheRewardOfARunningCard) {
  using namespace UserVipData_Utility;
  Drive("reach 10010\nlobby");
  const auto dot = [this] {
    Wait(0.6);
    return GetUI<CoverUI>()->view->m_vipBtn->m_redPoint->IsVisible();
  };
  EXPECT_FALSE(dot());
  SetVipTime(1);
  EXPECT_TRUE(dot());
  SetToDayVIPReward();
  EXPECT_FALSE(dot());
  SetSVipTime(1);
  EXPECT_TRUE(dot());
  EditUserKVData("SVip")->l = MyTime::SystemTime() - 1;  // Ended.
  EXPECT_FALSE(dot());
}

TEST_F(LobbyTest, TheExperienceBarIsFullAtTheTopLevel) {
  Drive("lobby");
  UserDoc().userExpLevel.exp = 2'000'000'000;
  UserDoc().userExpLevel.level = PlayerLevelDataHandler::Instance().ExpToLevel(UserDoc().userExpLevel.exp);
  Step();
  EXPECT_EQ(GetUI<TopUI>()->view->m_ExpBar->FillAmount(), 1);
}

TEST_F(LobbyTest, AJumpChangesTheDifficultyAndItsThunderPausesBetweenClaps) {
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "DifficultyEffect", "F1": 5, "F2": 5}])");
  Drive("reach 10020\nlobby");
  UICommon_Utility::goTargetUI = JumpUIType::Jump_Cover_Elite;
  Step();
  EXPECT_EQ(Cover().m_c2_Switchover->Index(), Difficulty::kElite);

  const Ptr<ui::Transition> thunder = Cast<UI_StageItem>(Cover().m_list->CellOf(0))->m_sceneAnim1;
  WaitUntil([&] { return thunder->IsPlaying(); }, 1);
  Wait(4);
  EXPECT_FALSE(thunder->IsPlaying());
  WaitUntil([&] { return thunder->IsPlaying(); }, 3);
}

// In the frame of a jump its screen is in front already, so that nothing pops up over it and no tutorial points at
// the page that it leaves; nor over the endless mode's screen while it stays.
TEST_F(LobbyTest, AJumpShowsItsScreenBeforeAnythingPopsUp) {
  Drive("reach 10004\nlobby");
  UICommon_Utility::goTargetUI = "DivinationUI";
  Step();
  EXPECT_EQ(UIModule::Instance()->GetNowTopUIName(), "DivinationUI");

  // Features open while a screen covers the main page; their announcements wait for it to close.
  Drive("tap BottomUI.m_BottomCom.m_tMainBtn\nwait 1");
  UIModule::Instance()->ShowUI("AnnounceUI");
  Drive("reach 10060\nwait 1");
  UIModule::Instance()->HideUI("AnnounceUI");
  UICommon_Utility::goTargetUI = JumpUIType::Jump_Endless;
  Step();
  EXPECT_TRUE(IsShown("EndlessUI"));
  // The endless mode's screen never counts as the top one, yet covers the main page.
  Wait(1);
  EXPECT_FALSE(IsShown("UnlockNewBtnUI"));
  UIModule::Instance()->HideUI("EndlessUI");
  Wait(0.5);
  EXPECT_TRUE(IsShown("UnlockNewBtnUI"));
}

TEST_F(LobbyTest, AJumpToALockedFeatureIsRefusedAndDropped) {
  Drive("lobby");
  UICommon_Utility::goTargetUI = JumpUIType::Jump_KingUI;
  Step(2);
  EXPECT_EQ(Tip(), Lz().GetText("Tip_015"));
  EXPECT_EQ(UICommon_Utility::goTargetUI, "");
  EXPECT_TRUE(IsShown("CoverUI"));
}

TEST_F(LobbyTest, FightNeedsEnergyAndALeadOnNormal) {
  Drive("lobby");
  UserStageData_Utility::SetLevelDegree(Difficulty::kElite);
  Drive("lobby\ntap CoverUI.m_fightBattle\nuntil DialogUI\nwait 0.4\ntap DialogUI.m_window.m_YesBtn");
  EXPECT_EQ(UserDoc().levelDegree, Difficulty::kNormal);
  EXPECT_EQ(Cover().m_c2_Switchover->Index(), Difficulty::kNormal);

  UserItemData_Utility::ReduceEnergyCount("Energy", 26);
  Drive("tap CoverUI.m_fightBattle\nwait 0.5\nexpect-item Energy 4");
  EXPECT_TRUE(IsShown("CoverUI"));
}

TEST_F(LobbyTest, AFinishedCampaignOffersTheNextDifficulty) {
  Drive("reach " + StageDataHandler::Instance().GetDatasByDegree(Difficulty::kNormal).back()->ID + "\nlobby");
  Drive("expect-hidden CoverUI.m_fightBattle\naudit\ntap CoverUI.m_endlessModeBtn1\nexpect CoverUI.m_fightBattle");
  EXPECT_EQ(UserDoc().levelDegree, Difficulty::kElite);
}

}  // namespace

// A holiday that ends while the lobby is open hands out its leftovers through the lobby's queue, not over what is up.
TEST_F(LobbyTest, AnEndedHolidaysLeftoversWaitForTheScreenInFront) {
  constexpr char kHoliday[] = "Holiday1OpenRule";
  Drive("reach 10008\nlobby\ngrant Holiday1Currency1_500");
  ASSERT_TRUE(UserActivity_Utility::IsTimeActivityUIOpen(kHoliday));
  UIModule::Instance()->ShowUI("AnnounceUI");
  Drive("clock 2592000\nwait 2");
  ASSERT_TRUE(UserTimeActivityData_Utility::GetTimeActivityRecyleState(kHoliday));
  EXPECT_FALSE(IsShown("RecyclePopUI"));

  UIModule::Instance()->HideUI("AnnounceUI");
  for (int screens = 0; screens < 20 && !IsShown("RecyclePopUI"); ++screens) {
    const std::string top = ShowChain::ScreenInFront();
    if (top == "EndlessSeasonUI") Drive("wait 1\ntap EndlessSeasonUI.m_btn_Affirm");  // It settles at its button.
    if (top != "CoverUI") UIModule::Instance()->HideUI(top);
    Wait(0.6);
  }
  EXPECT_TRUE(IsShown("RecyclePopUI"));
}

// A feature reached while another screen is in front, the rating pop-up among them, is announced only once the main
// page is back in front; a guide sends the rating pop-up away.
TEST_F(LobbyTest, NewFeaturesAndTheRatingWaitUntilTheMainPageIsInFront) {
  Drive("reach 10003\nlobby");
  UIModule::Instance()->ShowUI("AnnounceUI");
  Drive("reach 10060\nclock 86400\nwait 2");
  EXPECT_FALSE(IsShown("UnlockNewBtnUI"));
  UIModule::Instance()->HideUI("AnnounceUI");
  UIModule::Instance()->ShowUI("RatingUI");
  Wait(1);
  EXPECT_FALSE(IsShown("UnlockNewBtnUI"));
  UIModule::Instance()->HideUI("RatingUI");
  Wait(0.5);
  EXPECT_TRUE(IsShown("UnlockNewBtnUI"));

  UIModule::Instance()->ShowUI("RatingUI");
  UIModule::Instance()->ShowUI("GuideUI");
  Wait(0.1);
  EXPECT_FALSE(IsShown("RatingUI"));
}
