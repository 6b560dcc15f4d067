/*
 * Drives the draw pages for heroes, kings and gears, together with their odds, reveals and reward
 * chests, by scripted taps, and then reads the outcome from the views, the inventory or the save.
 * Each test begins in the lobby, gets what it needs by granting rewards or editing the save, and
 * opens the page afterwards, so that the page is filled from the prepared state. Waits in the
 * scripts are in seconds and follow the lengths of the altar clips. A derived fixture adds a local
 * server that answers every request with a refusal code, to check that a change the server rejects
 * is not kept.
 */
#include <set>
#include "config/ConfigModule.h"

#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskCounters.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "ui/screens/heroes/draws/DivinationInfoUI.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/draws/UnitDraws.h"
#include "ui/screens/heroes/gears/FunGearDetailUI.h"
#include "ui/screens/heroes/gears/FunGearLotteryInfoUI.h"
#include "ui/screens/heroes/gears/FunGearUI.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "ui/screens/rewards/ShowRewardListBarUI.h"
#include "views/UI_BoxRewardInfoList.h"
#include "views/UI_DivHeroCom.h"
#include "views/UI_DivinatPageBtn.h"
#include "views/UI_DivinatTabBtn.h"
#include "views/UI_DivinationInfoUI.h"
#include "views/UI_DivinationUI.h"
#include "views/UI_DivnationPageCom.h"
#include "views/UI_FunGearDetailUI.h"
#include "views/UI_FunGearLotteryInfoUI.h"
#include "views/UI_LotteryFunGearCardBar.h"
#include "views/UI_ProDisCube.h"
#include "views/UI_ProgressReward.h"
#include "views/UI_ShowGetNewHeroUI.h"
#include "views/UI_ShowRewardListBarUI.h"
#include "views/UI_TaskChestTwo.h"

namespace {

using UserItemData_Utility::GetItem;
using UserItemData_Utility::GrantRewardKeys;

// Shared start for the draw tests: guidance is off and the progress is that of "reach 10020".
// Tests that leave the draws and come back go through "lobby" and OpenDraws() again.
class DrawScreensTest : public GameTest {
 protected:
  // The settings belong in the constructor because it runs before SetUp(), so they are already in
  // place when GameTest::SetUp() does its work.
  DrawScreensTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }
  // The base has to be set up first, since Drive() acts on the game it prepares. Every test body
  // can therefore count on standing in the lobby.
  void SetUp() override {
    GameTest::SetUp();
    Drive("reach 10020\nlobby");
  }

  // Looks the view up anew at each call, so no test holds a reference across a return to the lobby
  // or a relaunch. The screen must have been opened before, because the view is dereferenced
  // unchecked.
  static UI_DivinationUI& Hub() { return *GetUI<DivinationUI>()->view; }

  /// The clip that the page's altar plays, and how far it is.
  static Ptr<Playback> AltarClip(const Ptr<ui::Graph>& place) {
    // An altar that is not hosted yet gives null instead of a crash. Once there is one, its "Draw"
    // child and that child's skeleton are taken for granted.
    const Ptr<Node> altar = place->Hosted();
    return altar ? altar->Find("Draw")->Get<Skeleton>()->Current() : nullptr;
  }

  // Works only where the bottom bar can be tapped, which is why callers return to the lobby first.
  // The second of waiting lets the page open before its view is read.
  void OpenDraws() { Drive("tap BottomUI.m_BottomCom.m_tDivinationBtn\nwait 1"); }
};

TEST_F(DrawScreensTest, EachAltarPlaysItsDrawAndThenIdlesAgain) {
  GrantRewardKeys({"Gem_100000"});
  OpenDraws();
  // Fatal on purpose: the next line dereferences the clip.
  ASSERT_NE(AltarClip(Hub().m_effectHeropoint), nullptr);
  EXPECT_EQ(AltarClip(Hub().m_effectHeropoint)->Name(), "Idle");

  Drive("tap DivinationUI.m_heroCom.m_lottery10\nwait 1");
  // Taken one second into a draw of 2.5 s, so the altar is still in the middle of its clip.
  const Ptr<Playback> draw = AltarClip(Hub().m_effectHeropoint);
  EXPECT_EQ(draw->Name(), "Draw");
  EXPECT_FLOAT_EQ(draw->Duration(), 2.5f);
  EXPECT_FALSE(draw->loop);
  // Together with the second above this makes 5 s, past the 2.5 s of the clip and the 1.5 s until
  // the hint for ten cards. The tap then dismisses the cards, and only after that is the altar
  // expected to idle.
  Drive("wait 4\ntap 360 1100\nwait 0.5");
  EXPECT_EQ(AltarClip(Hub().m_effectHeropoint)->Name(), "Idle");

  Drive("lobby");
  OpenDraws();
  Drive("tap DivinationUI.m_bottomPage.m_gearBtn\ntap DivinationUI.m_funGearCom.m_lottery10\nwait 0.5");
  // The gear altar has a shorter clip of its own. The hero altar must not have been set off by a
  // draw on the gear page, hence the check that it still idles.
  EXPECT_FLOAT_EQ(AltarClip(Hub().m_effectGearpoint)->Duration(), 1.5f);
  EXPECT_EQ(AltarClip(Hub().m_effectHeropoint)->Name(), "Idle");
}

TEST_F(DrawScreensTest, TenHeroesDrawnRevealEachNewHeroOnceAndThenAllCloses) {
  // Collects table ids in a set, so that the heroes before and after the draw can be compared
  // whatever their order or count.
  const auto ownedHeroes = [] {
    std::set<std::string> ids;
    for (const ItemPtr& hero : UserItemData_Utility::GetItemsByType(UserItemType::Hero)) ids.insert(hero->tableID);
    return ids;
  };
  // Must be taken before the draw, or the new heroes could not be told from the old ones.
  const std::set<std::string> before = ownedHeroes();
  GrantRewardKeys({"Gem_100000"});
  OpenDraws();
  Drive("tap DivinationUI.m_heroCom.m_lottery10\nwait 5\ntap 360 1100\nuntil ShowGetNewHeroUI\nwait 1");
  // Holds display names rather than ids, because the reveal screen is read by its text. A hero
  // drawn twice, or owned before, adds nothing here.
  std::set<std::string> expected;
  for (const std::string& id : ownedHeroes()) {
    if (!before.contains(id)) expected.insert(Lz().GetText_Hero_Info(id));
  }
  ASSERT_FALSE(expected.empty()) << "A first ten draw brings new heroes";

  // A multiset keeps repeats. If A and B are new but the screen shows A, B, A, the set comparison
  // below still passes, while the sizes 3 and 2 differ.
  std::multiset<std::string> revealed;
  // Ten cards can reveal ten heroes at most, so a limit of 12 leaves room to notice extra reveals
  // and still ends the loop if the screen never closes.
  for (int card = 0; card < 12 && IsShown("ShowGetNewHeroUI"); ++card) {
    revealed.insert(GetUI<ShowGetNewHeroUI>()->view->m_infoText->Text());
    // The wait gives the next hero time to replace this one, or the screen time to close, before
    // the loop looks again.
    Drive("audit\ntap ShowGetNewHeroUI.m_CloseBtn\nwait 1");
  }
  EXPECT_EQ(std::set<std::string>(revealed.begin(), revealed.end()), expected);
  EXPECT_EQ(revealed.size(), expected.size());
  EXPECT_FALSE(IsShown("ShowRewardUI"));
  EXPECT_FALSE(IsShown("ShowGetNewHeroUI"));
}

TEST_F(DrawScreensTest, TheCountTowardsAGuaranteedKingSurvivesARestart) {
  GrantRewardKeys({"KingCoupon_10"});
  OpenDraws();
  Drive("tap DivinationUI.m_bottomPage.m_kingBtn");
  // Reads the saved counter, not the text of the page, so the text can be checked against it.
  const auto drawn = [] { return ToInt(UserTaskData_Utility::GetSingleTaskCount(KVkeyType::CommonKingLottery100)); };
  // One draw may leave the counter at 0, which would prove nothing after a restart. Up to ten
  // single draws are made, as many as there are coupons, until it has moved.
  for (int draw = 0; draw < 10 && drawn() == 0; ++draw) {
    Drive("tap DivinationUI.m_kingCom.m_lottery1\nwait 5\ntap 360 1100\nwait 1");
  }
  const int count = drawn();
  ASSERT_GT(count, 0);
  // The page shows what is left of 100: after one counted draw it reads "A king within 99
  // summons".
  Drive(fmt::format("expect DivinationUI.m_kingCom.m_lotteryInfo A king within {} summons", 100 - count));

  Relaunch();
  Drive("lobby");
  OpenDraws();
  Drive("tap DivinationUI.m_bottomPage.m_kingBtn");
  // Uses the count from before the relaunch, so a counter that was lost or started anew would show
  // a different number.
  Drive(fmt::format("expect DivinationUI.m_kingCom.m_lotteryInfo A king within {} summons", 100 - count));
}

TEST_F(DrawScreensTest, ADrawThatIsDueAHeroOrATopHeroGetsOneAndStartsItsCountAgain) {
  using namespace UserDivinationData_Utility;
  // One short of the limit, so that the very next draw is the guaranteed one. The limits come from
  // the rule table, and the test follows when they are changed.
  const int heroDue = ToInt(GameRule("LotteryFloorsN").F1) - 1;
  const int topRarity = ToInt(GameRule("LotteryFloorsRareN").F1);
  const int topDue = ToInt(GameRule("LotteryFloorsRareN").F2) - 1;
  // Returns 0 when no hero is among the items. A result above 0 therefore says that a hero was
  // drawn at all.
  const auto bestRarityOf = [](const ItemList& items) {
    int best = 0;
    for (const ItemPtr& item : items) {
      if (item->type == UserItemType::Hero) best = std::max(best, HeroDataHandler::Instance().Get(item->tableID)->rare);
    }
    return best;
  };
  // The guarantee has to hold whatever is drawn, so it is tried twenty times. The loop variable
  // only counts the tries and is not passed to the draw.
  for (int seed = 0; seed < 20; ++seed) {
    // Only one of the two counters is due at a time, so each half of the loop tests its own
    // guarantee.
    SetDivinationNGet(heroDue);
    SetDivinationMGet(0);
    EXPECT_GT(bestRarityOf(UnitDraws::DrawHeroes(1)), 0);
    EXPECT_EQ(GetDivinationNData(), 0);

    SetDivinationNGet(0);
    SetDivinationMGet(topDue);
    EXPECT_EQ(bestRarityOf(UnitDraws::DrawHeroes(1)), topRarity);
    // A top hero is also a hero, so it clears both counters. The hero counter began at 0 here and
    // has to be 0 again after the draw, not 1.
    EXPECT_EQ(GetDivinationMData(), 0);
    EXPECT_EQ(GetDivinationNData(), 0);
  }
}

TEST_F(DrawScreensTest, ANewGearIsRevealedWithoutTheBarsOfItsGrowth) {
  // A reward key joins kind, table id and amount: here one piece of gear 60001, which GetItem()
  // then finds by the id alone.
  GrantRewardKeys({"FunGear_60001_1"});
  // The reveal is opened directly with the owned item, so no random draw decides what is shown.
  ShowUI<ShowGetNewHeroUI>()->SetShowNewList({GetItem("60001")}, /*isInGame=*/false);
  Drive("wait 1\nexpect ShowGetNewHeroUI.m_BattleGearBtn.m_icon");
  Drive("expect-hidden ShowGetNewHeroUI.m_BattleGearBtn.m_countText");
}

TEST_F(DrawScreensTest, SkippingShowsTheAltarsLastMomentAtOnce) {
  GrantRewardKeys({"Gem_100000"});
  OpenDraws();
  // The skip button is tapped before the draw. A tenth of a second is far too short for the 2.5 s
  // clip to end by itself.
  Drive("tap DivinationUI.m_btn_jump\ntap DivinationUI.m_heroCom.m_lottery1\nwait 0.1");
  const Ptr<Playback> draw = AltarClip(Hub().m_effectHeropoint);
  // Skipping does not swap the clip for "Idle": the altar holds the end of its draw while the
  // cards are already up.
  EXPECT_EQ(draw->Name(), "Draw");
  EXPECT_TRUE(draw->HasRunThrough());
  EXPECT_TRUE(Hub().m_rewBg->IsShown());
}

// The hint to tap comes after the altar's draw (2.5 s for kings and heroes, 1.5 s for gears, none when skipped) and
// half a second more for one card, a second and a half for more.
TEST_F(DrawScreensTest, TheHintToTapComesOnceTheCardsAreShown) {
  // The seconds run from the end of the taps to the moment the hint is expected.
  struct Case {
    const char* taps;
    float seconds;
  };
  // Altar plus pause: 2.5 + 0.5 = 3 for one hero, 2.5 + 1.5 = 4 for ten, 1.5 + 1.5 = 3 for ten
  // gears and 0 + 0.5 when skipped. The skipping case stands last, so its switch cannot shorten
  // the others.
  const Case cases[] = {{"tap DivinationUI.m_heroCom.m_lottery1", 3},
                        {"tap DivinationUI.m_heroCom.m_lottery10", 4},
                        {"tap DivinationUI.m_bottomPage.m_gearBtn\ntap DivinationUI.m_funGearCom.m_lottery10", 3},
                        {"tap DivinationUI.m_btn_jump\ntap DivinationUI.m_heroCom.m_lottery1", 0.5f}};
  GrantRewardKeys({"Gem_100000"});
  for (const auto& [taps, seconds] : cases) {
    SCOPED_TRACE(taps);
    // Leaves the cards of the previous case behind, so each one starts from a freshly opened page.
    Drive("lobby");
    OpenDraws();
    Drive(taps);
    // The hint is looked for a tenth of a second before and after its time. For 3 s that means
    // hidden at 2.9 and shown at 3.1, which catches both an early and a late hint.
    Wait(seconds - 0.1f);
    EXPECT_FALSE(Hub().m_skipText->IsShown());
    Wait(0.2f);
    EXPECT_TRUE(Hub().m_ShowSkip->IsPlaying());
    EXPECT_TRUE(Hub().m_skipText->IsShown());
  }
}

TEST_F(DrawScreensTest, TheWorkshopDialFillsFromASliverAndItsNeedleFollows) {
  // Levels begin at 0, 20, 50 ... gear draws.
  struct Case {
    // Only the needle's angle depends on hasNeedle; where it is false, the angle in the case is
    // not compared.
    int drawn;
    float fill;
    bool hasNeedle;
    float needle;
  };
  // With p as the share of the current level, the fill is 0.03 + 0.44 p and the needle stands at
  // -2 - 150 p. Ten of 20 draws and 35, which is 15 of the 30 from 20 to 50, both give p = 0.5, so
  // 0.25 and -77. Nineteen gives p = 0.95, so 0.448 and -144.5. An empty level and the top level
  // have no needle.
  for (const Case& example : {Case{0, 0.03f, false, -2}, Case{10, 0.25f, true, -77}, Case{35, 0.25f, true, -77},
                              Case{19, 0.448f, true, -144.5f}, Case{950, 1, false, 0}}) {
    // The count is written straight into the save, and the page is reopened afterwards so that it
    // reads the new value.
    EditUserDoc().funGear.lotteryCount = example.drawn;
    Drive("lobby");
    OpenDraws();
    Drive("tap DivinationUI.m_bottomPage.m_gearBtn");
    const UI_LotteryFunGearCardBar& dial = *Hub().m_LotteryFunGearCardBar;
    EXPECT_NEAR(dial.m_bar->FillAmount(), example.fill, 0.001f) << example.drawn;
    EXPECT_EQ(dial.m_followBar->IsVisible(), example.hasNeedle) << example.drawn;
    if (example.hasNeedle) {
      EXPECT_NEAR(dial.m_followBar->Rotation(), example.needle, 0.01f) << example.drawn;
    }
  }
  // Relies on the case of 950 draws being the last, since the dial still shows it here.
  Drive("expect DivinationUI.m_LotteryFunGearCardBar.m_countText MAX");
}

TEST_F(DrawScreensTest, OddsStandFiveToARowOf122) {
  OpenDraws();
  Drive("tap DivinationUI.m_HeroInfoBtn\nwait 1\naudit");
  const UI_DivinationInfoUI& odds = *GetUI<DivinationInfoUI>()->view;
  ASSERT_GT(odds.m_List->ItemCount(), 0);
  for (int block = 0; block < odds.m_List->ItemCount(); ++block) {
    const auto& cube = static_cast<const UI_ProDisCube&>(*odds.m_List->CellOf(block));
    // Rounds up to whole rows: 11 entries give (11 + 4) / 5 = 3 rows, so a height of 366, while 10
    // entries give 2 rows and 244.
    const int rows = (cube.m_List->ItemCount() + 4) / 5;
    EXPECT_FLOAT_EQ(cube.m_List->Height(), 122.0f * static_cast<float>(rows));
  }
}

// A video chest's preview bubble stands on the chest it opens: the chest's count, the panel's own lines and the
// guarantees above it stay readable.
TEST_F(DrawScreensTest, AVideoChestsPreviewLeavesItsCountAndThePanelsTextsReadable) {
  // Compares global bounds, because the widgets sit in different parents and their local positions
  // have no common origin.
  const auto meets = [](const ui::Widget& a, const ui::Widget& b) {
    return !a.GlobalBounds().Intersection(b.GlobalBounds()).IsEmpty();
  };
  // The page name serves the tap paths and the panel serves the measurements, so both must mean
  // the same page. The last argument lists further texts that the bubble has to leave free.
  const auto check = [&](std::string_view page, const UI_ProgressReward& panel,
                         std::initializer_list<const ui::Widget*> above) {
    SCOPED_TRACE(page);
    // A fatal check inside the lambda leaves only the lambda. The test goes on with the next page.
    ASSERT_TRUE(panel.IsOnScreen());
    for (int index = 0; index < panel.m_chestList->ItemCount(); ++index) {
      SCOPED_TRACE(index);
      // The bubble that is up goes with the first tap elsewhere.
      if (IsShown("ShowRewardListBarUI")) Drive("tap 360 400\nwait 0.3");
      Drive(fmt::format("tap DivinationUI.{}.m_objProgressReward.m_chestList[{}]\nwait 0.3", page, index));
      ASSERT_TRUE(IsShown("ShowRewardListBarUI"));
      const ui::Widget& bubble = *GetUI<ShowRewardListBarUI>()->view->m_boxList;
      const auto& chest = static_cast<const UI_TaskChestTwo&>(*panel.m_chestList->CellOf(index));
      // The two checks pull against each other: the bubble has to touch the chest and yet stay off
      // the count drawn on it.
      EXPECT_FALSE(meets(bubble, *chest.m_count));
      EXPECT_TRUE(meets(bubble, chest)) << "it stands on its chest";
      for (const ui::Widget* text : {&*panel.m_txtAdNumber, &*panel.m_n51, &*panel.m_txtTime}) {
        EXPECT_FALSE(meets(bubble, *text)) << text->name;
      }
      for (const ui::Widget* text : above) EXPECT_FALSE(meets(bubble, *text)) << text->name;
    }
  };
  OpenDraws();
  Drive("wait 5");
  check("m_heroCom", *Hub().m_heroCom->m_objProgressReward,
        {&*Hub().m_heroCom->m_lotteryInfo1, &*Hub().m_heroCom->m_lotteryInfo2});
  // The tap on an empty spot closes the bubble of the hero page's last chest before the page is
  // changed.
  Drive("tap 360 400\nwait 0.3\ntap DivinationUI.m_bottomPage.m_gearBtn\nwait 5");
  check("m_funGearCom", *Hub().m_funGearCom->m_objProgressReward, {});
}

// The tag that calls a page to its ten draws stands between the draws and the row of pages, on none of their buttons.
TEST_F(DrawScreensTest, ATenDrawTagStandsClearOfTheButtonsAroundIt) {
  // Ten king coupons pay for a ten draw, which is what brings up the tag on the king button.
  GrantRewardKeys({"KingCoupon_10"});
  OpenDraws();
  const ui::Widget& tag = *Hub().m_bottomPage->m_kingBtn->m_tenCom;
  // Without this check a tag that is not on screen could pass the comparisons below for the wrong
  // reason.
  ASSERT_TRUE(tag.IsOnScreen());
  const UI_DivnationPageCom& pages = *Hub().m_bottomPage;
  const UI_DivHeroCom& draws = *Hub().m_heroCom;
  // The neighbours come from two components, the row of pages below and the hero page's draw
  // buttons above.
  const ui::Widget* const around[] = {pages.m_kingBtn,      pages.m_heroBtn,  pages.m_gearBtn,
                                      draws.m_videoLottery, draws.m_lottery1, draws.m_lottery10};
  for (const ui::Widget* button : around) {
    EXPECT_TRUE(tag.GlobalBounds().Intersection(button->GlobalBounds()).IsEmpty()) << button->name;
  }
}

TEST_F(DrawScreensTest, SplintersJoinOnlyTheRaritiesThatListAUnit) {
  // Heroes 20001 and 40001 are of rarity 1 and 3, kings 11001 and 11003 of rarity 2 and 3.
  SetRows<LotteryDataHandler>(R"([
    {"LotteryID": "HeroChest", "Bonus": "Hero_20001", "Probability": [10, 5, 0]},
    {"LotteryID": "HeroChest", "Bonus": "Hero_40001", "Probability": [2, 0, 50]},
    {"LotteryID": "HeroSplinterChest", "Bonus": "HeroSplinter_1", "Probability": [20, 1, 1]},
    {"LotteryID": "HeroSplinterChest", "Bonus": "HeroSplinter_2", "Probability": [30, 30, 30]},
    {"LotteryID": "HeroSplinterChest", "Bonus": "HeroSplinter_3", "Probability": [0.33333, 2, 0]},
    {"LotteryID": "CommonKingLottery", "Bonus": "King_11001", "Probability": [0.1, 0.5]},
    {"LotteryID": "CommonKingLottery", "Bonus": "KingSplinter_2", "Probability": [0.2, 0.3]},
    {"LotteryID": "CommonKingLottery", "Bonus": "Kingfragment_11003", "Probability": [0.05, 0]},
    {"LotteryID": "CommonKingLottery", "Bonus": "KingSplinter_3", "Probability": [0.00125, 0.1]},
    {"LotteryID": "CommonKingLottery", "Bonus": "KingSplinter_4", "Probability": [0.3, 0.2]}])");
  struct Case {
    int pool, tab;
    std::vector<std::string> blocks;  ///< Rarity, entries and total of each block, top down.
  };
  // A splinter is listed only if a unit of its rarity has a chance above 0 in the same tab. Hero
  // tab 0 sums 2 + 0.33333 for rarity 3 and 10 + 20 for rarity 1, and drops HeroSplinter_2 for
  // want of a hero. In tab 1 hero 40001 has 0, so HeroSplinter_3 goes despite its 2. King chances
  // are fractions: 0.05 + 0.00125 is shown as 5.125%.
  const Case cases[] = {
      {DivinationUI::kHeroDraw, 0, {"3 2 2.3333%", "1 2 30%"}},
      {DivinationUI::kHeroDraw, 1, {"1 2 6%"}},
      {DivinationUI::kHeroDraw, 2, {"3 1 50%"}},
      {DivinationUI::kKingDraw, 0, {"3 2 5.125%", "2 2 30%"}},
      {DivinationUI::kKingDraw, 1, {"2 2 80%"}},
  };
  for (const Case& c : cases) {
    // The pool is chosen before the screen is shown. The tab is then picked by a click, as a
    // player would do it.
    GetUI<DivinationInfoUI>()->ToInit(c.pool, 0);
    ShowUI<DivinationInfoUI>();
    const UI_DivinationInfoUI& odds = *GetUI<DivinationInfoUI>()->view;
    const Ptr<UI_DivinatTabBtn> tabs[] = {odds.m_tabList->m_t1, odds.m_tabList->m_t2, odds.m_tabList->m_t3};
    tabs[c.tab]->FireClick();
    std::vector<std::string> shown;
    for (int block = 0; block < odds.m_List->ItemCount(); ++block) {
      const auto& cube = static_cast<const UI_ProDisCube&>(*odds.m_List->CellOf(block));
      // Puts a whole block into one string, so a single comparison covers rarity, number of
      // entries, total and the order of the blocks.
      shown.push_back(
          fmt::format("{} {} {}", cube.m_quality->Index(), cube.m_List->ItemCount(), cube.m_InfoF3->Text()));
    }
    EXPECT_EQ(shown, c.blocks) << "pool " << c.pool << ", tab " << c.tab;
    // Closed after each case, so the next pool is shown by a newly opened screen.
    HideUI<DivinationInfoUI>();
  }
}

TEST_F(DrawScreensTest, GearRaritiesAreNamedAlikeOnEveryScreen) {
  OpenDraws();
  Drive("tap DivinationUI.m_bottomPage.m_gearBtn\ntap DivinationUI.m_GearInfoBtn\nwait 1\naudit");
  Drive("expect FunGearLotteryInfoUI.m_n6 Common\nexpect FunGearLotteryInfoUI.m_n7 Epic");
  Drive("expect FunGearLotteryInfoUI.m_n8 Legendary\nexpect FunGearLotteryInfoUI.m_n9 Mythic");
  Drive("tap FunGearLotteryInfoUI.m_infoBtn\nwait 1\naudit");
  const UI_DivinationInfoUI& odds = *GetUI<DivinationInfoUI>()->view;
  for (int block = 0; block < odds.m_List->ItemCount(); ++block) {
    const auto& cube = static_cast<const UI_ProDisCube&>(*odds.m_List->CellOf(block));
    // Indexed by the rarity controller. Gear rarities start at 1, so the empty name at 0 only
    // fills the place.
    const char* const names[] = {"", "Common", "Epic", "Legendary", "Mythic"};
    EXPECT_EQ(cube.m_InfoF1->Text(), names[cube.m_quality->Index()]);
  }
}

TEST_F(DrawScreensTest, AGearAtTheTopLevelIsNotUpgradedFurther) {
  const int top = FunGearLvDataHandler::Instance().GetGearMaxLevel();
  // A large stock is granted so that the count can show whether any copies were spent.
  GrantRewardKeys({"FunGear_60001_200"});
  // The level is set directly on the owned item before the gear screens are opened, so they show
  // it at the top.
  GetItem("60001")->level = top;
  Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap HeroUI.m_funGearBtn\nwait 1\ntap FunGearUI.m_FunGearList[0]");
  Drive("wait 1\naudit");
  GetUI<FunGearDetailUI>()->view->m_lvUpBtn->FireClick();  // Whether or not the page shows it.
  Drive("wait 1");
  EXPECT_EQ(GetItem("60001")->level, top);
  // Level and count are both checked: a refused upgrade must not take its price either.
  EXPECT_EQ(GetItem("60001")->count, 200);
}

/// The gear screens with a server that refuses every change of the battle slots.
class GearSlotRefusalTest : public DrawScreensTest {
 protected:
  GearSlotRefusalTest() {
    // The member server is constructed before this body runs, so its address is already known when
    // the settings are written.
    Set("useLocalHttp", "true");
    Set("localHttpPath", server.Url());
  }

  // Answers every request alike, whatever its path. The game gets a proper reply with a code of 7,
  // not a broken connection.
  LoopbackServer server{[](const LoopbackServer::Request&) { return LoopbackServer::Answer{R"({"code":7})"}; }};
};

TEST_F(GearSlotRefusalTest, ARefusedSwapLeavesTheSlotsAsTheyWere) {
  // Four gears fill the slots and the fifth stays outside, ready to be swapped in.
  GrantRewardKeys({"FunGear_60001_1", "FunGear_60002_1", "FunGear_60003_1", "FunGear_60004_1", "FunGear_60005_1"});
  const std::vector<std::string> slots = {"60001", "60002", "60003", "60004"};
  EditUserDoc().funGear.battleFunGears = slots;
  Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap HeroUI.m_funGearBtn\nwait 1");
  GetUI<FunGearUI>()->BeginSwap("60005");
  // Switched off only around the tap, so that this one change goes to the server, and switched on
  // again before the relaunch.
  Settings().alone = false;
  Drive("tap FunGearUI.m_FunGear2.m_BattleGearBtn");
  // The slots may be compared only after the refusal has come in; the second of waiting then lets
  // the game act on it.
  LoopbackServer::AwaitAnswers();
  Drive("wait 1");
  // Shows that the swap was really sent. Without it, unchanged slots could also mean that the tap
  // did nothing.
  EXPECT_EQ(server.LastRequest().path, "/BattleFunGear");
  EXPECT_EQ(UserDoc().funGear.battleFunGears, slots);
  Settings().alone = true;

  // The slots in memory could be right while the stored ones are not, so they are compared once
  // more after a restart.
  Relaunch();
  EXPECT_EQ(UserDoc().funGear.battleFunGears, slots);
}

}  // namespace
