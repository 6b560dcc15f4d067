/*
 * Plays endless runs through scripted commands and checks what they pay, what they save and how
 * they resume. The fixture pins the rule rows and the chest pool, so that each payout is a sum
 * that can be worked out by hand. Most tests start a run, win or lose waves, and then compare
 * coins, user data and level scales; the ones about saves also relaunch the game or plant a
 * snapshot in the store. The snapshot of a run and that of the campaign are separate, and one test
 * holds both at once. The lane test is plain geometry and needs no fixture.
 */
#include "battle/ai/endless/InftUtility.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/FuryComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/store/KeyValueStore.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/save/UserData.h"
#include "tests/support/RulesTest.h"

namespace {

/// Every wave pays 10 coins, and every second one a chest of 100.
class EndlessRulesTest : public RulesTest {
 protected:
  // The two numbers in F9 serve the speed-up test: the speed-up stops 10 waves short of the best
  // one, and its factor is 1.5.
  void SetUpTables() override {
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "EndlessMode", "F9": "10,1.5"},
        {"Setting": "EndlessModeBonus", "F1": 2, "F2": 0, "F3": 0, "F4": 0, "F5": "Coin_10"}])");
  }

  // The pool's ID depends on the current season, so it is asked for at run time, after the base
  // set-up. Equal amounts of 100 and a single row leave the draw nothing to vary.
  void SetUp() override {
    RulesTest::SetUp();
    Drive("reach 10020");
    SetRows<LotteryDataHandler>(
        fmt::format(R"([{{"LotteryID": "{}", "Weight": 1, "Bonus": "Coin", "Amount1": 100, "Amount2": 100}}])",
                    UserEndlessData_Utility::GetCurrentSeasonRewardPool("EndlessBonus2")));
  }
};

TEST_F(EndlessRulesTest, ALostRunPaysItsWavesAndOpensItsChests) {
  Drive("start endless");
  EXPECT_GT(Battle::Board().heroList.size(), 0);
  const int coinsBefore = Coins();
  for (int wave = 0; wave < 4; ++wave) WinWave();
  // Won waves pay nothing while the run is still going; the whole sum arrives when it ends.
  EXPECT_EQ(Coins(), coinsBefore);
  LoseWave();
  Wait(3);
  EXPECT_TRUE(IsShown("GameInftOverUI"));
  // Four won waves pay 4 * 10 and the second and fourth add a chest each, so 40 + 200 = 240. The
  // lost fifth wave counts neither here nor in maxWave.
  EXPECT_EQ(Coins(), coinsBefore + 240);
  EXPECT_EQ(UserDoc().endlessData->maxWave, 4);
  EXPECT_FALSE(InGameEndlessSaveDataUtility::IsExist());
}

// Three things could each pay for the same run: the quit, the wall falling right after it, and the
// settling of a leftover save. One won wave is worth 10 coins and no chest yet, so any second
// payment would show.
TEST_F(EndlessRulesTest, AQuitRunIsPaidOnceAndLeavesNothingBehind) {
  Drive("start endless");
  const int coinsBefore = Coins();
  WinWave();
  BeginWave();
  Drive("show GameExitUI\nwait 0.5\ntap GameExitUI.m_Yes");
  Wall().hp = 0;
  Wait(4);
  InftUtility::DealOverSaveRw();
  EXPECT_EQ(Coins(), coinsBefore + 10);
  EXPECT_FALSE(InGameEndlessSaveDataUtility::IsExist());

  // The level is static and outlives a battle, so a value is planted to prove that starting the
  // campaign puts it back to -1.
  GameKnowledgeData::forceFunGearLevel = 9;
  Drive("start main");
  EXPECT_EQ(GameKnowledgeData::forceFunGearLevel, -1);
}

// The drawn wave is compared as JSON text, because the relaunch builds new objects. Winning that
// wave must then draw another, whose first entry has a creation time above zero.
TEST_F(EndlessRulesTest, ARunResumedBeforeItsFirstWaveKeepsThatWaveAndDrawsTheNext) {
  Drive("start endless\nwait 0.2");
  const std::string drawn = json::Stringify(Battle::Level().nowEnemyCreatDatas);
  RelaunchAndResume();
  EXPECT_EQ(json::Stringify(Battle::Level().nowEnemyCreatDatas), drawn);
  WinWave();
  EXPECT_GT(Battle::Level().nowEnemyCreatDatas.at(0)->creatTime, 0);
}

// The fury adds its current rate to the level's scales instead of piling the steps up: after 2, 4
// and 8 the scales stand 8 above the start, not 14. The resumed run must begin from the plain
// scales, or the bonus from before the relaunch would stay for good.
TEST_F(EndlessRulesTest, AFuryInARunResumedFromItsMiddleCalmsToTheScalesOfTheLevel) {
  const auto scales = [] { return std::pair(Battle::Level().totalAtkScale, Battle::Level().totalAtkSpeedScale); };
  // Moves the fury's clock on to a second before its next step, and waits for that step.
  const auto awaitRate = [this](float rate) {
    // Fetched anew on each call, since the relaunch between calls replaces the battle that holds
    // it.
    FuryComponent& fury = Battle::The<FuryComponent>();
    if (fury.isFury) {
      fury.addFuryTime = 29;
    } else {
      fury.nowWaveTime = 89;
    }
    // The rates are small powers of two, which a float holds exactly, so comparing with == is
    // sound.
    WaitUntil([&fury, rate] { return fury.furyAddRate == rate; });
  };
  Drive("start endless");
  BeginWave();
  const auto [atk, atkSpeed] = scales();
  awaitRate(2);
  EXPECT_EQ(scales(), std::pair(atk + 2, atkSpeed + 2));

  RelaunchAndResume();
  BeginWave();
  EXPECT_EQ(scales(), std::pair(atk, atkSpeed));
  awaitRate(2);
  awaitRate(4);
  awaitRate(8);
  EXPECT_EQ(scales(), std::pair(atk + 8, atkSpeed + 8));
  WinWave();
  EXPECT_FALSE(Battle::Level().isFury);
  EXPECT_EQ(scales(), std::pair(atk, atkSpeed));
}

// The planted text is valid JSON but holds nothing except hp. If it were taken up, the wall would
// stand at 3 instead of at its maximum.
TEST_F(EndlessRulesTest, ADamagedSnapshotStartsAFreshRun) {
  KeyValueStore::Instance().SetText(InGameEndlessSaveDataUtility::SaveKey, R"({"hp": 3})");
  Drive("start endless");
  AwaitState("RuleBuyGearAndEditor_Inft");
  EXPECT_EQ(Wall().hp, Wall().maxHp);
}

// The best wave is 30 and the margin 10, so wave 19 is still sped up and wave 20 is the first that
// is not.
TEST_F(EndlessRulesTest, TheSpeedUpEndsWellBeforeTheBestWave) {
  EditUserDoc().endlessData->maxWave = 30;
  LevelComponent level;
  level.isInft = true;
  level.nowWave = 19;
  EXPECT_TRUE(InftUtility::IsAbleInftSpeed(&level));
  level.nowWave = 20;
  EXPECT_FALSE(InftUtility::IsAbleInftSpeed(&level));
  EXPECT_EQ(InftUtility::RealityInftSpeed(), 1.5f);
}

// An x of 10 lies past the last band and falls back to 0. In the second loop x starts at 4: lanes
// 1 and 2 pull it down to their upper edges, lane 3 pushes it up to its lower edge, and 0 and 4
// leave it alone.
TEST(LaneTest, PositionsFallIntoBandsAndAreHeldInLanes) {
  for (const auto& [x, band] : {std::pair{-3.7f, 0}, {0, 1}, {3.7f, 1}, {9.5f, 2}, {10, 0}})
    EXPECT_EQ(InftUtility::GetTrackIndexByPos({x, 0, 0}), band) << x;
  for (const auto& [lane, x] : {std::pair{0, 4.0f}, {1, -5.25f}, {2, 2.7f}, {3, 5.25f}, {4, 4}})
    EXPECT_EQ(InftUtility::GetPosByTrackLimit({4, 0, 1}, lane), Vec3(x, 0, 1)) << lane;
}

// The order matters: the run's question comes first, and only when its snapshot is gone does the
// next launch ask about the campaign. Each No removes just the snapshot it was asked about.
TEST_F(EndlessRulesTest, WithBothBattlesHeldTheRunIsOfferedFirstAndDecliningItKeepsTheCampaign) {
  Drive("start endless");
  WinWave();
  Drive("start main");
  WinWave();
  ASSERT_TRUE(InGameEndlessSaveDataUtility::IsExist());
  ASSERT_TRUE(InGameMainSaveDataUtility::IsExist());

  // The dialog's text is checked before No is tapped, so that a refusal cannot hit the wrong
  // question unnoticed.
  const auto relaunchAndDecline = [this](std::string_view question) {
    startsFirstGame = true;
    Relaunch();
    Drive(fmt::format("until DialogUI\nwait 0.5\nexpect DialogUI.m_window.m_info {}\ntap DialogUI.m_window.m_NoBtn",
                      Lz().GetText(question)));
    Drive("until CoverUI");
  };
  relaunchAndDecline("EndlessUI_030");
  EXPECT_FALSE(InGameEndlessSaveDataUtility::IsExist());
  EXPECT_TRUE(InGameMainSaveDataUtility::IsExist());
  relaunchAndDecline("MainModeUI_Resume");
  EXPECT_FALSE(InGameMainSaveDataUtility::IsExist());
}

}  // namespace
