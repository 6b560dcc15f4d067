/*
 * Plays battles through scripted commands and checks what the battle's screens then show and what
 * its components then hold. A test brings the battle to a known state with Drive, often writes
 * straight into the live components to reach an edge case, lets frames or seconds pass, and then
 * reads both the widgets and the components. The order matters: a widget follows a changed
 * component once a frame has run, so a short wait stands between the two. The later tests measure
 * layout: they project points of the battle into the coordinates of the widgets and compare
 * rectangles there, in several shapes of screen.
 */
#include "battle/ai/endless/InftUtility.h"
#include "battle/board/cells/BoardGeometry.h"
#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/board/FomationInfoUI.h"
#include "config/MyGameConfig.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/tables/upgrades/RogueLevelData.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/game/SingleComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "engine/scene/visuals/Camera.h"
#include "engine/scene/visuals/SpriteView.h"
#include "engine/scene/visuals/Visual.h"
#include "host/Host.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "toolkit/Root.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/counters/RestraintRelationship.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"
#include "ui/screens/battle/hud/HudUI.h"
#include "ui/screens/battle/hud/InGameGearHelpUI.h"
#include "ui/screens/battle/hud/InGameInteractUI.h"
#include "ui/screens/battle/hud/InGameTopUI.h"
#include "ui/screens/battle/pause/PauseWaitUI.h"
#include "ui/screens/shop/vip/TimeLimitedBuffUI.h"
#include "views/UI_HpBar.h"
#include "views/UI_HudUI.h"
#include "views/UI_InGameGearHelpUI.h"
#include "views/UI_InGameInteractUI.h"
#include "views/UI_InGameOnoMainUI.h"
#include "views/UI_InGameRestraintInfoUI.h"
#include "views/UI_InGameTopUI.h"
#include "views/UI_MpCdBar.h"
#include "views/UI_OnoHeroInfoCom.h"
#include "views/UI_PauseWaitUI.h"
#include "views/UI_RepairWarning.h"
#include "views/UI_RestraintInfo.h"
#include "views/UI_SpeedInftUpBtn.h"
#include "views/UI_SubHp.h"
#include "views/UI_onoEnergyBar.h"

namespace {

/// The number shown last. The bars of the wall and the bosses lie above every number, so it need not be the last child.
Ptr<UI_SubHp> LastNumber(const HudUI& hud) {
  // Searches from the topmost child down, so the first number met is the one drawn highest, and
  // the bars above it fail the cast and are passed over.
  for (int index = hud.view->ChildCount() - 1; index >= 0; --index) {
    if (const Ptr<UI_SubHp> number = As<UI_SubHp>(hud.view->ChildAt(index))) return number;
  }
  // Null when no number was ever added; the tests call this right after adding one and use the
  // result unchecked.
  return nullptr;
}

// Runs each test with the guidance setting off and with its own rows for the speeds and the wall
// repair, so the figures expected below do not depend on the game's real tables.
class BattleHudTest : public GameTest {
 protected:
  BattleHudTest() { Set("IsGuidance", "false"); }

  // The tests expect the speeds 1.5 and 2 as literals, and these rows are where they come from; a
  // change here has to be carried into those expectations.
  void SetUpTables() override {
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "BattleSpeedVIP", "F1": 1.5, "F2": 1.5},
        {"Setting": "BattleSpeedSVIP", "F1": 2, "F2": 2}, {"Setting": "AdsRepairWall", "F1": 30, "F2": 50, "F3": 1}])");
  }

  static float Speed() { return SingleComponent<TimeComponent>()->speedScale; }
  // Looks the wall up by its ID on each call, so a battle with a wall must be running: the result
  // is dereferenced unchecked.
  static UnitComponent& Wall() {
    return *GameCore::World()->Get<UnitComponent>(SingleComponent<FormationComponent>()->WallID);
  }
};

TEST_F(BattleHudTest, ACouponBuysAQuarterOfAnHourOfSpeed) {
  // The single coupon is spent by the first tap, so the later taps show what the bought time alone
  // allows.
  Drive("grant NoAdCoupon_1\nstart main\nwait 1\ntap InGameTopUI.m_speedBtn\nexpect-item NoAdCoupon 0");
  EXPECT_EQ(Speed(), 1.5f);
  Drive("tap InGameTopUI.m_speedBtn");
  EXPECT_EQ(Speed(), 1);
  // The speed is switched on again and then outlived: 15 × 60 = 900 seconds, so 901 is just past
  // the quarter hour. Without another tap the speed must fall back to 1 and the button must offer
  // the video.
  Drive("tap InGameTopUI.m_speedBtn\nclock 901\nwait 1.1\nexpect InGameTopUI.m_speedBtn.m_videoIcon");
  EXPECT_EQ(Speed(), 1);
}

TEST_F(BattleHudTest, TheBestCardCyclesThroughThreeSpeeds) {
  UserVipData_Utility::SetSVipTime(1);
  Drive("start main\nwait 1");
  // Starting from 1, three taps go to 1.5, to 2 and back to 1. All three are exact as floats, so
  // plain equality holds.
  for (const float expected : {1.5f, 2.0f, 1.0f}) {
    Drive("tap InGameTopUI.m_speedBtn");
    EXPECT_EQ(Speed(), expected);
  }
}

TEST_F(BattleHudTest, TheEndlessFastForwardEndsWhenItIsWithdrawn) {
  // Offered for the first wave only: the best wave is the margin plus one.
  UserVipData_Utility::SetSVipTime(1);
  EditUserDoc().endlessData->maxWave = 11;
  Drive("reach 10005\nstart endless\nwait 1");
  // Each call also checks that the button's state agrees with the component: false must go with
  // index 0 and true with index 1.
  const auto isFastForwarding = [] {
    const bool isOn = SingleComponent<MainInGameUIComponent>()->isInftSpeed;
    EXPECT_EQ(GetUI<InGameTopUI>()->view->m_speedInftBtn->m_speedType->Index(), isOn);
    return isOn;
  };
  ASSERT_TRUE(isFastForwarding());
  EXPECT_EQ(Speed(), InftUtility::RealityInftSpeed());

  Drive("muster 10005_3,10005_3\nfight 1");
  // Editor mode comes back when the wave is over, and with it the moment at which the offer is
  // withdrawn.
  WaitUntil([] { return SingleComponent<FormationComponent>()->isEditorMode; }, 120);
  Drive("wait 1\nexpect-hidden InGameTopUI.m_speedInftBtn");
  EXPECT_FALSE(isFastForwarding());
  EXPECT_EQ(Speed(), 1);
  // After the withdrawal the ordinary button must start its cycle afresh from 1, and none of its
  // taps may bring the fast forward back.
  for (const float expected : {1.5f, 2.0f, 1.0f}) {
    Drive("tap InGameTopUI.m_speedBtn");
    EXPECT_EQ(Speed(), expected);
    EXPECT_FALSE(isFastForwarding());
  }
}

TEST_F(BattleHudTest, OnlyAWatchedVideoRepairsTheWall) {
  Drive("reach 10005\nstart endless\nwait 1\nexpect-hidden InGameRestraintInfoUI.m_repairWallBtn");
  const Ptr<FormationComponent> board = SingleComponent<FormationComponent>();
  // One repair is granted by hand, so the count tells whether a video was paid for: it must stay 1
  // after the cancelled video and drop to 0 after the watched one.
  board->repairWallTime = 1;
  // Keeps the lowered figure as well as setting it, since the first half of the test expects
  // exactly this hp and the second half anything above it.
  const float low = Wall().hp = Wall().maxHp / 4;

  // The cancellation holds for the next video alone; the second tap below arranges nothing and its
  // video is watched to the end.
  Host::Instance()->mishaps.Arrange("WatchVideo", {.cancels = true});
  Drive("wait 0.1\ntap InGameRestraintInfoUI.m_repairWallBtn\nwait 8");
  EXPECT_FALSE(IsShown("PauseWaitUI"));
  EXPECT_EQ(Wall().shield, 0);
  EXPECT_EQ(Wall().hp, low);
  EXPECT_EQ(board->repairWallTime, 1);

  // The button must still work after the cancelled try. Waiting for the hp, not for a fixed time,
  // lets the video take as long as it needs.
  Drive("tap InGameRestraintInfoUI.m_repairWallBtn");
  WaitUntil([low] { return Wall().hp > low; });
  EXPECT_EQ(Wall().shield, 0);
  EXPECT_EQ(board->repairWallTime, 0);
  Drive("wait 0.1\nexpect-hidden InGameRestraintInfoUI.m_repairWallBtn");
}

TEST_F(BattleHudTest, TheWallsBarNamesWhatTheBonusesAddToTheCastlesHp) {
  Drive("start main\nwait 1");
  const Ptr<FormationComponent> board = SingleComponent<FormationComponent>();
  EXPECT_EQ(board->hp, UserCastleData_Utility::GetCastleHp());  // The figure of the hero and castle pages.
  const Ptr<UI_HpBar> bar = GameCore::World()->Get<HudComponent>(board->WallID)->hpBar;

  // The bonus is the wall's surplus over the castle's hp: 4251 - 3830 = 421, and 421 / 3830 is
  // 10.99%, shown as 11%. A wall equal to the castle or below it gets no text, rather than +0% or
  // a negative figure.
  const std::tuple<int, float, std::string> cases[] = {
      {3830, 4251, "+11% from bonuses"},  // As seen at stage 35, with the king's and the stars' bonuses.
      {3830, 3830, ""},
      {3830, 3000, ""},
  };
  for (const auto& [castleHp, wallHp, bonus] : cases) {
    // The castle's figure lives on the board and the wall's on its unit, so both are written
    // before the bar gets a moment to refresh.
    board->hp = castleHp;
    Wall().maxHp = Wall().hp = wallHp;
    Drive("wait 0.1");
    EXPECT_EQ(bar->m_hpText->Text(), ToText(CeilToInt(wallHp)));
    EXPECT_EQ(bar->m_bonusText->Text(), bonus) << wallHp;
  }
}

TEST_F(BattleHudTest, NumbersStandStillInAPauseAndTheirWidgetsAreReused) {
  // The pause comes before the number is added, so the number has had no time to move when its
  // place is checked.
  Drive("start main\nwait 1\ntap InGameTopUI.m_StopBtn\nwait 0.1");
  HudUI& hud = *GetUI<HudUI>();
  hud.AddSubHp({100, 100}, 1250, {0, 1}, /*isCrit=*/true, /*isRestraint=*/true, false, "", 1);
  // Counted with the number already in place. If the later heal makes a widget of its own instead
  // of taking this one, the count grows and the test fails.
  const int widgets = hud.view->ChildCount();
  const Ptr<UI_SubHp> number = LastNumber(hud);
  Wait(1);
  EXPECT_EQ(number->Y(), 100);

  // Once the battle goes on the number rises from 100 to beyond the top edge, y below 0, within
  // 0.4 seconds. It has settled at scale 2 by then, and 0.2 seconds later it is hidden.
  Drive("tap GamePausedUI.m_Next\nwait 0.4");
  EXPECT_LT(number->Y(), 0);
  EXPECT_EQ(number->Scale().x, 2);
  Wait(0.2);
  EXPECT_FALSE(number->IsVisible());

  // The heal must appear in the very widget held in `number`, and the scale must be back at 1: a
  // reused widget may not keep the 2 of the critical hit before it.
  hud.AddAddHp({50, 50}, 7);
  EXPECT_EQ(hud.view->ChildCount(), widgets);
  EXPECT_EQ(number->m_hp->Text(), "+7");
  EXPECT_EQ(number->Scale().x, 1);
}

TEST_F(BattleHudTest, AUnitThatWaitsForManpowerStandsFaintBeneathTheGearsAndItsBarsAreFaint) {
  Drive("start main\nwait 1");
  FormationComponent& board = *SingleComponent<FormationComponent>();
  // With the maximum equal to what is in use there is no room for the unit created next, so it has
  // to wait.
  board.maxManpower = board.manpower;
  const Ptr<EcsEntity> unit = GameEnetityFactory::CreatHero({.id = "10002", .addManpowerCom = true});
  const Ptr<Node> picture = PictureOf(unit);
  ASSERT_TRUE(picture && picture->Get<SortGroup>());
  const HudComponent& hud = *unit->Get<HudComponent>();
  Wait(0.1);
  EXPECT_LT(picture->tint.a, 1);
  EXPECT_TRUE(picture->Get<SortGroup>()->layer == SortLayer("Board"));
  // The bars lie over the whole scene, so they can only let the gears under them show through.
  EXPECT_TRUE(hud.hpBar->IsVisible());
  // Compared with the picture's own tint rather than a fixed figure, so the faintness can be tuned
  // as long as the bars are no stronger than the unit.
  EXPECT_LE(hud.hpBar->Alpha(), picture->tint.a);
  EXPECT_LE(hud.mpCdBar->Alpha(), picture->tint.a);

  // One more place is enough for this unit. Tint, layer and both bars must all return to normal,
  // not just the picture.
  board.maxManpower += 1;
  Wait(0.1);
  EXPECT_EQ(picture->tint.a, 1);
  EXPECT_TRUE(picture->Get<SortGroup>()->layer == SortLayer());
  EXPECT_EQ(hud.hpBar->Alpha(), 1);
  EXPECT_EQ(hud.mpCdBar->Alpha(), 1);
}

TEST_F(BattleHudTest, EachKindOfHitHasItsLookAndTheOwnSideIsSmaller) {
  struct Hit {
    bool isCrit, isRestraint, isKing;
    std::string_view nature;
    int teamId;
    std::string_view page;
    float scale, peak;  // A peak of 0: it keeps its size.
  };
  // Team 0 gets 0.7 of team 1's size and peak: 2 and 3 become 1.4 and 2.1. The rows also settle
  // which look wins when several apply: a counter hit beats the king's, a critical one beats the
  // king's, the king's beats fire, and poison beats a critical hit and drops its larger size,
  // staying at 0.7.
  const Hit hits[] = {
      {true, true, false, "", 1, "crit", 2, 3},
      {true, true, false, "", 0, "crit", 1.4f, 2.1f},
      {false, true, true, "", 1, "restrain", 1, 2},
      {false, true, false, "", 0, "restrain", 0.7f, 1.4f},
      {true, false, true, "", 1, "crit", 1.5f, 0},
      {false, false, true, "fire", 1, "king", 1, 0},
      {true, false, false, "poison", 0, "poison", 0.7f, 0},
      {true, false, false, "", 1, "crit", 1.5f, 0},
      {false, false, false, "", 0, "plain", 0.7f, 0},
  };
  Drive("start main\nwait 1");
  HudUI& hud = *GetUI<HudUI>();
  for (const Hit& hit : hits) {
    SCOPED_TRACE(fmt::format("{} {} {} '{}' team {}", hit.isCrit, hit.isRestraint, hit.isKing, hit.nature, hit.teamId));
    hud.AddSubHp({300, 300}, 10, {0, 0}, hit.isCrit, hit.isRestraint, hit.isKing, hit.nature, hit.teamId);
    const Ptr<UI_SubHp> number = LastNumber(hud);
    EXPECT_EQ(number->m_isAdd->Page(), hit.page);
    EXPECT_FLOAT_EQ(number->Scale().x, hit.scale);
    float largest = 0;
    // The swell lasts a few frames, so the scale is sampled after each one and the largest kept; a
    // single reading could miss the peak.
    for (int frame = 0; frame < 12; ++frame) {
      Step(1);
      largest = std::max(largest, number->Scale().x);
    }
    // For a hit without a peak the largest scale seen must be its resting scale, which proves that
    // it never grew.
    EXPECT_NEAR(largest, hit.peak > 0 ? hit.peak : hit.scale, 1e-4f);
    // Lets this number vanish before the next row adds its own.
    Wait(0.5);
    EXPECT_FALSE(number->IsVisible());
  }
}

TEST_F(BattleHudTest, TheWaitOverlayHoldsTheBattleAndRunsItsActionOnlyOnceVisible) {
  Drive("start main\nwait 1");
  int closed = 0;
  UI_Utility::ShowShortPauseWait(0.5f, [&closed] { ++closed; });
  const Ptr<UI_PauseWaitUI> overlay = GetUI<PauseWaitUI>()->view;
  // Two frames are far less than the delay of 0.5 seconds: the battle is already held, but the
  // overlay is still transparent.
  Step(2);
  EXPECT_EQ(MyTime::timeScale, 0);
  EXPECT_EQ(overlay->Alpha(), 0);
  // A click before the overlay shows closes it without running the action, so `closed` stays 0.
  overlay->m_closeBtn->FireClick();
  EXPECT_FALSE(IsShown("PauseWaitUI"));
  EXPECT_EQ(closed, 0);

  UI_Utility::ShowShortPauseWait(0.5f, [&closed] { ++closed; });
  // 0.6 seconds is past the delay, so now the same click runs the action, once, and time flows
  // again.
  Wait(0.6);
  const Ptr<UI_PauseWaitUI> again = GetUI<PauseWaitUI>()->view;
  EXPECT_EQ(again->Alpha(), 1);
  again->m_closeBtn->FireClick();
  EXPECT_EQ(closed, 1);
  Step(2);
  EXPECT_GT(MyTime::timeScale, 0);
}

TEST_F(BattleHudTest, LeavingACampaignBattleForfeitsItWithoutAResumeOrRewards) {
  Drive("reach 10015\nstart main\nwait 1\nfight 2\nwait 1");
  // Makes sure there is something to forfeit; otherwise the check after leaving would pass even if
  // leaving deleted nothing.
  ASSERT_TRUE(InGameMainSaveDataUtility::IsExist());
  const int coins = UserItemData_Utility::GetItemCount("Coin");
  Drive("tap InGameTopUI.m_StopBtn\nwait 0.5\ntap GamePausedUI.m_HomeBtn\nwait 0.5");
  EXPECT_EQ(MyTime::timeScale, 0) << "the question holds the battle";
  Drive("tap GameExitUI.m_Yes\nuntil CoverUI");
  EXPECT_FALSE(InGameMainSaveDataUtility::IsExist());
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Coin"), coins);
}

TEST_F(BattleHudTest, BoostsBoughtDuringABattleCountOnceTheirScreenCloses) {
  using namespace UserTimeLimitedBuffData_Utility;
  Drive("reach 10005\nstart main\nwait 1");
  FormationComponent& board = *SingleComponent<FormationComponent>();
  // The figures before the boosts, all taken before the screen opens; each later expectation is
  // one of these plus a gain.
  const int coins = board.coin;
  const float hp = Wall().hp;
  const int castleHp = UserCastleData_Utility::GetCastleHp();

  Drive("show TimeLimitedBuffUI\nwait 0.5");
  SetBuffTime(KVkeyType::CoinsBuff);
  SetBuffTime(KVkeyType::HPBuff);
  Step(2);
  EXPECT_EQ(board.coin, coins) << "nothing counts while the screen is open";

  // Read after both boosts are set, so the castle's hp already contains its boost here while the
  // running battle does not yet.
  const int startCoins = CastleLvUpDataHandler::Instance().GetByLevel(UserCastleData_Utility::CastleLevel())->StarCoin;
  const int boostedHp = UserCastleData_Utility::GetCastleHp();
  // A gain of 0 would let the comparisons below pass with nothing applied, so both gains must be
  // real.
  ASSERT_GT(startCoins * GetBuffByCoin() / 100, 0);
  ASSERT_GT(boostedHp, castleHp);
  HideUI<TimeLimitedBuffUI>();
  Step(2);
  EXPECT_EQ(board.coin, coins + startCoins * GetBuffByCoin() / 100);
  EXPECT_EQ(Wall().maxHp, boostedHp);
  // The wall gains the difference and is not refilled: at 900 of 1000 with a boost to 1200 it
  // would stand at 1100 of 1200.
  EXPECT_EQ(Wall().hp, hp + static_cast<float>(boostedHp - castleHp));

  // Opening and closing the screen again with the boosts still running must not add the coins a
  // second time.
  Drive("show TimeLimitedBuffUI\nwait 0.5");
  HideUI<TimeLimitedBuffUI>();
  Step(2);
  EXPECT_EQ(board.coin, coins + startCoins * GetBuffByCoin() / 100) << "a boost counts once a battle";
}

TEST_F(BattleHudTest, CounterRowsNeedBothSidesAndPutTheFullestFirst) {
  // Hero a counters mages and b counters heavy units; nobody here counters cavalry, so the rider
  // can get no row.
  PatchRows<HeroDataHandler>(R"([{"ID": "a", "Type": "Unit", "IconRes": "a", "Restraint": "Mage"},
      {"ID": "b", "Type": "Unit", "IconRes": "b", "Restraint": "Heavy"},
      {"ID": "mage", "IconRes": "m", "Occupation": "Mage"}, {"ID": "rider", "IconRes": "r", "Occupation": "Cavalry"},
      {"ID": "big", "IconRes": "h1", "Occupation": "Heavy"}, {"ID": "bigger", "IconRes": "h2", "Occupation": "Heavy"}])");
  // A board of the test's own, apart from the running battle: the function works on the enemies
  // and the board it is handed.
  FormationComponent board;
  for (const char* id : {"a", "b"}) board.heroList.emplace_back(std::make_shared<PlayerHerosData>())->id = id;
  // One enemy comes twice and one has no row in the patch above; neither may add an icon or upset
  // the result.
  const std::vector<std::string> enemies{"mage", "rider", "big", "bigger", "big", "unknown"};

  EXPECT_TRUE(GetRestraintRelationship(enemies, board, /*isWarn=*/false).empty());
  const auto rows = GetRestraintRelationship(enemies, board, /*isWarn=*/true);
  ASSERT_EQ(rows.size(), 2u);
  // The heavy row has two different enemies, h1 and h2, with the repeated h1 counted once, so it
  // precedes the mage row with its one.
  EXPECT_EQ(rows[0].targetList, std::vector<std::string>{"b/1"});
  EXPECT_EQ(rows[0].beTargetIcon, (std::vector<std::string>{"h1", "h2"}));
  EXPECT_EQ(rows[1].occupation, "Mage");
}

TEST_F(BattleHudTest, TheDuelsCounterWarningClearsTheChoiceOfAHero) {
  Drive("grant Gem_100\nstart duel\nwait 1.4");
  const UI_RestraintInfo& panel = *GetUI<InGameRestraintInfoUI>()->view->m_info;
  ASSERT_TRUE(panel.m_infoWarn->IsVisible() && panel.m_ShowWarn->Index() == 1);
  // At least two rows, so that the panel is tall enough for the distance to the ribbon to mean
  // something.
  ASSERT_GE(panel.m_infoWarn->m_list->ItemCount(), 2);
  const Rect warning = panel.m_infoWarn->m_n1->GlobalBounds();
  const Rect ribbon = GetUI<InGameOnoMainUI>()->view->m_chooseHero->m_n20->GlobalBounds();
  // y grows downwards, so the lower edge of the warning must not pass the upper edge of the
  // ribbon.
  EXPECT_LE(warning.Max().y, ribbon.y);
}

TEST_F(BattleHudTest, APickHasTwoReRollsAndTakesTheTappedUpgrade) {
  // The drag places a unit on the board before the fight begins; its points are pixels of the
  // test's screen.
  Drive("reach 10006\nstart main\nwait 1\ndrag 225 1090 310 640\nwait 1\ntap FormationUI.m_FightBtn\nwait 1");
  MyGameConfig::isRogeChoose = true;
  PatchRows<RogueDataHandler>(R"([{"ID": "60001008", "Weight": 0}])");  // It would offer a new pick.
  const Ptr<FormationComponent> board = SingleComponent<FormationComponent>();
  const std::size_t upgrades = board->hasChooseList.size();
  // Five beyond what the first level needs, so the pick comes up without any enemy having to fall.
  board->exp = RogueLevelDataHandler::Instance().GetMaxExp(0) + 5;
  // The first re-roll leaves the button reading 1/2, the second hides it. The tapped upgrade then
  // closes the screen and adds exactly one entry to the list.
  Drive("until ChooseRuneUI\nwait 1\ntap ChooseRuneUI.m_ChangeBtn\nwait 1");
  Drive("expect ChooseRuneUI.m_ChangeBtn Refresh 1/2\ntap ChooseRuneUI.m_ChangeBtn\nwait 1");
  Drive("expect-hidden ChooseRuneUI.m_ChangeBtn\ntap ChooseRuneUI.m_List[1]\nwait 1");
  EXPECT_FALSE(IsShown("ChooseRuneUI"));
  EXPECT_EQ(board->hasChooseList.size(), upgrades + 1);
}

TEST_F(BattleHudTest, TheSuperFormTakesAFullEnergyBar) {
  Drive("start duel\nwait 2\ntap InGameOnoMainUI.m_chooseHero.m_list[0]\ntap InGameOnoMainUI.m_chooseHero.m_FightBtn");
  OnoComponent& duel = *SingleComponent<OnoComponent>();
  const Ptr<UI_InGameOnoMainUI> view = GetUI<InGameOnoMainUI>()->view;
  // Choosing a hero does not start the duel at once, and the form button is tried in the fighting
  // state.
  WaitUntil([view] { return view->m_State->Index() == InGameOnoMainUI::kFighting; });

  // One point short of full: the click must be ignored and the form stay at 1.
  duel.nowEnergy = duel.maxEnergy - 1;
  view->m_heroState->m_changeBtn->FireClick();
  EXPECT_EQ(duel.star, 1);

  // What is won beyond a full bar is kept for the next super form, and the count reads full.
  duel.nowEnergy = duel.maxEnergy + 3;
  Drive("wait 0.1");
  EXPECT_EQ(view->m_heroState->m_energyBar->m_energyText->Text(), fmt::format("{0}/{0}", duel.maxEnergy));
  Drive("tap InGameOnoMainUI.m_heroState.m_changeBtn");
  EXPECT_EQ(duel.star, OnoComponent::kSuperStar);
  // The change costs exactly one full bar: maximum + 3 less the maximum leaves 3.
  EXPECT_EQ(duel.nowEnergy, 3);
}

TEST_F(BattleHudTest, TheKingsButtonCastsAndThenCountsDown) {
  Drive(
      "reach 10006\ngrant King_11002_1\nstart main\nwait 1\ndrag 225 1090 310 640\nwait 1\ntap FormationUI.m_FightBtn");
  UnitComponent& king = *GameCore::World()->Get<UnitComponent>(SingleComponent<FormationComponent>()->KingPrefabId);
  // Clears the king's cooldown, so that the button is ready without waiting for it.
  king.skillCd = 0;
  // One second after the tap the skill has been used but no countdown shows yet; it appears within
  // the next 1.2 seconds, after the cast.
  Drive("wait 2\ntap InGameInteractUI.m_kingSkill\nwait 1\nexpect-hidden InGameInteractUI.m_kingSkill.m_cdText");
  EXPECT_EQ(king.skillUseTime, 1);
  Drive("wait 1.2\nexpect InGameInteractUI.m_kingSkill.m_cdText");
}

TEST_F(BattleHudTest, TheGearHelpStopsAtItsLastPage) {
  const Ptr<UI_InGameGearHelpUI> view = ShowUI<InGameGearHelpUI>()->view;
  // From index 0 three presses reach index 3, and the fourth must neither pass the end nor wrap
  // round to the start.
  for (int press = 0; press < 4; ++press) view->m_nextBtn->FireClick();
  EXPECT_EQ(view->m_page->Index(), 3);
}

/// Where a point of the battle shows, in the coordinates of the widgets' global bounds.
Vec2 PixelOfWorld(Vec3 world) {
  // The projection gives coordinates local to the root, while GlobalBounds speaks in global ones;
  // without this step the two would not be comparable.
  return ui::Root::Instance().LocalToGlobal(FormatioUtility::WorldToUiScreenPosition(world));
}

/// Where a picture that faces the camera shows. It keeps its shape, so its height follows its width.
Rect ScreenBoxOf(const Node& picture) {
  // Size in world units, with the node's scale and its parents' included. The width must not be
  // zero, as the height is derived by dividing by it.
  const Vec2 size = picture.Get<SpriteView>()->Size() * Vec2(picture.WorldScale());
  const Rotation eye = SingleComponent<CameraComponent>()->camera->GetNode()->WorldRotation();
  const Vec2 centre = PixelOfWorld(picture.WorldPosition());
  // Steps half a width along the camera's own sideways axis, since the picture is turned to the
  // camera, and measures how far that is on the screen. A picture 2 wide and 1 high with a half
  // width of 40 pixels gets a half height of 20.
  const float halfWidth = std::abs(PixelOfWorld(picture.WorldPosition() + eye * Vec3(size.x / 2, 0, 0)).x - centre.x);
  const float halfHeight = halfWidth * size.y / size.x;
  return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

bool Overlap(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

/// What stands on and above the wall between waves when the battle has a king: the king, the heroes he strengthens,
/// his skill, and the button of the counter panel.
class WallTopTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so the constructor can already
  // start the engine in the wanted size.
  WallTopTest() {
    Set("IsGuidance", "false");
    StartEngine(GetParam().first, GetParam().second);
  }

  static Rect HeroesOfTheKing() { return GetUI<InGameInteractUI>()->view->m_buffList->GlobalBounds(); }
  static Rect KingsSkill() { return GetUI<InGameInteractUI>()->view->m_kingSkill->GlobalBounds(); }
  static Rect CounterButton() { return GetUI<InGameRestraintInfoUI>()->view->m_info->m_n11->GlobalBounds(); }
  static Rect WallsBar() {
    return GameCore::World()->Get<HudComponent>(SingleComponent<FormationComponent>()->WallID)->hpBar->GlobalBounds();
  }
  // A single point, the origin of the king's picture, not a box; the tests use its height alone.
  static Vec2 KingsFeet() {
    const Ptr<EcsEntity> king = GameCore::World()->GetEntityByID(SingleComponent<FormationComponent>()->KingPrefabId);
    return PixelOfWorld(PictureOf(king)->WorldPosition());
  }
};

TEST_P(WallTopTest, TheCounterWarningStandsAboveTheKingHisHeroesAndHisSkill) {
  Drive(
      "reach 10020\ngrant King_11002_1\ngrant Hero_10001_1\ngrant Hero_10007_1\ngrant Hero_10013_1\ntrain 30\n"
      "start main\nmuster 10001_1,10007_1,10013_1");
  const UI_RestraintInfo& panel = *GetUI<InGameRestraintInfoUI>()->view->m_info;
  // The warning comes at a moment of the battle's choosing, so the test waits for it to be both
  // switched on and visible.
  WaitUntil([&] { return panel.m_ShowWarn->Index() == 1 && panel.m_infoWarn->IsVisible(); }, 120);
  // An empty warning or an empty list of heroes would have little extent and keep clear of
  // everything, so both must hold something first.
  ASSERT_GE(panel.m_infoWarn->m_list->ItemCount(), 2);
  ASSERT_GT(GetUI<InGameInteractUI>()->view->m_buffList->ItemCount(), 0);

  const Rect warning = panel.m_infoWarn->m_n1->GlobalBounds();
  EXPECT_LE(warning.Max().y, HeroesOfTheKing().y) << "the heroes of the king, and the king's head beside them";
  EXPECT_LT(warning.Max().y, KingsFeet().y);
  EXPECT_FALSE(Overlap(warning, KingsSkill()));
  EXPECT_GE(warning.y, 0) << "on the screen";
}

TEST_P(WallTopTest, AnEmptyLanesWarningStandsOnItsGateBelowTheKingHisHeroesAndHisSkill) {
  Drive("reach 10016\ngrant King_11002_1\nstart endless\nwait 2");
  ASSERT_TRUE(GetUI<InGameInteractUI>()->view->m_buffList->IsVisible());
  const auto gates = GameCore::World()->GetEntitys<GateComponent>();
  ASSERT_EQ(gates.size(), 3u);
  int shown = 0;
  // Each lane's, whether or not its lane is empty now.
  for (const Ptr<EcsEntity> gate : gates) {
    // Each gate keeps the ID of its own warning, whose picture exists even while the lane is
    // occupied.
    const Ptr<Node> warning = PictureOf(GameCore::World()->GetEntityByID(gate->Get<GateComponent>()->gateEmptyTip));
    ASSERT_TRUE(warning);
    // Adds 1 for each warning that is switched on, so the sum at the end is the number of lanes
    // reported empty.
    shown += warning->Find("root")->IsActive();
    const Rect bubble = ScreenBoxOf(*warning->Find("root/bubble"));
    // Eight pixels of leeway upwards: with the feet at y 600 the bubble may begin at 592 but no
    // higher.
    EXPECT_GE(bubble.y, KingsFeet().y - 8) << "on the wall's face";
    EXPECT_FALSE(Overlap(bubble, HeroesOfTheKing()));
    EXPECT_FALSE(Overlap(bubble, KingsSkill()));
    EXPECT_FALSE(Overlap(bubble, CounterButton()));
    EXPECT_LE(bubble.Max().y, WallsBar().y) << "above the wall's health";
  }
  EXPECT_EQ(shown, 1) << "the first wave comes down the middle";
}

// During a fight the counter bar's header lies on the wall's face, and its rows stand on it: even a row for each of the
// five occupations leaves the wall's health and the coins below the wall in sight, and the board below them.
TEST_P(WallTopTest, TheFullestCounterBarLeavesTheWallsHealthAndTheCoinsInSight) {
  Drive(
      "reach 10020\ngrant Hero_10001_1\ngrant Hero_10002_1\ngrant Hero_10003_1\ngrant Hero_10007_1\n"
      "grant Hero_10008_1\nstart main\nmuster 10001_1,10002_1,10003_1,10007_1,10008_1\nwait 4");
  InGameRestraintInfoUI& overlay = *GetUI<InGameRestraintInfoUI>();
  const std::vector<std::string> oneOfEachOccupation{"20001", "20002", "20003", "20007", "20008"};
  // Hands the enemies straight to the panel, one for each occupation, as a real wave need not
  // bring all five together.
  overlay.AddRestraintInfoData(oneOfEachOccupation, *SingleComponent<FormationComponent>());
  Wait(0.1);
  const UI_RestraintInfo& panel = *overlay.view->m_info;
  ASSERT_EQ(panel.m_list->ItemCount(), 5);
  ASSERT_TRUE(panel.m_n20->IsVisible());

  const Ptr<FomationInfoUI> plates = PictureBehaviour<FomationInfoUI>(
      GameCore::World()->GetEntityByID(SingleComponent<FormationUIComponent>()->fomationInfoUIID));
  // The plate behind the coins belongs to the scene and not to the widgets, so its box has to be
  // projected before it can be compared.
  const Rect coins = ScreenBoxOf(*plates->coinText->GetNode()->Parent()->Find("back"));
  EXPECT_NEAR(panel.m_n15->GlobalBounds().y, PixelOfWorld({-11, 0, -1.55f}).y, 1) << "the header on the wall's face";
  const std::initializer_list<Ptr<const ui::Widget>> parts{panel.m_n11, panel.m_n15, panel.m_list, panel.m_n20};
  for (const Ptr<const ui::Widget> part : parts) {
    SCOPED_TRACE(part->name);
    EXPECT_FALSE(Overlap(part->GlobalBounds(), WallsBar()));
    EXPECT_FALSE(Overlap(part->GlobalBounds(), coins));
    // Adds what the overlap checks cannot tell: a part lying wholly below the wall's bar would
    // touch neither bar nor coins, yet cover the board.
    EXPECT_LE(part->GlobalBounds().Max().y, WallsBar().Max().y) << "above the board and the rates of its top row";
  }
  EXPECT_GE(panel.m_n20->GlobalBounds().y, 0) << "on the screen";
}

// Each test of the suite runs in three shapes, 9:16, the taller 9:20 and the wider 3:4, so a
// position that fits one shape by chance fails in another.
INSTANTIATE_TEST_SUITE_P(Screens, WallTopTest,
                         testing::Values(std::pair(720, 1280), std::pair(720, 1600), std::pair(960, 1280)));

// Starts the engine at 720 by 1600, where more of the scene can come into view below the board
// than on a shorter screen.
class TallScreenTest : public GameTest {
 protected:
  TallScreenTest() {
    Set("IsGuidance", "false");
    StartEngine(720, 1600);
  }
};

TEST_F(TallScreenTest, AFightKeepsTheWaitingRowOutOfSight) {
  constexpr float kHalfPiece = 1.85f;
  Drive("reach 10003\nstart main\nwait 2\nfight 2\nwait 3");
  // The start position is the middle of the row, so half a piece is added to reach its upper edge,
  // the part that would show first.
  const float waitingRowTop = SingleComponent<FormationUIComponent>()->roleStartPos.z + kHalfPiece;
  // Both sides are in the root's local coordinates, so no conversion to global is needed. A y at
  // or beyond the height lies below the lower edge of the screen.
  EXPECT_GE(FormatioUtility::WorldToUiScreenPosition({0, 0, waitingRowTop}).y, ui::Root::Instance().Height());
}

}  // namespace
