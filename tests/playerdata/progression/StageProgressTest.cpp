/*
 * Checks what battles leave behind: opened stages, rewards, chests, ranking times and patrol
 * earnings. Win replays the steps after a victory, and the other tests call the stage and patrol
 * utilities directly. Durations are set by moving a stored start time back from Now, so no test
 * has to wait. Progress is saved state, and later steps in a test depend on earlier ones.
 */
#include <fmt/format.h>

#include "config/tables/stages/StageRewardData.h"
#include "config/tables/tasks/TaskData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "playerdata/features/UserData_Utility.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

namespace stages = UserStageData_Utility;

class StageProgressTest : public GrowthTest {
 protected:
  // Runs the steps of a victory in order. The first-pass rewards have to be asked for before the
  // next stage opens, because a stage that has been passed already pays none.
  static void Win(std::string_view stageId) {
    stages::SetChooseStage(stageId);
    UserItemData_Utility::AddUserItemData(stages::GetFirstPassRewards(stageId));
    UserTaskData_Utility::AddTaskTrackingID("PassChapter", 1);
    stages::UnlockAndSetNextStage();
    stages::TryWillShowNewMapUI();
  }
};

TEST_F(StageProgressTest, AWinOpensTheNextStageAndPaysAndCountsOnce) {
  SetRows<TaskDataHandler>(R"([{"ID": "Pass", "Target": [1, 2], "TaskTrackingID": "PassChapter"}])");
  stages::SaveWave("10001", 8);
  EXPECT_FALSE(UserData_Utility::IsUnUnlock("EliteDegree"));
  Win("10001");
  EXPECT_EQ(stages::GetChooseStage(), "10002");
  EXPECT_EQ(stages::GetLevelProgress().nowWave, 0);
  EXPECT_TRUE(UserData_Utility::IsUnUnlock("EliteDegree") && stages::GetlevelDegree2UnlockAnimPending());
  EXPECT_EQ(UserTaskData_Utility::GetTaskState("Pass"), TaskState::kClaimable);
  // Claiming the first target leaves the second, 2, still to be reached. The replay below sends
  // the tracking ID again, but the count stays at 1, so the task is in progress and not claimable.
  UserTaskData_Utility::AddTaskGetIndex("Pass", 1);
  // The pending flag is used up here so that the replay can show that it does not raise it again.
  stages::ConsumelevelDegree2UnlockAnimPending();
  // This progress belongs to the next stage and must survive a replay of the previous one.
  stages::SaveWave("10002", 3);

  Win("10001");
  EXPECT_EQ(Owned("Gem"), 50);
  EXPECT_TRUE(stages::GetLevelIsSweep("10001"));
  EXPECT_EQ(stages::GetLevelProgress().nowWave, 3);
  EXPECT_FALSE(stages::GetlevelDegree2UnlockAnimPending());
  EXPECT_EQ(UserTaskData_Utility::GetTaskState("Pass"), TaskState::kInProgress);

  Win("10002");
  EXPECT_EQ(GameKnowledgeData::UnlockNewMapID, "10003");
  Win("10003");
  Win("10004");
  EXPECT_TRUE(stages::IsMainLevelPass());
  // There is no stage after the last one, so the choice stays where it is.
  EXPECT_EQ(stages::GetChooseStage(), "10004");
}

TEST_F(StageProgressTest, EliteNeverGetsAheadOfNormal) {
  Win("10001");
  stages::SetChooseDegree(Difficulty::kElite);
  EXPECT_TRUE(stages::GetDegree().ok);
  Win("20001");
  EXPECT_EQ(Owned("Gem"), 100);
  // Normal play has only opened 10002, so elite progress beyond 20002 waits for 10003. Two wins in
  // 20002 therefore open nothing more.
  EXPECT_EQ(stages::GetDegree().stageId, "10003");
  for (int attempt = 0; attempt < 2; ++attempt) Win("20002");
  EXPECT_EQ(stages::GetLevelProgress().unLockLevels, (Texts{"20001", "20002"}));
  EXPECT_EQ(Owned("Gem"), 100) << "the first-win reward waits for the win that opens the next stage";
}

TEST_F(StageProgressTest, ChestsOpenByWaveAndThePaddingRowsNeverLightTheDot) {
  SetRows<StageRewardDataHandler>(Numbered(5, R"({"ID": "10001_#", "PassReward": ["WallStone_1"]})"));
  EXPECT_FALSE(stages::GetBoxRed(0, 3));
  // Wave 1 is enough for the first chest, which lights the dot, but not for the second.
  stages::SaveWave("10001", 1);
  EXPECT_TRUE(stages::GetBoxRed(0, 3));
  EXPECT_FALSE(stages::IsCoverRewardOK("10001_2"));
  stages::QuickPass();
  EXPECT_EQ(Owned("WallStone"), 2);
  // Five rows carry a reward and two have been paid, yet the dot is out: the rows beyond the real
  // chests must not light it.
  EXPECT_FALSE(stages::GetBoxRed(0, 3));
}

TEST_F(StageProgressTest, ADefeatPaysOnlyBeyondTheRulesShareOfWaves) {
  SetRules(R"([{"Setting": "FailedReward", "F1": 0.5, "F2": 10}])");
  // Wave 5 of 10 is exactly the share of 0.5, and a defeat has to get beyond it before anything is
  // paid.
  EXPECT_TRUE(stages::GetFailedRewards("10001", 5, 10).empty());
  EXPECT_EQ(stages::GetFailedRewards("10001", 8, 10).at(0)->count, 7);
}

TEST_F(StageProgressTest, AReplayNeverLowersTheRanking) {
  // Among times for one stage the shortest stays, so 70 does not replace 60. A lower stage does
  // not count however fast it was, and the result for elite leaves the ordinary ranking untouched.
  for (const auto& [stage, seconds] : {std::pair("20003", 90), {"20003", 60}, {"20003", 70}, {"20001", 10}}) {
    GameKnowledgeData::battleStatTime = Now() - seconds;
    stages::SaveLevelDatas(Difficulty::kElite, stage);
  }
  EXPECT_EQ(stages::GetLevelDatas().eliteData.maxLevel, 20003);
  EXPECT_EQ(stages::GetLevelDatas().eliteData.timeDate, 60);
  EXPECT_EQ(stages::GetLevelDatas().ordinaryData.maxLevel, 0);
}

TEST_F(StageProgressTest, NoRankingTimeIsNegative) {
  FakeData damaged = stages::GetLevelDatas();
  damaged.eliteData = {20003, INT64_MIN + 395};  // Written before a bad time played was caught.
  // The damaged time is smaller than any real one and would win every comparison for the shortest,
  // so saving has to replace it.
  WriteSubDocument("PlayerLevelDatas", damaged);
  GameKnowledgeData::battleStatTime = Now() - 80;
  stages::SaveLevelDatas(Difficulty::kElite, "20003");
  EXPECT_EQ(stages::GetLevelDatas().eliteData.timeDate, 80);

  GameKnowledgeData::battleStatTime = Now() + 30;  // The clock was set back during the battle.
  stages::SaveLevelDatas(Difficulty::kNightmare, "30001");
  EXPECT_EQ(stages::GetLevelDatas().nightmareData.timeDate, 0);
}

TEST_F(StageProgressTest, ThePatrolEarnsByTheMinuteUpToItsCap) {
  SetRules(R"([{"Setting": "AFKRewards", "F1": 10, "F2": 60, "F3": 0.5, "F4": 1, "F8": "150"},
    {"Setting": "AFKRewardsItem", "F1": 60, "F2": 2, "F3": 120, "F4": 2, "F5": "HeroSplinter", "F6": "10001,10009",
     "F7": "1", "F8": "10001,10009", "F9": "1"}])");
  // Has to follow SetRules, so that the patrol works with the rules planted above.
  UserPratolData_Utility::PatrolParameter();
  // A minute earns 5 coins and 1 experience, and nothing is paid before the tenth minute. Time
  // stops counting at 150 minutes, which gives 750 coins. Splinters come from two timers: 150 / 60
  // gives 2 and 150 / 120 gives 1, so 3 in all. A start in the future earns nothing.
  const std::pair<int, Texts> cases[] = {{-5, {}},
                                         {9, {}},
                                         {10, {"Coin_50", "Exp_10"}},
                                         {60, {"Coin_300", "Exp_60", "HeroSplinter_2_1"}},
                                         {9999, {"Coin_750", "Exp_150", "HeroSplinter_2_3"}}};
  for (const auto& [minutes, keys] : cases) {
    UserDoc().pratolData.startMsTs = Now() - minutes * 60;
    EXPECT_EQ(UserPratolData_Utility::PatrolCanGetRw(), keys);
    EXPECT_EQ(UserPratolData_Utility::ShowPatrolMaxRw(), minutes >= 150);
  }
}

TEST_F(StageProgressTest, ThePatrolSumsAnItemWithoutARarityIntoOneKey) {
  SetRules(R"([{"Setting": "AFKRewards", "F1": 10, "F2": 60, "F3": 0, "F4": 0, "F8": "600"},
    {"Setting": "AFKRewardsItem", "F1": 60, "F2": 2, "F3": 180, "F4": 3, "F5": "HeroSplinter,WallStone",
     "F6": "10001,10009", "F7": "1,1", "F8": "10001,10009", "F9": "1,1"}])");
  UserPratolData_Utility::PatrolParameter();
  UserDoc().pratolData.startMsTs = Now() - 180 * 60;
  // In 180 minutes the first timer pays 3 times at rarity 2 and the second once at rarity 3.
  // Splinters carry the rarity in their key and stay apart, while WallStone has none, so 3 + 1
  // become a single item of 4.
  const ItemList granted = UserItemData_Utility::GetItemsByKeyList(UserPratolData_Utility::PatrolCanGetRw(), false);
  std::vector<std::string> shown;
  for (const ItemPtr& item : granted) shown.push_back(fmt::format("{} {} {}", item->uuid, item->rare, item->count));
  EXPECT_EQ(shown, (std::vector<std::string>{"HeroSplinter_2 2 3", "WallStone 0 4", "HeroSplinter_3 3 1"}));
}

}  // namespace
