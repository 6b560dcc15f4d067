/*
 * Claims daily tasks, point chests, achievements and sign-in rewards against a small task table
 * and compares the answers as short texts. Tests set up progress through counters or HoldPoints,
 * send the request with Note as its callback and then read the collected answers. Chests and
 * achievements do not pay again when the request is repeated, but daily tasks and sign-in rely on
 * the caller to advance the task index after a claim.
 */
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/requests/GameRequests.h"
#include "services/requests/TaskRequests.h"
#include "tests/services/ServicesTest.h"

namespace {

class ClaimRulesTest : public GameTest {
 protected:
  void SetUpTables() override {
    // F1 is the number of coins paid for each daily point above the top chest. F2 differs, so
    // reading the wrong field would change the amounts.
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "DailyWeeklyAward", "F1": 5, "F2": 7}])");
    // Daily1 and Daily2 share a counter, so one step completes both and claiming either pays for
    // both. The chests need 20, 40, 60 and 100 points.
    SetRows<TaskDataHandler>(R"([
      {"ID": "Daily1", "Type": "Daily", "Target": [1], "Ap": 10, "TaskTrackingID": "Hop"},
      {"ID": "Daily2", "Type": "Daily", "Target": [1], "Ap": 10, "TaskTrackingID": "Hop"},
      {"ID": "Daily3", "Type": "Daily", "Target": [1], "Ap": 10, "TaskTrackingID": "PlayChapterNightmare"},
      {"ID": "DailyChest1", "Target": [1], "Ap": 20, "ChestReward": ["Gem_1"]},
      {"ID": "DailyChest2", "Target": [2], "Ap": 40, "ChestReward": ["Gem_2"]},
      {"ID": "DailyChest3", "Target": [3], "Ap": 60, "ChestReward": ["Coin_3"]},
      {"ID": "DailyChest4", "Target": [4], "Ap": 100, "ChestReward": ["Gem_4"]},
      {"ID": "Feat", "Type": "Achievement", "Target": [1, 2, 9], "Diamond": [10, 20, 30], "TaskTrackingID": "Hop"},
      {"ID": "SignIn1", "Type": "SignIn", "Target": [1], "ChestReward": ["Gem_11"]},
      {"ID": "SignIn2", "Type": "SignIn", "Target": [1], "ChestReward": ["Gem_12"]}])");
  }

  static void HoldPoints(int count) {
    // The old stack goes first, so the count is set and not added to.
    UserItemData_Utility::RemoveUserItem("DailyAp");
    UserDoc().itemList.push_back(UserItemData_Utility::CreateItem("DailyAp", "DailyAp", count));
  }

  /// Notes an answer as "Gem_1 Coin_3", or as "failed".
  auto Note() {
    // Generic because each request has its own reply type. A success without rewards is noted as
    // an empty text, which stays distinct from "failed".
    return [this](const auto& reply) {
      std::vector<std::string> keys;
      for (const ItemPtr& item : reply.reward) keys.push_back(item->type + "_" + ToText(item->count));
      answers.push_back(reply.code == NetCode::Failed ? "failed" : Join(keys, " "));
    };
  }

  std::vector<std::string> answers;
};

TEST_F(ClaimRulesTest, ChestsWithinReachPayOnce) {
  // Chest 1 counts as already taken, so 60 points pay chests 2 and 3 and leave the one that needs
  // 100. The second call succeeds with nothing to give.
  UserTaskData_Utility::SetApChestGetData("Daily", 1);
  HoldPoints(60);
  Game_DailyTaskChest::Call(Note());
  Game_DailyTaskChest::Call(Note());
  EXPECT_THAT(answers, testing::ElementsAre("Gem_2 Coin_3", ""));
}

TEST_F(ClaimRulesTest, DailyPointsBeyondTheTopChestBecomeCoins) {
  UserTaskData_Utility::AddTaskTrackingID("Hop", 1);
  Game_GetDailyTask::Call("Daily3", Note());
  // Each claim is worth 20 points and the top chest needs 100. From 80 all of them fit; from 84
  // four are left over and become 4 * 5 = 20 coins; from 90 ten become 50 coins; from 150 both
  // tasks pay coins only. The callback never advances the tasks, so the same claim can be
  // repeated.
  for (const int held : {80, 84, 90, 150}) {
    HoldPoints(held);
    Game_GetDailyTask::Call("Daily2", Note());
  }
  EXPECT_THAT(answers, testing::ElementsAre("failed", "DailyAp_10 DailyAp_10", "DailyAp_6 DailyAp_10 Coin_20",
                                            "Coin_50 DailyAp_10", "Coin_50 Coin_50"));
}

TEST_F(ClaimRulesTest, ATaskPaysOnceItsCallerHasAdvancedIt) {
  // Starting a stage of degree 2 completes Daily3 through its counter. The joined ids show that
  // only the progress of that degree moved to 30001, while the normal one stayed at 10001.
  Game_StartGame::Call("30001", 2, nullptr);
  EXPECT_EQ(UserDoc().levelProgress3.nowLevelID + UserDoc().levelProgress.nowLevelID, "3000110001");

  Game_GetDailyTask::Call("Daily3", [](const TaskClaim_ResponeData& reply) {
    EXPECT_THAT(reply.taskIDs, testing::ElementsAre("Daily3"));
    // This step marks the task as claimed; without it the next call would pay again.
    UserTaskData_Utility::AddTaskGetIndex("Daily3", 1);
  });
  Game_GetDailyTask::Call("Daily3", Note());
  EXPECT_THAT(answers, testing::ElementsAre("failed"));
}

TEST_F(ClaimRulesTest, AnAchievementPaysEveryStepReachedOnce) {
  // A count of 2 reaches the steps at 1 and 2 but not the one at 9, so two rewards arrive as
  // separate items.
  UserTaskData_Utility::AddTaskTrackingID("Hop", 2);
  Game_GetAchievementsTask::Call("Feat", Note());
  Game_GetAchievementsTask::Call("Feat", Note());
  EXPECT_THAT(answers, testing::ElementsAre("Gem_10 Gem_20", "failed"));
}

TEST_F(ClaimRulesTest, ADayIsSignedOnce) {
  UserTaskData_Utility::GetUserTaskData("SignIn1")->count = 1;
  Game_SignIn::Call(Note());
  // Advancing the index is what closes the first day, and the second request then fails.
  UserTaskData_Utility::AddTaskGetIndex("SignIn1", 1);
  Game_SignIn::Call(Note());
  EXPECT_THAT(answers, testing::ElementsAre("Gem_11", "failed"));
  EXPECT_EQ(UserTaskData_Utility::GetSignDayCount(), 1);
}

}  // namespace
