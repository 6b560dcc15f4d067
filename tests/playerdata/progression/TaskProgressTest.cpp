/*
 * Checks how tasks count, pay and reset, from daily and weekly tasks to sign-in days, chests, the
 * monster book and difficulty sets. The fixture plants a few task rows and clears the saved
 * progress; tests then report tracking IDs or log in on chosen dates and read the task states. A
 * claim takes two calls, one for the reward and one that moves the task on. Most tests replace or
 * extend the rows with their own.
 */
#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/tasks/TaskTrackingIDData.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

namespace tasks = UserTaskData_Utility;

class TaskProgressTest : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    // D and W listen to the same tracking ID, so one report moves the daily and the weekly task
    // together.
    SetRows<TaskDataHandler>(R"([
      {"ID": "D", "Type": "Daily", "Target": [5, 10], "Diamond": [0, 8], "Ap": 20, "TaskTrackingID": "Jump"},
      {"ID": "W", "Type": "Weekly", "Target": [5], "TaskTrackingID": "Jump"},
      {"ID": "DailyChest1", "Target": [1], "Ap": 30}])");
    // Has to come after the base setup, so that counts, sign-in days and chests start from nothing
    // for these rows.
    UserDoc().taskList.clear();
    for (const char* key : {"Day7UnlockDay", "DailyChestGet", "WeeklyChestGet"}) ClearUserKVData(key);
  }

  // Days are counted from a fixed date and may be negative. Noon keeps the clock well away from
  // midnight, and LoginSetData then carries out the change of day.
  static void LogInOnDay(int day) {
    SetNow(At("2027-01-06 12:00:00") + day * kSecondsPerDay);
    tasks::LoginSetData();
  }

  static void Claim(std::string_view id) {
    // The reward is read for the target that is current now, so it has to be paid before the index
    // moves on to the next target.
    UserItemData_Utility::AddUserItemData(tasks::GetTaskRewerdByTaskID(id));
    tasks::AddTaskGetIndex(id, 1);
  }

  static Texts ClaimableSignInDays() {
    Texts ids;
    for (const auto& day : tasks::GetCurrentWeekSignInTasks()) {
      if (tasks::GetTaskState(day->ID) == TaskState::kClaimable) ids.push_back(day->ID);
    }
    return ids;
  }
};

TEST_F(TaskProgressTest, ARowShowsNoMoreThanItsTarget) {
  // The count is held between 0 and the target: 48 of 1 shows 1, and -2 of 5 shows 0. A target of
  // 0 shows 0 whatever was counted.
  const std::array<int, 3> cases[] = {{48, 1, 1}, {11, 1, 1}, {3, 5, 3}, {0, 5, 0}, {5, 5, 5}, {-2, 5, 0}, {4, 0, 0}};
  for (const auto& [counted, target, shown] : cases) {
    tasks::GetUserTaskData("D")->count = counted;
    EXPECT_EQ(tasks::GetShownTaskCount("D", target), shown) << counted << "/" << target;
  }
}

TEST_F(TaskProgressTest, TargetsAreClaimedInTurnAndTheirPointsOpenChests) {
  tasks::AddTaskTrackingID("Jump", 4);
  EXPECT_FALSE(tasks::RedPointTask("Daily"));
  // The total is now 12, past both targets, but they are still claimed one after the other. The
  // first pays no gems and the second pays 8.
  tasks::AddTaskTrackingID("Jump", 8);
  for (int target = 0; target < 2; ++target) {
    EXPECT_EQ(tasks::GetTaskState("D"), TaskState::kClaimable);
    Claim("D");
  }
  EXPECT_EQ(tasks::GetTaskState("D"), TaskState::kClaimed);
  EXPECT_EQ(Owned("Gem"), 8);
  EXPECT_EQ(tasks::IsMaxTaskChestAp("Daily", 5), 15);
  // The task has nothing left to claim, so the dot now comes from the chest that its points have
  // opened. Recording that chest as taken puts it out.
  EXPECT_TRUE(tasks::RedPointTask("Daily"));
  tasks::SetApChestGetData("Daily", 1);
  EXPECT_FALSE(tasks::RedPointTask("Daily"));
}

TEST_F(TaskProgressTest, DaysEndAtMidnightAndWeeksOnTheSeventhDate) {
  LogInOnDay(0);
  tasks::AddTaskTrackingID("Jump", 5);
  Claim("D");
  UserDailyBuffData_Utility::SetRedPosClick("vipBtn");
  // A second login on the same date must not reset anything, so the points are still there.
  LogInOnDay(0);
  EXPECT_EQ(Owned("DailyAp"), 20);
  // Six dates later the daily points, the claim index and the dot click are reset. The weekly task
  // keeps its count because this is the seventh date from day 0, and it starts again on the
  // eighth.
  LogInOnDay(6);
  EXPECT_EQ(Owned("DailyAp"), 0);
  EXPECT_EQ(tasks::GetUserTaskData("D")->getIndex, 0);
  EXPECT_FALSE(UserDailyBuffData_Utility::GetRedPosClick("vipBtn"));
  EXPECT_EQ(tasks::GetTaskState("W"), TaskState::kClaimable);
  LogInOnDay(7);
  EXPECT_EQ(tasks::GetTaskState("W"), TaskState::kInProgress);
}

// The first date of a task week counts for its logins, and a second launch on a date counts nothing.
TEST_F(TaskProgressTest, FiveLaunchesOnFiveDatesOfATaskWeekFinishItsLogins) {
  PatchRows<TaskDataHandler>(R"([{"ID": "L", "Type": "Weekly", "Target": [5], "TaskTrackingID": "LoginByDay"}])");
  const int64_t monday = At("2026-12-28 09:00:00");
  for (int day = 0; day < 5; ++day) {
    // The two launches fall at 9:00 and 19:00, on the same date.
    for (const int64_t hour : {0, 10}) {
      LoadAt(monday + day * kSecondsPerDay + hour * 3600);
      EXPECT_EQ(tasks::GetUserTaskData("L")->count, day + 1) << "day " << day << ", hour " << hour;
    }
  }
  EXPECT_EQ(tasks::GetTaskState("L"), TaskState::kClaimable);
}

TEST_F(TaskProgressTest, SignInOpensOneDayADateAndRepeatsItsLastWeek) {
  // Makes fourteen rows: SignIn1 to SignIn7 for the first week, and the same with _1 for the weeks
  // after it.
  SetRows<TaskDataHandler>(Numbered(7, R"({"ID": "SignIn#", "Type": "SignIn", "Target": [1]},
    {"ID": "SignIn#_1", "Type": "SignIn", "Target": [1]})"));
  LogInOnDay(-3);  // Left unclaimed for three dates.
  // Twenty-three dates cover three weeks and two days, enough to see the second set of rows come
  // round more than once.
  for (int day = 0; day < 23; ++day) {
    LogInOnDay(day);
    const std::string id = tasks::GetSignInTaskId(day % 7 + 1, day < 7 ? 0 : 1);
    ASSERT_EQ(ClaimableSignInDays(), Texts{id});
    tasks::AddSignDayCount();
    tasks::Set7DayGetTime();
    Claim(id);
    // Logging in again on the same date must not open the next day.
    LogInOnDay(day);
    ASSERT_EQ(ClaimableSignInDays(), Texts{});
  }
  // Dates are counted whether or not they were claimed: 3 before day 0 and 23 from it make 26.
  EXPECT_EQ(tasks::Get7DayHasDayTime(), 26);
}

TEST_F(TaskProgressTest, SignInChestsComeInFivesAndEndOnTheLastFive) {
  SetRows<TaskDataHandler>(Numbered(12, R"({"ID": "SignInChest#", "Target": [#], "Ap": #})"));
  // Claimed chests choose the group: 4 still shows 1 to 5, and 5 moves on to 6 to 10. After 10
  // only two chests would be left, so the last five of the twelve, 8 to 12, are shown instead, and
  // the same holds for a count beyond the table.
  for (const auto& [claimed, first] :
       {std::pair(4, "SignInChest1"), {5, "SignInChest6"}, {10, "SignInChest8"}, {15, "SignInChest8"}}) {
    tasks::Set7DayChestGet(claimed);
    ASSERT_EQ(tasks::GetDay7ChestTask().size(), 5u);
    EXPECT_EQ(tasks::GetDay7ChestTask().front(), first);
  }
}

TEST_F(TaskProgressTest, TheMonsterBookPaysEachRewardOnce) {
  SetRows<MonsterBookDataHandler>(R"([{"ID": "A", "HeroId": ["rat"]}, {"ID": "B", "HeroId": ["bat", "rat"]}])");
  SetRows<TaskDataHandler>(R"([{"ID": "MonsterBookUnlockA", "Target": [1], "ChestReward": ["MonsterBookAp_10"]},
    {"ID": "MonsterBookUnlockB", "Target": [1]}, {"ID": "MonsterBookKillA_3", "Target": [5]},
    {"ID": "MonsterBookChest1", "Target": [1], "Ap": 10, "ChestReward": ["Gem_9"]}])");
  EXPECT_FALSE(RedDotData_Utility::ArchiveRedPoint());
  // One known hero is enough to unlock an entry, so "rat" opens B although "bat" has not been met.
  tasks::UnlockMonsterBookByHeroID("rat");
  tasks::AddMonsterBookKillCount("rat", 5, 99);
  EXPECT_TRUE(tasks::IsMonsterBookUnlocked("B"));
  EXPECT_EQ(tasks::GetUserTaskData("MonsterBookKillA_3")->count, 5);
  // The second round finds both rewards taken and must pay nothing. Within a round the task goes
  // first, because its 10 points are what opens the chest.
  for (int attempt = 0; attempt < 2; ++attempt) {
    tasks::ClaimMonsterBookTaskReward("MonsterBookUnlockA");
    tasks::ClaimMonsterBookChestReward(tasks::GetCurrentMonsterBookChestTask());
  }
  EXPECT_EQ(Owned("MonsterBookAp"), 10);
  EXPECT_EQ(Owned("Gem"), 9);
  // The kill reward of A has been reached but not claimed, so the entry is not finished.
  EXPECT_FALSE(tasks::IsMonsterBookAllTaskRewardGet("A"));
}

TEST_F(TaskProgressTest, AFinishedCampaignCompletesWhatCannotBePlayedAnyMore) {
  SetRows<TaskTrackingIDDataHandler>(R"([{"ID": "Win", "CompleteCondition": "NormOver"}, {"ID": "Any"}])");
  SetRows<TaskDataHandler>(
      Numbered(3, R"({"ID": "L#", "Type": "DailyLevel", "Target": [2], "TaskTrackingID": "Any"})"));
  PatchRows<TaskDataHandler>(R"([{"ID": "A", "Target": [3, 50], "TaskTrackingID": "Win"}])");
  // The check runs before each win and changes nothing until three stages have been won. Then A
  // jumps to its last target, 50, and L1 to 2. L2 stays at 0 because only the difficulty task
  // whose turn it is gets completed.
  for (int wins = 0; wins <= 3; ++wins) {
    tasks::TaskTrackingCheckOver();
    EXPECT_TRUE(UserStageData_Utility::GetDifficultyTaskRedShow());
    EXPECT_EQ(tasks::GetUserTaskData("A")->count, wins == 3 ? 50 : 0);
    EXPECT_EQ(tasks::GetUserTaskData("L1")->count, wins == 3 ? 2 : 0);
    UserStageData_Utility::UnlockAndSetNextStage();
  }
  EXPECT_EQ(tasks::GetUserTaskData("L2")->count, 0);
}

TEST_F(TaskProgressTest, DifficultyChestsComeInSetsThatTakeTurnsOnceEachIsEmptied) {
  SetRows<TaskDataHandler>(Numbered(3, R"({"ID": "DailyLevelChest1_#", "Target": [1], "Ap": 10})"));
  // The handler is asked anew on each call, since the offered set depends on saved state that the
  // steps below change.
  const auto offered = [] { return TaskDataHandler::Instance().GetChestForType("DailyLevel").at(0)->ID; };
  EXPECT_EQ(offered(), "DailyLevelChest1_1");
  UserStageData_Utility::SetAddDifficultyTaskGetNumber();
  EXPECT_EQ(offered(), "DailyLevelChest1_1") << "its chest is still to be claimed";

  tasks::SetApChestGetData("DailyLevel", 1);
  UserStageData_Utility::SetAddDifficultyTaskGetNumber();
  EXPECT_EQ(offered(), "DailyLevelChest1_2");
  EditUserKVData("DifficultyTaskGetNumber")->v = 5;
  // The number wraps around the three sets: 5 % 3 is 2, which is the third set counted from 0.
  EXPECT_EQ(offered(), "DailyLevelChest1_3");
}

TEST_F(TaskProgressTest, OnlyTheLastPaymentsInBattleAreRemembered) {
  SetRules(R"([{"Setting": "BattleAdtoGem", "F6": "3"}])");
  // F6 limits the memory to three payments, so the first 0 has dropped out and 0, 1 and 2 remain.
  for (const int mode : {0, 0, 1, 2}) tasks::SetInGameGemOrVideoStatis(mode);
  EXPECT_EQ(tasks::GetInGameGemOrVideoStatis(true), 1);
  EXPECT_EQ(tasks::GetInGameGemOrVideoStatis(false), 1);
}

}  // namespace
