/*
 * Plays whole campaign battles against small patched tables and checks what they pay, offer, save
 * and restore. The tests drive the game through text commands and helpers that win or lose a wave,
 * then read the battle's components and the player's data. The expected numbers follow from the
 * patched rows, so a change to the tables set up here has to be carried into the tests. Later
 * fixtures use the plain tables to compare training levels and difficulties.
 */
#include "battle/ai/campaign/BattleRewards.h"
#include "battle/ai/machine/Choices.h"
#include "battle/board/cells/BoardCells.h"
#include "battle/board/pieces/PieceFactory.h"
#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/field/FormationEnemyComing.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/components/AIComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Random.h"
#include "engine/scene/visuals/LabelView.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "tests/support/RulesTest.h"

namespace {

/// The first stage, cut to two waves that pay 7 coins each.
class CampaignRulesTest : public RulesTest {
 protected:
  // Copies the first two waves with their own fields and changes only the coins. The stage pays
  // 101, an odd sum, so that the tests can see where fractions are dropped. Its reward lists hold
  // a single entry, which leaves nothing to chance in the draw.
  void SetUpTables() override {
    json::Value waves = json::Value::Array();
    for (const auto& row : LevelEvoDataHandler::Instance().GetDatas()) {
      if (waves.size() == 2) break;
      LevelEvoData wave = *row;
      wave.Coin = 7;
      waves.Push(json::ToValue(wave));
    }
    PatchRows(LevelEvoDataHandler::Instance(), waves, "[]");
    PatchRows<StageDataHandler>(R"([{"ID": "10001", "Coin": 101, "DifficultyCoin": 0, "PassReward": [],
        "PowerGearPos": ["2_2"], "DifficultyReward": ["Gem_1"], "DifficultyRewardWeight": [1], "ProgressChest": "",
        "FailedReward": ["Gem_1"], "FailedRewardWeight": [1]}])");
    PatchRows<GameRuleDataHandler>(
        R"([{"Setting": "UnlockBattleRecover", "F1": 1}, {"Setting": "Income", "F1": 100}])");
  }

  /// Every wave ends in an offer with these weights of its video refresh, and a special that is sure when drawn.
  static void OfferAfterEachWave(std::string_view refreshWeights) {
    // Builds one partial row per wave, such as ID 10001002 with AdChance [0, 0, 1] and
    // StartAdChance 100. The doubled braces are literal ones for fmt.
    std::vector<std::string> changes;
    for (const auto& wave : LevelEvoDataHandler::Instance().GetDatas())
      changes.push_back(
          fmt::format(R"({{"ID": "{}", "AdChance": {}, "StartAdChance": 100}})", wave->ID, refreshWeights));
    PatchRows<LevelEvoDataHandler>("[" + Join(changes, ", ") + "]");
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "ReduceAdPar", "F1": 1, "F2": 0}])");
    EditUserDoc().loginDay = 1;
  }

  // Counts the pieces that carry a chooseVdType and still wait outside the board.
  static int SpecialOffers() {
    const FormationComponent& board = Battle::Board();
    return static_cast<int>(std::ranges::count_if(board.roleList, [&board](const PiecePtr& piece) {
      return !piece->chooseVdType.empty() && !FormatioUtility::IsOnBoard(board, piece->uuid);
    }));
  }

  // Writes the piece straight into the board's data instead of dragging it, so the flags that ask
  // for a new gear calculation and a save have to be raised by hand.
  static void PlaceFirstOffer() {
    FormationComponent& board = Battle::Board();
    FormatioUtility::PlacePiece(board, *board.roleList.at(1), 3, 2);
    board.triggerGearCal = InGameMainSaveDataUtility::triggerSave = true;
  }
};

// A wave's 7 coins go to the board's purse, while the player's own coins grow by the stage's 101
// only when the battle is over. The finished battle must also leave no save behind, or it could be
// resumed and paid again.
TEST_F(CampaignRulesTest, WinningEveryWavePaysOnceAndOpensTheNextStage) {
  Drive("start main");
  const int coinsBefore = Coins(), boardCoins = Battle::Board().coin;
  WinWave();
  EXPECT_EQ(State(), "RuleBuyGearAndEditor");
  EXPECT_EQ(Battle::Board().coin, boardCoins + 7);
  EXPECT_EQ(FormatioUtility::GetNoInGridRoleUUIDs(Battle::Board()).size(), 3);

  // The table holds two waves, so this win ends the battle instead of opening another offer.
  WinWave();
  EXPECT_TRUE(IsShown("GameOverUI"));
  // Sets the verdict directly, in place of a tap on the result screen.
  Battle::Rule().choose = Verdict::kFastOver;
  Wait(3);
  EXPECT_EQ(Coins(), coinsBefore + 101);
  EXPECT_EQ(UserStageData_Utility::GetChooseStage(), "10002");
  EXPECT_FALSE(InGameMainSaveDataUtility::IsExist());
}

TEST_F(CampaignRulesTest, ALossPaysForTheWavesReached) {
  Drive("start main");
  const int coinsBefore = Coins();
  WinWave();
  LoseWave();
  Wait(3);
  EXPECT_TRUE(IsShown("GameOverUI"));
  EXPECT_EQ(Battle::Level().nowWave, 1);
  // One of two waves was won: 101 * 1 / 2 = 50.5, paid as 50.
  EXPECT_EQ(Coins(), coinsBefore + 50);
  EXPECT_EQ(UserStageData_Utility::GetChooseStage(), "10001");
  EXPECT_EQ(UserData_Utility::GetLevelFailPro(), 1);
}

TEST_F(CampaignRulesTest, AWaveWithThreeRefreshWeightsDrawsTheVideoRefreshAndTheSpecial) {
  // All the weight lies on the third entry, so the draw has one possible result.
  OfferAfterEachWave("[0, 0, 1]");
  Drive("start main");
  WinWave();
  EXPECT_TRUE(Battle::Board().videoFresh);
  EXPECT_TRUE(Battle::Board().flashCreatSpItem);
  EXPECT_EQ(SpecialOffers(), 1);
}

// StartAdChance is still 100 here, so the missing third weight alone must keep the special away as
// well as the video refresh.
TEST_F(CampaignRulesTest, AWaveWithFewerRefreshWeightsDrawsNeither) {
  OfferAfterEachWave("[0, 1]");
  Drive("start main");
  WinWave();
  EXPECT_FALSE(Battle::Board().videoFresh);
  EXPECT_EQ(SpecialOffers(), 0);
}

// Each income entry multiplies the result of the one before, and the fraction is dropped in
// between: 101 * 1.5 = 151.5, cut to 151, then doubled to 302. Adding the percentages would give
// 252, and rounding only at the end 303. The attack entry between them must not matter.
TEST_F(CampaignRulesTest, IncomeEntriesCompound) {
  LevelComponent level;
  level.nowLevelID = "10001";
  level.nowWave = level.maxWave = 2;
  FormationComponent board;
  board.entryList = {"Income_50", "Atk_10%", "Income_100"};
  const ItemList rewards = DrawBattleRewards(level, board, false);
  EXPECT_EQ((*std::ranges::find(rewards, "Coin", &UserItemData::type))->count, 302);
}

TEST_F(CampaignRulesTest, AnInterruptedBattleGoesOnAsItStoodWithNoStaleEntities) {
  Drive("start main");
  WinWave();
  Wall().hp = 123;
  Battle::Board().coin = 77;
  PlaceFirstOffer();
  const int placed = Battle::Board().roleList.at(1)->uuid;
  // Plants ids that mean nothing after a relaunch: two effect fields name the wall, and a cell
  // names piece 999, which the test never creates. The resumed battle must keep the wall at 123
  // hit points and reset the cell to -1.
  FormatioRoleData& stale = *Battle::Board().roleList.at(1);
  stale.PDSpeedId = stale.showAddEffectId = Battle::Board().WallID;
  Battle::Board().gridList.at(0)->roleDataUuid = 999;
  InGameMainSaveDataUtility::SaveNow();
  // Placing the offer raised this flag; lowering it leaves the save just made as the one to resume
  // from.
  InGameMainSaveDataUtility::triggerSave = false;

  RelaunchAndResume();
  Wait(1);
  EXPECT_EQ(Battle::Level().nowWave, 1);
  EXPECT_EQ(Battle::Board().coin, 77);
  EXPECT_EQ(Wall().hp, 123);
  EXPECT_EQ(FormatioUtility::GetGrid(Battle::Board(), 3, 2)->roleDataUuid, placed);
  EXPECT_EQ(Battle::Board().gridList.at(0)->roleDataUuid, -1);
  WinWave();
  EXPECT_TRUE(Battle::Rule().isWin);
}

/// The second wave brings two kinds of enemy, three of each.
class ResumedWaveTest : public CampaignRulesTest {
 protected:
  void SetUpTables() override {
    // The base has to run first, as this patch changes one of the two waves it puts in the table.
    CampaignRulesTest::SetUpTables();
    PatchRows<LevelEvoDataHandler>(R"([{"ID": "10001002", "Group": ["20001_1", "20003_1"], "CreatTimes": 3}])");
  }
};

// Leaves the first wave after two seconds, resumes and wins it. The preview must then describe the
// second wave, with 3 of each of its two kinds, which reads as "x3x3".
TEST_F(ResumedWaveTest, AWaveLeftMidwayIsFollowedByThePreviewOfTheNextOne) {
  Drive("start main");
  BeginWave();
  Wait(2);

  RelaunchAndResume();
  WinWave();
  Wait(0.5);
  const Ptr<FormationEnemyComing> preview =
      PictureBehaviour<FormationEnemyComing>(GameCore::World()->GetEntityByID(Battle::Level().bossComingEffect));
  ASSERT_TRUE(preview);
  std::string counts;
  // Hidden slots are skipped, as they stand for no enemy of the coming wave.
  for (const auto& slot : preview->unit) counts += slot->IsActive() ? slot->GetInTree<LabelView>()->Text() : "";
  EXPECT_EQ(counts, "x3x3");
}

// The part after the star is the cell: the first three entries land at x = 0, 1 and 2 and differ
// in their locks. The other two, one with fewer fields and one at 9_9, must add no piece, so the
// total stays at three gears, three offers and one more piece.
TEST_F(CampaignRulesTest, TheStagePlacesItsGearsWithTheirLocks) {
  GameKnowledgeData::useReFunGearChoose = {"60001_2_1_0_30*0_0", "60001_1_0_3_2*1_0", "60001_1_0_4_0*2_0",
                                           "60001_1_0*3_0", "60001_1_0_4_0*9_9"};
  Drive("start main");
  const auto gearAt = [](int x) { return FormatioUtility::PieceAt(Battle::Board(), Vec2(x, 0)); };
  EXPECT_TRUE(gearAt(0)->isPosLock && !gearAt(0)->isFixedEnable);
  EXPECT_EQ(gearAt(0)->needGem, 30);
  EXPECT_EQ(gearAt(1)->freezLayers, 2);
  EXPECT_TRUE(gearAt(2)->isFixedEnable);
  EXPECT_EQ(Battle::Board().roleList.size(), 1 + 3 + 3);
}

TEST_F(CampaignRulesTest, TheSameSeedGivesTheSameBattle) {
  const auto play = [this] {
    // Both runs start without a saved battle and from a fresh launch. Seeding comes after the
    // launch, so numbers drawn while starting cannot shift those of the battle.
    InGameMainSaveDataUtility::Clear();
    Relaunch();
    Random::Seed(7);
    Drive("start main");
    PlaceFirstOffer();
    BeginWave();
    std::string course;
    for (int second = 0; second < 15; ++second) {
      Wait(1);
      // Ids, positions and hit points are logged every second, so a difference in spawning,
      // movement or damage shows up even if both runs end alike.
      for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent>())
        course += fmt::format("{} {} {} {}\n", unit->id, PosOf(unit).x, PosOf(unit).z, UnitOf(unit)->hp);
    }
    return course;
  };
  const std::string first = play();
  EXPECT_EQ(play(), first);
}

}  // namespace

namespace {

using TrainingTest = RulesTest;

// Plays the same stage at training levels 1 and 30 and compares maximum hit points, which damage
// during the fight does not blur. The hero is found as a unit with an AI that is not on the
// enemy's team. Losing the wave ends the first battle before the second is started.
TEST_F(TrainingTest, WhatWasTrainedIsStrongerInTheNextBattle) {
  const auto strengthAt = [this](int level) {
    Drive(fmt::format("reach 10006\ntrain {}\nstart main\nwait 1.5\nfight 1", level));
    std::pair<float, float> heroAndWall{0, Wall().maxHp};
    WaitUntil(
        [&] {
          for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<UnitComponent, AIComponent>()) {
            if (TeamOf(entity) != TeamComponent::kEnemy) heroAndWall.first = entity->Get<UnitComponent>()->maxHp;
          }
          return heroAndWall.first > 0;
        },
        30);
    LoseWave();
    return heroAndWall;
  };
  const auto [rawHero, rawWall] = strengthAt(1);
  const auto [trainedHero, trainedWall] = strengthAt(30);
  EXPECT_GT(trainedHero, 2 * rawHero);
  EXPECT_GT(trainedWall, 2 * rawWall);
}

}  // namespace

namespace {

using DifficultyTest = RulesTest;

/// The hit points of the first enemy of the fiftieth stage of a difficulty, over the scale of that stage's enemies.
TEST_F(DifficultyTest, EachDifficultyBringsTheEnemiesOfItsOwnStage) {
  const auto firstEnemy = [this](std::string_view stage) {
    Drive(fmt::format("reach {}\ntrain 20\nstart main", stage));
    EXPECT_EQ(Battle::Level().nowLevelID, stage);
    BeginWave();
    float hp = 0;
    // Enemies arrive some time after the wave begins, so this polls until one has hit points.
    WaitUntil([&hp] {
      for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent, AIComponent>()) {
        if (TeamOf(unit) == TeamComponent::kEnemy) hp = UnitOf(unit)->maxHp;
      }
      return hp > 0;
    });
    LoseWave();
    return std::pair{hp, StageDataHandler::Instance().Get(stage)->HpScale};
  };
  const auto [normal, normalScale] = firstEnemy("10050");
  const auto [elite, eliteScale] = firstEnemy("20050");
  const auto [nightmare, nightmareScale] = firstEnemy("30050");
  // The scales have to differ, or the comparison below would also pass if all three difficulties
  // loaded the same stage. Dividing by the scale must then leave the same base hit points, within
  // 1 percent.
  EXPECT_LT(normalScale, eliteScale);
  EXPECT_LT(eliteScale, nightmareScale);
  EXPECT_NEAR(elite / eliteScale, normal / normalScale, 0.01f * normal / normalScale);
  EXPECT_NEAR(nightmare / nightmareScale, normal / normalScale, 0.01f * normal / normalScale);
}

}  // namespace
