/*
 * These tests give a player a stock of items, send the tend command from the lobby and compare the
 * saved data before and after. The first checks that finished tasks are claimed and resources
 * turned into growth until no upgrade is left to buy, the second that the strongest heroes are
 * seated. GiveEverything sets up the rich player, and ClaimableTasks gives the tasks still waiting
 * for a claim.
 */
#include <map>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Text.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"

namespace {

using UserItemData_Utility::GetItem;
using UserItemData_Utility::GetItemCount;
using UserTaskData_Utility::GetUserTaskData;

class TendTest : public GameTest {
 protected:
  TendTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  /// A player at stage 30 who has been given far more than one visit to the lobby can spend.
  void GiveEverything() {
    Drive(
        "reach 10030\n"
        "grant Hero_10001_30\ngrant Hero_10003_30\ngrant King_11002_5\ngrant FunGear_60001_40\n"
        "grant KingSplinter_1_500\ngrant KingSplinter_2_500\ngrant Kingfragment_11002_200\n"
        "grant HeroSplinter_1_2000\ngrant HeroSplinter_2_2000\ngrant Coin_500000\n"
        "grant WallStone_3000\ngrant CastleStone_300\ngrant GearCoupon_5\ngrant KingCoupon_2\n"
        "progress PlayChapter 30\nprogress CompleteCommon 1");
    // Equips the granted gear in the first slot by editing the save directly; its level is checked
    // after the visit.
    EditUserDoc().funGear.battleFunGears.at(0) = "60001";
  }

  // Walks four task boards and returns the IDs whose state is claimable right now, so a call
  // before and one after a visit can differ.
  static std::vector<std::string> ClaimableTasks() {
    std::vector<std::string> claimable;
    for (const char* board : {TaskType::SignIn, TaskType::Daily, TaskType::Weekly, TaskType::Achievement}) {
      for (const Ptr<const TaskData> task : TaskDataHandler::Instance().GetTaskByType(board)) {
        if (UserTaskData_Utility::GetTaskState(task->ID) == TaskState::kClaimable) claimable.push_back(task->ID);
      }
    }
    return claimable;
  }
};

TEST_F(TendTest, ClaimsWhatIsFinishedAndSpendsWhatThePlayerHasOnGrowth) {
  GiveEverything();
  ASSERT_FALSE(ClaimableTasks().empty());
  // Taken before the visit, because the gem check below is relative to it.
  const int gems = GetItemCount(UserItemType::Gem);
  Drive("lobby\ntend");

  // The first tasks' rewards are claimed on the board; what the upgrades themselves finish waits for the next visit.
  EXPECT_EQ(UserTaskData_Utility::GetTaskState("SignIn1"), TaskState::kClaimed);
  EXPECT_EQ(UserTaskData_Utility::GetTaskState("WeeklyTaskPlayChapter"), TaskState::kClaimed);
  EXPECT_EQ(UserTaskData_Utility::GetTaskState("DailyLevelTask1"), TaskState::kClaimed);
  EXPECT_EQ(UserTaskData_Utility::GetChestGetIndex(TaskType::DailyLevel), 1) << "its points open the first chest";
  // The allowance is three draws at the price in F2. Gems may also come in from rewards, hence a
  // lower bound and not an exact count.
  EXPECT_GE(GetItemCount(UserItemType::Gem), gems - 3 * ToInt(GameRule("LotteryPrice").F2))
      << "gems pay for the single hero draws, and nothing else";
  EXPECT_EQ(GetItemCount(UserItemType::GearCoupon), 0);
  EXPECT_EQ(GetItemCount(UserItemType::KingCoupon), 0);

  using namespace UserHeroData_Utility;
  // No unlocked hero may still be able to level up, which shows that the visit went on until the
  // upgrades ran out.
  for (const std::string& unit : GetUnlockHeroList()) EXPECT_FALSE(IsCanLevelUp(unit)) << unit;
  for (const std::string& unit : UserKingData_Utility::GetUnlockKingList()) {
    EXPECT_FALSE(IsCanLevelUp(unit) || IsCanStarUp(unit)) << unit;
  }
  EXPECT_GT(GetHeroRare("10001"), 1);
  EXPECT_GT(GetHeroRare("11002"), 1);
  EXPECT_FALSE(IsShowCastleUpHpBtnRedPoin());
  EXPECT_FALSE(IsShowCastleLvUpBtnRedPoin());
  EXPECT_GT(UserDoc().castle.level, 1);
  EXPECT_GT(GetItem("60001")->level, 1);
  // The 40 granted copies must have shrunk, since levelling the gear uses them up.
  EXPECT_LT(GetItem("60001")->count, 40);

  // An achievement goes on a step when claimed, and the next visit's upgrades may finish that step too.
  std::map<std::string, int> claimsBefore;
  // A claimed achievement may be claimable again at its next step, so the state alone cannot prove
  // a claim. The claim index is noted for each task and must have risen after the second visit.
  for (const std::string& task : ClaimableTasks()) claimsBefore[task] = GetUserTaskData(task)->getIndex;
  ASSERT_FALSE(claimsBefore.empty());
  Drive("tend");
  for (const auto& [task, claims] : claimsBefore) EXPECT_GT(GetUserTaskData(task)->getIndex, claims) << task;
}

TEST_F(TendTest, SeatsTheStrongestHeroesInPlaceOfWeakerOnes) {
  Drive(
      "reach 10030\ngrant Hero_10002_20\ngrant Hero_10003_1\ngrant Hero_10007_1\ngrant Hero_10001_1\n"
      "grant Hero_10012_30");
  using namespace UserHeroData_Utility;
  std::vector<std::string> seats = GetGroupList(false, false);
  ASSERT_EQ(seats.size(), 5U);
  // Keeps the hero in the first seat and fills the other four with one strong hero, 10002, and
  // three weak ones. Hero 10012 is left idle, so it has a weaker seat to take.
  SaveNewGroup({seats[0], "10002", "10003", "10007", "10001"});
  Drive("lobby\ntend");

  const std::vector<std::string> seated = GetGroupList(false, false);
  EXPECT_EQ(seated[1], "10002") << "a strong hero keeps its seat";
  EXPECT_TRUE(IsHeroInGroup("10012")) << "the strongest idle hero takes the seat of a weaker one";
  EXPECT_EQ(GetGroupList(true, true).size(), 4U);
}

}  // namespace
