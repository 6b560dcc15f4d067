/*
 * Plays the lobby and the screens opened from it through console scripts, and compares what they
 * show with the stored player data. The fixture brings a first game to the lobby page; a test then
 * sets up its state through the data utilities or by replacing table rows, and opens or drives the
 * screen under test. What a counter shows can trail the stored amount until rewards have flown in,
 * so the waits in the scripts are part of the checks. The last fixture repeats a layout check in
 * several languages.
 */
#include <set>

#include "config/ConfigModule.h"
#include "config/tables/profile/PlayerLevelData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/FundData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "toolkit/Image.h"
#include "toolkit/TextField.h"
#include "ui/screens/battle/board/ShowCombieFinalUI.h"
#include "ui/screens/lobby/buffs/DailyBuffUI.h"
#include "ui/screens/lobby/difficulty/OptForDifficultyUI.h"
#include "ui/screens/lobby/endless/EndlessSeasonUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/lobby/ranking/RankingListUI.h"
#include "ui/screens/lobby/rewards/ResFlyEffectUI.h"
#include "ui/screens/profile/announcements/UnlockNewBtnUI.h"
#include "views/UI_BuffInfoPanel.h"
#include "views/UI_CoverUI.h"
#include "views/UI_DailyBuffItem.h"
#include "views/UI_DailyBuffItemPanel.h"
#include "views/UI_DailyBuffItemSkill.h"
#include "views/UI_DailyBuffUI.h"
#include "views/UI_NewDailyBuffItem.h"
#include "views/UI_OptForDifficultyUI.h"
#include "views/UI_RankingListUI.h"
#include "views/UI_UnlockNewBtnUI.h"
#include "views/UI_btnDifficulty.h"
#include "views/UI_btn_Endless.h"

namespace {

using UserItemData_Utility::GetItemCount;

class LobbyScreensTest : public GameTest {
 protected:
  LobbyScreensTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }
  void SetUp() override {
    // The base set-up goes first, as the lobby command needs the game it prepares.
    GameTest::SetUp();
    Drive("lobby");
  }

  // Adds experience point by point until the table puts it at the wanted level. The stored level
  // stays as it was, and that gap is what makes the lobby announce the new levels: from level 1,
  // GainLevels(2) stops at the first amount worth level 3. The table must have that level, since
  // the loop ends nowhere else.
  static void GainLevels(int levels) {
    UserExpLevelData& player = UserDoc().userExpLevel;
    while (PlayerLevelDataHandler::Instance().ExpToLevel(player.exp) < player.level + levels) ++player.exp;
  }
};

TEST_F(LobbyScreensTest, RewardsFlyInAndThenTheNewsComesOneAtATime) {
  UserItemData_Utility::GrantRewardKeys({"King_11001_1", "Coin_700"});
  // The grant above has already changed the stored items; this list names what the lobby still has
  // to show flying in.
  UICommon_Utility::lobbyShowGetItems = UserItemData_Utility::CreatUserItemListByKey({"Coin_700"});
  // Rewards, map and levels are all pending before the next frame runs, so the lobby has to put
  // them in order itself.
  GameKnowledgeData::UnlockNewMapID = "10011";
  GainLevels(2);

  // The coins are still in flight at this point: the counter has not moved, touches are blocked
  // and no announcement has opened.
  Drive("wait 0.2\nexpect TopUI.m_CoinText 0");
  EXPECT_FALSE(GetUI<ResFlyEffectUI>()->IsCanTouch());
  EXPECT_FALSE(IsShown("UnlockNewMapUI"));
  Drive("until UnlockNewMapUI\nwait 1\naudit\nexpect TopUI.m_CoinText 700");
  EXPECT_FALSE(IsShown("PlayerLevelUpUI"));
  Drive("tap UnlockNewMapUI.m_closeBtn");
  // Two levels gained from level 1 give two windows, for 2 and then 3, and the button's
  // announcement has to wait for both.
  for (const std::string level : {"2", "3"}) {
    Drive("until PlayerLevelUpUI\nwait 1\nexpect PlayerLevelUpUI.m_Bar.m_level " + level);
    EXPECT_FALSE(IsShown("UnlockNewBtnUI"));
    Drive("tap PlayerLevelUpUI.m_queRenBtn");
  }
  // No tap follows, because this announcement ends and hides by itself once its button has landed.
  Drive("until UnlockNewBtnUI\nwait 4");
  EXPECT_EQ(GetUI<UnlockNewBtnUI>()->FinishByName(), FunName::King);
  EXPECT_FALSE(IsShown("UnlockNewBtnUI"));
}

TEST_F(LobbyScreensTest, AnUpgradeThatIsASkillMakesRoomForItsBadge) {
  struct Case {
    const char* upgrade;  ///< Of hero 10012: by star "01" to "04", by level "05" to "35".
    bool isSkill;
  };
  // One skill and one plain upgrade from the stars, then the same from the levels, so neither
  // group can be taken for skills as a whole.
  const Case cases[] = {{"1001201", true}, {"1001202", false}, {"1001225", true}, {"1001205", false}};
  // The description makes room for the badge by starting with this many spaces.
  const std::string badgeRoom(18, ' ');
  for (const Case& c : cases) {
    // The reference is taken before InitData and used after it, so InitData has to fill this same
    // object in place.
    UserBuffHeroData& boosts = EditUserDoc().buffHeroData;
    UserDailyBuffData_Utility::InitData();
    // Both lists get the same hero and upgrade, so the two parts of the panel can be held to one
    // expectation.
    for (ItemList* list : {&boosts.weekHeroList, &boosts.heroList}) {
      *list = {UserItemData_Utility::CreateItem("10012", UserItemType::Hero, 1)};
      list->front()->data = c.upgrade;
    }
    ShowUI<DailyBuffUI>();
    Drive("wait 0.5\naudit");
    const UI_BuffInfoPanel& panel = *GetUI<DailyBuffUI>()->view->m_obj_Panel;
    // The controller's page is compared with a bool: page 1 shows the badge, page 0 leaves it out.
    EXPECT_EQ(panel.m_obj_DailyBuffOne->m_c1_Skil->Index(), c.isSkill) << c.upgrade;
    EXPECT_EQ(panel.m_obj_DailyBuffOne->m_txt_Info->Text().starts_with(badgeRoom), c.isSkill) << c.upgrade;
    const UI_DailyBuffItemSkill& today = *panel.m_obj_DailyBuffTwo->m_obj_SkillPanel->m_obj_SkillOne;
    EXPECT_EQ(today.m_c1_Skil->Index(), c.isSkill) << c.upgrade;
    EXPECT_EQ(today.m_txt_Info->Text().starts_with(badgeRoom), c.isSkill) << c.upgrade;
    // Hidden so that the next case opens the screen again with its own upgrade.
    HideUI<DailyBuffUI>();
  }
}

TEST_F(LobbyScreensTest, AFeatureWithoutAButtonIsFinishedAtOnce) {
  // There is no button to fly to its place, so the announcement has to be over within this call,
  // before a frame has run.
  ShowUI<UnlockNewBtnUI>()->ShowByName(FunName::Divination);
  EXPECT_FALSE(IsShown("UnlockNewBtnUI"));
  EXPECT_EQ(GetUI<UnlockNewBtnUI>()->FinishByName(), FunName::Divination);
}

TEST_F(LobbyScreensTest, AnAnnouncementIsFinishedInTheFrameItsButtonLands) {
  const Ptr<UnlockNewBtnUI> screen = ShowUI<UnlockNewBtnUI>();
  screen->ShowByName(FunName::King);
  const Ref<UI_UnLockNewBtnGroup> group = screen->view->m_BtnGroup;
  Vec2 before = group->Position();
  // At the end of the loop, before holds the position one frame ahead of the finish. The limit of
  // 600 frames turns an announcement that never finishes into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && screen->FinishByName().empty(); ++frame) {
    before = group->Position();
    Step();
  }
  ASSERT_EQ(screen->FinishByName(), FunName::King);
  const Vec2 landed = group->Position();
  // Had the button stood still in the last frame, it would have arrived earlier than the finish
  // was reported.
  EXPECT_NE(landed, before) << "the button had landed a frame before";
  // One more frame must not move it, which shows that the finish was not reported too early
  // either.
  Step();
  EXPECT_EQ(group->Position(), landed);
}

TEST_F(LobbyScreensTest, DoublingALevelGivesExactlyTwiceItsRewards) {
  // Fixed rewards make the doubled amounts known: 30 diamonds become 60, and one hero becomes two.
  PatchRows<PlayerLevelDataHandler>(R"([{"ID": "Level2", "Coin": 0, "Diamond": 30, "ExItems": ["Hero_10012_1"]}])");
  GainLevels(1);
  Drive(R"(grant NoAdCoupon_1
           until PlayerLevelUpUI
           wait 1
           tap PlayerLevelUpUI.m_DoubleBtn
           expect-hidden PlayerLevelUpUI.m_DoubleBtn
           expect PlayerLevelUpUI.m_rewardList[0].m_ItemBtn.m_countText 60
           expect-item Gem 60)");
  EXPECT_EQ(GetItemCount("10012"), 1) << "the hero, and one spare copy";
}

TEST_F(LobbyScreensTest, TheCountersWaitForALevelsRewardsToFlyIn) {
  PatchRows<PlayerLevelDataHandler>(R"([{"ID": "Level2", "Coin": 0, "Diamond": 30, "ExItems": []}])");
  GainLevels(1);
  // The stored amount is already 30 while the window is open, but the counter on top still shows
  // 0.
  Drive("until PlayerLevelUpUI\nwait 1\nexpect-item Gem 30\nexpect TopUI.m_GemText 0");
  // Closing the window starts the flight; the counter is still at 0 after a tenth of a second and
  // reaches 30 when the gems have arrived.
  Drive("tap PlayerLevelUpUI.m_queRenBtn\nwait 0.1\nexpect TopUI.m_GemText 0\nwait 3\nexpect TopUI.m_GemText 30");
}

TEST_F(LobbyScreensTest, ADailyBattleCountsItsPointsUpAndALockedDifficultyIsRefused) {
  // One tracked completion makes the first difficulty's reward ready to be claimed below.
  UserTaskData_Utility::AddTaskTrackingID("CompleteCommon", 1);
  // The points stay at 0 as long as the reward window covers the screen, and reach 10 after the
  // tap at 8 8 has closed it.
  Drive(R"(tap CoverUI.m_btnDifficulty
           wait 1
           tap OptForDifficultyUI.m_obj_Difficulty0.m_btn_Get
           until ShowRewardUI
           wait 2
           expect OptForDifficultyUI.m_apCount 0
           tap 8 8
           wait 2
           expect OptForDifficultyUI.m_apCount 10
           lobby)");
  Settings().IsGuidance = true;
  Drive("show OptForDifficultyUI\nwait 1\naudit\ntap OptForDifficultyUI.m_obj_Difficulty2.m_btn_Touch\nwait 0.3");
  // The tap on the locked difficulty must leave the earlier choice in place.
  EXPECT_EQ(UserStageData_Utility::GetChooseDegree(), Difficulty::kNormal);
}

TEST_F(LobbyScreensTest, TheChestBarFillsTenPointsAChestAndNoFurther) {
  struct Case {
    int chests, points;
    float fill;
  };
  // The fill is the points over ten times the chests, capped at 1, and 0 without chests: 25 of 50
  // gives 0.5, 30 of 30 gives 1, and 60 of 50 still gives 1.
  const Case cases[] = {{0, 10, 0}, {5, 25, 0.5f}, {3, 30, 1}, {5, 60, 1}};  // The points only grow.
  std::vector<std::string> others;
  // SetRows replaces the whole table, so the rows of other tasks are kept here and put back with
  // each case's chests.
  for (const auto& row : TaskDataHandler::Instance().GetDatas()) {
    if (!row->ID.starts_with("DailyLevelChest")) others.push_back(json::Stringify(*row));
  }
  for (const Case& c : cases) {
    std::vector<std::string> rows = others;
    // Chest 1 needs 10 points, chest 2 needs 20 and so on, so the last chest marks the end of the
    // bar.
    for (int chest = 1; chest <= c.chests; ++chest) {
      rows.push_back(
          fmt::format(R"({{"ID": "DailyLevelChest{}_1", "Ap": {}, "Target": [{}]}})", chest, chest * 10, chest));
    }
    SetRows<TaskDataHandler>("[" + Join(rows, ",") + "]");
    // Grants just the difference to what is owned, 15 points when going from 10 to 25. That is why
    // the cases must not go down in points.
    UserItemData_Utility::GrantRewardKeys({fmt::format("DailyLevelAp_{}", c.points - GetItemCount("DailyLevelAp"))});
    Drive("show OptForDifficultyUI\nwait 0.5");
    EXPECT_FLOAT_EQ(GetUI<OptForDifficultyUI>()->view->m_chestBar->FillAmount(), c.fill) << c.chests << " " << c.points;
    HideUI<OptForDifficultyUI>();
  }
}

TEST_F(LobbyScreensTest, RivalsAreMadeOnceAndAdvanceOncePerInterval) {
  using namespace RankingListData;
  std::set<std::string> names;
  int strong = 0;
  // Asking for more rivals than there are returns those that exist: 100 different names, whose
  // intensities add up to 50.
  for (const FakeData& rival : GetRandomFakeDatas(500)) {
    names.insert(rival.name);
    strong += rival.intensity;
  }
  EXPECT_EQ(names.size(), 100u);
  EXPECT_EQ(strong, 50);

  // The 10 of this rule equals 600 in the times passed below: 1599 is 599 after the first advance
  // and changes nothing, 1600 is due.
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "DifficultyLevelRankGrow", "F1": 10}])");
  const auto advancesAt = [](float time) {
    // A copy of the stored list, since the next call may rewrite it and the comparison needs the
    // state before.
    const std::vector<std::string> before = GetUserKVData(key)->list;
    SetRanKingListOpenTimeData(time);
    return GetUserKVData(key)->list != before;
  };
  EXPECT_TRUE(advancesAt(1000));
  EXPECT_FALSE(advancesAt(1599));
  EXPECT_TRUE(advancesAt(1600));

  // A stage reached later takes as long as a battle, like the first one and the player's.
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "DifficultyLevelRankTime", "F1": 180, "F2": 420}])");
  // Twenty calls 600 apart, from 2000 to 13400, carry the rivals on to later stages, whose times
  // are then checked against the rule's range.
  for (int interval = 0; interval < 20; ++interval) SetRanKingListOpenTimeData(2000.0f + 600.0f * interval);
  for (const FakeData& rival : GetRandomFakeDatas(100)) {
    EXPECT_GE(rival.ordinaryData.timeDate, 180) << rival.name;
    EXPECT_LE(rival.ordinaryData.timeDate, 422) << rival.name;
  }
}

TEST_F(LobbyScreensTest, TheRankingTakesAShortAndDamagedList) {
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "DifficultyLevelRankPlayer", "F1": 4000}])");
  // The first record is broken JSON and has to be skipped without losing the second, so A is the
  // one rival left.
  SetUserKVData(RankingListData::key, 0, {},
                {"{oops", R"({"name":"A","ordinaryData":{"maxLevel":10030,"timeDate":9}})"});
  const auto rankWith = [](int stage, int time) {
    FakeData player;
    player.name = "Me";
    player.ordinaryData = {stage, time};
    return RankingListData::GetFakeDatas(&player, Difficulty::kNormal).rank;
  };
  // On the same stage the shorter time wins, 8 against 9. With a lower stage the player comes
  // last, where the rank is an estimate, 201 and not 2. Without a stage reached there is no rank,
  // given as -1.
  EXPECT_EQ(rankWith(10030, 8), 1);
  EXPECT_EQ(rankWith(10020, 8), 201);
  EXPECT_EQ(rankWith(0, 0), -1);

  const Ptr<UI_RankingListUI> view = ShowUI<RankingListUI>()->view;
  EXPECT_EQ(view->m_first->m_txtName->Text(), "A");
  // One readable record fills the first place and nothing else: the third place is hidden and the
  // list below stays empty.
  EXPECT_FALSE(view->m_bronzeMedalist->IsVisible());
  EXPECT_EQ(view->m_list->ItemCount(), 0);
}

TEST_F(LobbyScreensTest, TheRankingShowsTheHoursOfATimeThatHasThem) {
  // The stages fall from A to C, which fixes who stands on which place whatever the times are.
  SetUserKVData(RankingListData::key, 0, {},
                {R"({"name":"A","ordinaryData":{"maxLevel":10040,"timeDate":4245}})",
                 R"({"name":"B","ordinaryData":{"maxLevel":10030,"timeDate":28}})",
                 R"({"name":"C","ordinaryData":{"maxLevel":10020,"timeDate":90000}})"});
  const Ptr<UI_RankingListUI> view = ShowUI<RankingListUI>()->view;
  const auto timeText = [](const std::string& time) { return Lz().GetTextByParam("DifficultyUI_009", {time}); };
  // 4245 seconds are 3600 + 10 * 60 + 45, so the hours appear. 28 seconds show no hours, and 90000
  // seconds give 25 hours rather than starting again after a day.
  EXPECT_EQ(view->m_first->m_txtTime->Text(), timeText("01:10:45"));
  EXPECT_EQ(view->m_proximeAccessit->m_txtTime->Text(), timeText("00:28"));
  EXPECT_EQ(view->m_bronzeMedalist->m_txtTime->Text(), timeText("25:00:00"));
}

TEST_F(LobbyScreensTest, TheRankingSortsOnlyByADifficultyAndFindsThePlayerByName) {
  SetUserKVData(RankingListData::key, 0, {},
                {R"({"name":"A","ordinaryData":{"maxLevel":10030,"timeDate":9}})",
                 R"({"name":"B","ordinaryData":{"maxLevel":10040,"timeDate":5}})"});
  FakeData me;
  me.name = "Me";
  me.ordinaryData = {10035, 1};
  struct Case {
    Ptr<const FakeData> player;
    int difficulty, setNumber;
    std::string order;
    int rank;
  };
  // For the normal difficulty the records are sorted by stage, so 10035 falls between 10040 and
  // 10030. With 3 or -1 the stored order A B stays, and the third value is the position at which
  // the player is put in, counted from 0; -1 appends. The rank counts from 1, so position 1 gives
  // rank 2.
  const Case cases[] = {
      {&me, Difficulty::kNormal, -1, "B Me A", 2},
      {nullptr, Difficulty::kNormal, -1, "B A", -1},
      {&me, 3, -1, "A B Me", -1},  // Last on no track: nothing to estimate from.
      {&me, 3, 0, "Me A B", 1},
      {&me, -1, 1, "A Me B", 2},
  };
  // The order and the rank are checked apart, as a player at the end of the list may still have no
  // rank.
  for (const Case& c : cases) {
    const RankingListData::Ranking ranking = RankingListData::GetFakeDatas(c.player, c.difficulty, c.setNumber);
    std::vector<std::string> names;
    for (const FakeData& record : ranking.records) names.push_back(record.name);
    EXPECT_EQ(Join(names, " "), c.order) << c.difficulty << " " << c.setNumber;
    EXPECT_EQ(ranking.rank, c.rank) << c.difficulty << " " << c.setNumber;
  }
}

TEST_F(LobbyScreensTest, ALockedOfferOutlastsRerolls) {
  using namespace UserEndlessData_Utility;
  // More heroes than the first few are granted, so that a reroll has others to draw from.
  for (const std::string hero : {"10004", "10005", "10008", "10012", "10013", "10014"})
    Drive("grant Hero_" + hero + "_1");
  SetEndlessHero(false);
  // Position 1 is the second offer, the one locked by the tap on HeroTwo below. Its uuid tells it
  // from another copy of the same hero.
  const std::string kept = GetEndlessHero().at(1)->uuid;
  Drive("show EndlessRefUI\nwait 1\ntap EndlessRefUI.m_obj_HeroTwo.m_btn_Touchxz");
  // Runs until the free rerolls are used up, so the lock is checked after each of them; one more
  // tap then has to be refused with a message.
  while (GetEndlessRefresh()) {
    Drive("tap EndlessRefUI.m_btn_Refresh\nwait 3");
    EXPECT_EQ(GetEndlessHero().at(1)->uuid, kept);
  }
  Drive("tap EndlessRefUI.m_btn_Refresh\nexpect TopMessageUI.m_messge No free re-rolls are left today.");
}

TEST_F(LobbyScreensTest, AnOfferDrawnTooShortIsDrawnAgainOnceThePlayerOwnsEnough) {
  using namespace UserEndlessData_Utility;
  Drive("reach 10017\nlobby\ntap CoverUI.m_btn_Endless\nwait 1");
  // The test needs an offer that is too short to begin with: the player does not yet own enough
  // gear to fill it.
  ASSERT_LT(Count(GetEndlessGear()), kOfferSize);
  for (const std::string hero : {"10004", "10005", "10007", "10008"}) Drive("grant Hero_" + hero + "_1");
  for (const std::string gear : {"60001", "60002", "60004", "60008"}) Drive("grant FunGear_" + gear + "_1");
  // Noted before the page opens again, because filling up a short offer must not cost a reroll.
  const int refreshesLeft = GetEndlessRefreshNumber();

  // Opening the page again draws the new offer; the fourth gear is there only when the offer is
  // full.
  Drive("lobby\ntap CoverUI.m_btn_Endless\nwait 1\nexpect EndlessUI.m_obj_Panel.m_obj_GearFour");
  EXPECT_EQ(Count(GetEndlessGear()), kOfferSize);
  EXPECT_EQ(Count(GetEndlessHero()), kOfferSize);
  EXPECT_EQ(GetEndlessRefreshNumber(), refreshesLeft);
  const std::string first = GetEndlessHero().front()->uuid;
  Drive("lobby\ntap CoverUI.m_btn_Endless\nwait 1");
  EXPECT_EQ(GetEndlessHero().front()->uuid, first);  // A full offer stays as it was.
}

TEST_F(LobbyScreensTest, ASeasonsEndPaysWhatWasLeftInItsPass) {
  // The three bonuses differ so much that the total tells which rows were paid: 21 would include
  // the first, 320 the last.
  SetRows<EndlessFundDataHandler>(R"([{"ID": "M_5", "FundBonus": "Gem_1"}, {"ID": "M_10", "FundBonus": "Gem_20"},
                                      {"ID": "M_11", "FundBonus": "Gem_300"}])");
  UserEndlessData_Utility::RefreshEndlessSeason();
  // The first bonus counts as already taken. With the 10 points granted next, M_10 is still owed
  // and M_11 is out of reach, so the season's end pays 20 gems.
  UserDoc().fund.indexEndList1 = 1;
  Drive("grant EndlessPassAp_10");
  UserEndlessData_Utility::EndCurrentSeasonAndStartNextCountdown(true);
  Drive("until EndlessSeasonUI\nwait 1\naudit");
  // The points belong to the season that ended, so they go back to 0 when its rewards are
  // accepted.
  Drive("tap EndlessSeasonUI.m_btn_Affirm\nexpect-item Gem 20\nexpect-item EndlessPassAp 0");
  EXPECT_FALSE(UserEndlessData_Utility::IsShowEndlessSeasonUI());
}

// The lobby announces a new season only over its main page, so a season can turn while the endless page is open.
TEST_F(LobbyScreensTest, ANewSeasonsFirstRunKeepsWhatItPays) {
  using namespace UserEndlessData_Utility;
  Drive("reach 10017");
  for (const std::string hero : {"10004", "10005", "10007", "10008"}) Drive("grant Hero_" + hero + "_1");
  for (const std::string gear : {"60001", "60002", "60004", "60008"}) Drive("grant FunGear_" + gear + "_1");
  Drive("lobby\ntap CoverUI.m_btn_Endless\nwait 1\ngrant EndlessPassAp_10");
  // Turns the season while the endless page is open and the old season's 10 points are still
  // there.
  EndCurrentSeasonAndStartNextCountdown(true);
  const int runsLeft = GetEndlessData().endlesschallenge;

  // The first tap on start has to lead to the season's screen instead of the formation, and must
  // not use up a run.
  Drive("wait 2\ntap EndlessUI.m_obj_Panel.m_btn_Start\nwait 1\nexpect EndlessSeasonUI");
  EXPECT_FALSE(IsShown("FormationUI"));
  EXPECT_EQ(GetEndlessData().endlesschallenge, runsLeft);
  Drive("tap EndlessSeasonUI.m_btn_Affirm\nexpect-item EndlessPassAp 0");

  // What the new season's first run pays stays, also when the lobby's queued announcement comes after it.
  Drive("tap EndlessUI.m_obj_Panel.m_btn_Start\nuntil FormationUI");
  // With the old season settled, the same button starts the run, and now one is taken.
  EXPECT_EQ(GetEndlessData().endlesschallenge, runsLeft - 1);
  Drive("grant EndlessPassAp_3");
  SetEndlessSeasonMaxWave(4);
  Drive("lobby");
  // Shows the season's screen a second time for the same season. Accepting it again must not clear
  // the 3 points and the 4 waves earned since.
  ShowUI<EndlessSeasonUI>();
  Drive("wait 1\ntap EndlessSeasonUI.m_btn_Affirm\nexpect-item EndlessPassAp 3");
  EXPECT_EQ(GetEndlessSeasonMaxWave(), 4);
}

TEST_F(LobbyScreensTest, ItemInfoLeadsToASourceAndLeavesTheItemAlone) {
  const ItemPtr shard = UserItemData_Utility::CreateItem("Kingfragment_11004", "Kingfragment", 1);
  // A copy by value, because the info screen gets a pointer to the same item and could change it
  // through that.
  const UserItemData before = *shard;
  UICommon_Utility::ShowItemInfo(shard);
  EXPECT_EQ(*shard, before);

  Drive("grant Coin_12");
  UICommon_Utility::ShowItemInfoById("Coin");
  Drive("wait 1\naudit\nexpect ItemInfoUI.m_obj_Get.m_txt_ItemNumber Owned: 12");
  // Following the first source has to close the info window, which would otherwise cover the
  // screen it leads to.
  Drive("tap ItemInfoUI.m_obj_Get.m_list_ItemGet[0].m_btn_Go\nwait 0.1");
  EXPECT_FALSE(IsShown("ItemInfoUI"));
}

TEST_F(LobbyScreensTest, APowerChangeCountsAndLeavesWithItsScreen) {
  // The power goes from 10 to 130 and the total from 1000 to 880, new value first, so one change
  // reads +120 and the other -120.
  UICommon_Utility::ShowCombatEffectUI("CoverUI", 130, 10, 880, 1000, 400, 500);
  Drive(R"(wait 2
           expect CombatEffectUI.m_combat.m_combatValue 130
           expect CombatEffectUI.m_combat.m_combatChange +120
           expect CombatEffectUI.m_allCombat.m_combatChange -120)");
  // The effect was shown for CoverUI and goes away when another screen opens.
  Drive("show AnnounceUI\nwait 0.1");
  EXPECT_FALSE(IsShown("CombatEffectUI"));
}

TEST_F(LobbyScreensTest, TheTopStarNoticeIgnoresEarlyTaps) {
  Drive("start main\nuntil FormationUI\nwait 1");
  ShowUI<ShowCombieFinalUI>()->ShowHero("10003/4");
  // The tap after half a second is ignored; the same tap closes the notice once another 0.7
  // seconds have passed.
  Drive("wait 0.5\ntap 360 640\nwait 0.7\naudit");
  EXPECT_TRUE(IsShown("ShowCombieFinalUI"));
  Drive("tap 360 640");
  EXPECT_FALSE(IsShown("ShowCombieFinalUI"));
}

// A locked mode's padlock stands on its dimmed icon, clear of the mode's name and the stage that opens it, in scripts
// whose names fill the button too.
class LockedModeTest : public LobbyScreensTest, public testing::WithParamInterface<const char*> {
 protected:
  LockedModeTest() {
    // The language is set before the engine starts, so the views are built with that language's
    // texts.
    systemLanguage = GetParam();
    StartEngine();
  }

  // Looks through the button's direct children for an image that is on the screen and whose
  // address ends in "/lock". Returns null when there is none, for example while the button is not
  // on its locked page.
  static Ptr<const ui::Widget> Padlock(const ui::Component& button) {
    for (const Ptr<ui::Widget> child : button.Children()) {
      const Ptr<const ui::Image> image = As<const ui::Image>(child);
      if (image && image->IsOnScreen() && image->Url().ends_with("/lock")) return image;
    }
    return nullptr;
  }
};

TEST_P(LockedModeTest, APadlockLeavesTheModesNameClear) {
  const UI_CoverUI& cover = *GetUI<CoverUI>()->view;
  const auto check = [this](std::string_view path, const ui::Component& button, const ui::TextField& name,
                            const ui::TextField& stage) {
    SCOPED_TRACE(path);
    // Puts the button on its locked page directly, whatever the player has reached, and gives the
    // stage line a text to measure.
    Drive(fmt::format("page CoverUI.{}.m_cLock 1\nset CoverUI.{}.m_tjText Stage 15", path, path));
    const Ptr<const ui::Widget> padlock = Padlock(button);
    // Stops this button's check here, as the padlock is dereferenced below; the other button is
    // still checked.
    ASSERT_TRUE(padlock);
    for (const ui::TextField* text : {&name, &stage}) {
      // Takes the bounds of the letters and not of the text field, whose box can be larger, and
      // moves them to global coordinates to match the padlock's bounds.
      const Rect letters = text->GlobalPlacement().Bounds(text->TextBounds());
      EXPECT_TRUE(padlock->GlobalBounds().Intersection(letters).IsEmpty()) << text->name;
    }
  };
  check("m_btnDifficulty", *cover.m_btnDifficulty, *cover.m_btnDifficulty->m_jsText, *cover.m_btnDifficulty->m_tjText);
  check("m_btn_Endless", *cover.m_btn_Endless, *cover.m_btn_Endless->m_jsText, *cover.m_btn_Endless->m_tjText);
}

// Latin, Japanese and Thai letters differ in width and height, so the same button is measured with
// each.
INSTANTIATE_TEST_SUITE_P(Scripts, LockedModeTest, testing::Values("en_US", "ja_JP", "de_DE", "th_TH"));

}  // namespace
