/*
 * Runs the weekly cycle events and the two holiday events against a small rule table and a clock
 * that the tests move. GoTo sets the time and then runs the lobby's opening checks, which start
 * turns, end them and park rewards that were not collected. Tests act inside a turn, jump to a
 * later one and compare what the snapshots, claims and item counts give. Since turns are settled
 * by those checks, moving the clock without GoTo would leave the events in their old state.
 */
#include <map>

#include "config/tables/shop/ShopData.h"
#include "config/tables/tasks/TaskData.h"
#include "engine/core/List.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/requests/rules/ChestRules.h"
#include "services/requests/rules/TaskRules.h"
#include "tests/support/PlayerTest.h"
#include "ui/screens/shop/packs/RecyclePopUI.h"

namespace events_test {

using namespace CycleActivityType;
using namespace TimeActivityType;
using namespace UserActivity_Utility;
using namespace UserCycleActivityData_Utility;
using namespace UserTimeActivityData_Utility;

/// Every cycle event opens each Monday from 2027-01-04, for one to four days.
class EventsTest : public PlayerTest {
 protected:
  // For the cycle events F2 is the open time in hours, 24 to 96, which gives the one to four days.
  // For the holidays F5 and F6 bound the days of play, and F7 is the last day on which the screen
  // may still be opened. ExplorationRule gives 20 pickaxes, one more per 30 minutes, and 3 items
  // for each one left over.
  void SetUpTables() override {
    SetRules(R"([
      {"Setting": "Holiday1OpenRule", "F1": 0, "F5": "2027|2|1", "F6": "2027|2|14", "F7": "2027|2|16"},
      {"Setting": "Holiday2OpenRule", "F1": 0, "F5": "2027|7|1", "F6": "2027|7|20", "F7": "2027|7|21"},
      {"Setting": "LimitTimeGiftPack", "F1": 0, "F2": 24, "F3": 6, "F5": "2027|1|4", "F6": "3_500,1_0,2_100"},
      {"Setting": "ThemeChallenge", "F1": 0, "F2": 48, "F3": 5, "F5": "2027|1|4"},
      {"Setting": "LimitTimeSprint", "F1": 0, "F2": 72, "F3": 4, "F4": 2, "F5": "2027|1|4", "F6": "30_30,60_60,90_90,110_110"},
      {"Setting": "LimitTimeSprintRankReward", "F5": "Gem_1000", "F6": "Gem_200", "F7": "Gem_30"},
      {"Setting": "ExplorationOpen", "F1": 0, "F2": 96, "F3": 3, "F5": "2027|1|4"},
      {"Setting": "ExplorationRule", "F1": 2, "F2": 20, "F3": 30, "F4": 3, "F5": "Gem_80|1,Coin_5_2", "F6": "", "F7": "Gem"}])");
  }

  /// Moves the clock, and does what the lobby does then.
  static void GoTo(int64_t time) {
    // The clock has to move first, because the two checks take no time of their own and would
    // otherwise judge the old moment.
    SetNow(time);
    ActivityOpen();
    TimeActivityOpenState();
  }
  // Weeks count from 1: Monday(1) is 4 January and Monday(2) is 11 January, both at 10:00.
  static int64_t Monday(int week) { return At("2027-01-04 10:00:00") + (week - 1) * kSecondsPerWeek; }

  static void Complete(Ptr<const TaskData> task) {
    // Progress is reported under the tracking ID and not the task's own ID, with the first target
    // as the amount, which is enough to finish the task in one go.
    UserTaskData_Utility::AddTaskTrackingID(task->TaskTrackingID, task->Target.front());
  }
  // The sprint has to start before the clock moves and be completed after, since the minutes
  // between decide the rank: 5 gives rank 1, 45 rank 2, 75 rank 3 and 100 rank 4. The assertion
  // leaves just this helper on failure, not the calling test.
  static void FinishSprintAfter(int minutes) {
    ASSERT_TRUE(StartLimitTimeSprintChallenge());
    GoTo(Now() + minutes * kSecondsPerMinute);
    Complete(GetLimitTimeSprintTaskData());
  }
  // An empty list gives 0, so callers can add up snapshots without asking first whether there was
  // anything to take.
  static int GemsIn(const ItemList& items) {
    int gems = 0;
    for (const ItemPtr& item : items) gems += item->type == "Gem" ? item->count : 0;
    return gems;
  }
};

TEST_F(EventsTest, AYearOpensEveryEventOnScheduleAndPaysWhatWasLeftOnce) {
  const std::map<std::string, int> openDays = {
      {LimitTimeGiftPack, 1}, {ThemeChallenge, 2}, {LimitTimeSprint, 3}, {ExplorationOpen, 4}};
  // The last day counts in full: for "2027-02-14" the range ends just before midnight of the 15th.
  const auto isBetween = [](const char* first, const char* last) {
    return Now() >= At(first) && Now() < At(last) + kSecondsPerDay;
  };
  int chestsEarned = 0, chestsPaid = 0, sprintsPaid = 0, pickaxesPaid = 0, lastTheme = 0;

  // 52 whole weeks end on a Sunday, when all four cycle events are closed, so the last turn is
  // settled within the loop too.
  for (int day = 0; day < 52 * 7; ++day) {
    SCOPED_TRACE(day);
    GoTo(Monday(1) + day * kSecondsPerDay);
    for (const auto& [type, days] : openDays) {
      ASSERT_EQ(GetCycleActivityOpenState(type), day % 7 < days) << type;
      // The turn number also holds on the closed days: day 6 is still turn 1, and day 7 begins
      // turn 2.
      ASSERT_EQ(GetCycleActivityTurnNumber(type), day / 7 + 1) << type;
    }
    ASSERT_EQ(IsTimeActivityOpen(Holiday1), isBetween("2027-02-01", "2027-02-14"));
    ASSERT_EQ(IsTimeActivityUIOpen(Holiday1), isBetween("2027-02-01", "2027-02-16"));
    ASSERT_EQ(IsTimeActivityOpen(Holiday2), isBetween("2027-07-01", "2027-07-20"));
    ASSERT_EQ(IsTimeActivityUIOpen(Holiday2), isBetween("2027-07-01", "2027-07-21"));

    if (day % 7 == 0) {
      // Two turns in a row must not share a theme. The first one is compared with the starting 0.
      ASSERT_NE(std::exchange(lastTheme, GetThemeChallengeThemeIndex()), GetThemeChallengeThemeIndex());
      const Ptr<const TaskData> chest = GetThemeChallengeChestTable().at(0);
      // Earns the first chest but leaves it unclaimed, so its reward has to come back through the
      // recycle snapshot.
      Grant({"ThemeChallengeTaskAp_" + ToText(chest->Ap)});
      chestsEarned += GemsIn(UserTaskData_Utility::GetTaskRewerdByTaskID(chest->ID));
      FinishSprintAfter(5);
    }
    // The lobby asks these all the time, and some of them settle or refill.
    ShouldKeepLimitTimeSprintEntry();
    GetCycleActivityCountDown(ThemeChallenge);
    ASSERT_EQ(GetExplorationPickaxeCount(), day % 7 < 4 ? 20 : 0);

    // Snapshots are asked for daily, so a reward handed out twice would push the totals above the
    // expected sums.
    chestsPaid += GemsIn(TakeThemeChallengeRecycleRewardSnapshot());
    pickaxesPaid += GemsIn(TakeExplorationRecycleRewardSnapshot());
    if (ShouldShowLimitTimeSprintRecyclePop()) sprintsPaid += GemsIn(TakeLimitTimeSprintPendingRewardSnapshot());
  }
  // Guards the next line, which would also hold if the chests contained no gems and both sums were
  // 0.
  EXPECT_GT(chestsEarned, 0);
  EXPECT_EQ(chestsPaid, chestsEarned);
  EXPECT_EQ(sprintsPaid, 52 * 1000);
  // No pickaxe is used during the year, so each of the 52 turns buys back 20 at 3 gems.
  EXPECT_EQ(pickaxesPaid, 52 * 20 * 3);
}

TEST_F(EventsTest, ATurnIncludesItsLastSecondAndFixesTheGiftTier) {
  // A recharge of 50 at the opening gives tier 2. Raising it to 900 during the turn must not move
  // the tier; the next turn picks it up and gives 3.
  EditUserKVData("CumRecharge")->v = 50;
  GoTo(At("2027-01-03 23:59:59"));
  EXPECT_EQ(GetCycleActivityTurnNumber(LimitTimeGiftPack), 0);
  GoTo(At("2027-01-04"));
  EditUserKVData("CumRecharge")->v = 900;
  // Exactly 24 hours after the opening the turn is still open, and one second later it is closed.
  GoTo(At("2027-01-05"));
  EXPECT_TRUE(GetCycleActivityOpenState(LimitTimeGiftPack));
  EXPECT_EQ(GetCycleActivityGiftBagCumRecharge(), 2);
  GoTo(Now() + 1);
  EXPECT_FALSE(GetCycleActivityOpenState(LimitTimeGiftPack));
  GoTo(Monday(2));
  EXPECT_EQ(GetCycleActivityGiftBagCumRecharge(), 3);
}

TEST_F(EventsTest, AParkedSprintRewardSurvivesLaterTurnsAndUsesUpNone) {
  GoTo(Monday(1));
  // This reward of 1000 stays unclaimed and is parked. Turn 2 ends at rank 4, and turn 3 is
  // claimed directly for 200. Neither may replace or use up the parked one, which is taken in turn
  // 4.
  FinishSprintAfter(5);
  GoTo(Monday(2));
  FinishSprintAfter(100);
  EXPECT_EQ(GetLimitTimeSprintCurrentRank(), 4);
  GoTo(Monday(3));
  FinishSprintAfter(45);
  EXPECT_EQ(GemsIn(TryClaimLimitTimeSprintRankReward().value()), 200);
  GoTo(Monday(4));
  FinishSprintAfter(75);
  EXPECT_EQ(GemsIn(TakeLimitTimeSprintPendingRewardSnapshot()), 1000);

  GoTo(Now() + kSecondsPerHour);
  // The entry is no longer kept, yet the finished sprint of this turn can still be claimed, once,
  // for the 30 gems of rank 3. With that claimed, nothing is parked for turn 5.
  EXPECT_FALSE(ShouldKeepLimitTimeSprintEntry());
  EXPECT_EQ(GemsIn(TryClaimLimitTimeSprintRankReward().value()), 30);
  EXPECT_FALSE(TryClaimLimitTimeSprintRankReward());
  GoTo(Monday(5));
  EXPECT_TRUE(GetLimitTimeSprintPendingRewardPreview().empty());
}

TEST_F(EventsTest, DiggingFindsOneBigPrizeAFloorAndPickaxesComeBack) {
  GoTo(Monday(1));
  // Digging is refused until a big prize is chosen. Coin_5 is refused on the first floor and
  // accepted on the second, and the next floor remains shut while this one's prize is buried.
  EXPECT_FALSE(TryDigExplorationCell(0));
  EXPECT_FALSE(TrySetExplorationBigPrize("Coin_5"));
  ASSERT_TRUE(TrySetExplorationBigPrize("Gem_80"));
  EXPECT_FALSE(TryEnterExplorationNextFloor());
  const int gems = Owned("Gem");
  // Sixteen digs use 16 of the 20 pickaxes and open the whole floor, so the prize must have been
  // found; the gain of exactly 80 gems shows that it was paid once.
  for (int cell = 0; cell < 16; ++cell) ASSERT_TRUE(TryDigExplorationCell(cell));
  EXPECT_FALSE(TryDigExplorationCell(3));
  EXPECT_EQ(Owned("Gem") - gems, 80);

  // 75 minutes hold two full recoveries of 30 minutes, and half of the third is done, which leaves
  // 15. Together with the 4 unused pickaxes that makes 6.
  GoTo(Now() + 75 * kSecondsPerMinute);
  EXPECT_EQ(GetExplorationPickaxeCount(), 4 + 2);
  EXPECT_EQ(GetExplorationPickaxeRecoverRemainingSeconds(), 15 * kSecondsPerMinute);
  ASSERT_TRUE(TryEnterExplorationNextFloor());
  EXPECT_TRUE(TrySetExplorationBigPrize("Coin_5"));

  // The cache holds what the last turn bought back: one that ends without pickaxes empties it.
  GoTo(Monday(2));
  // The 6 counted last are bought back at 3 gems each. The hours after that count added none,
  // although they would have sufficed to fill up to 20.
  EXPECT_EQ(GemsIn(GetExplorationRecycleRewardPreview()), 6 * 3);
  EXPECT_EQ(GetExplorationCurrentFloorIndex(), 1);
  ASSERT_TRUE(TryConsumeExplorationPickaxe(20));
  GoTo(Monday(3));
  EXPECT_TRUE(GetExplorationRecycleRewardPreview().empty());
  // A turn that ends with no pickaxes is still marked as settled.
  EXPECT_EQ(GetExplorationPersistData().compensatedTurn, 2);
}

TEST_F(EventsTest, LeftoverPickaxesBuyBackWholeItemsOnceATurn) {
  // Amounts below 1 buy nothing, so 0.6 is not rounded up. Above that, the nearest whole number is
  // taken and a tie goes to the even one: 1.5 and 2.5 both give 2.
  for (const auto& [f4, perPickaxe] :
       {std::pair(0.6f, 0), {-3, 0}, {1, 1}, {1.4f, 1}, {1.5f, 2}, {2.5f, 2}, {10, 10}}) {
    // Doubled braces come out of fmt as single ones, and the plain pair takes the number.
    SetRules(fmt::format(R"([{{"Setting": "ExplorationRule", "F4": {}}}])", f4));
    EXPECT_EQ(GetExplorationPickaxeRecycleItemCountPerPickaxe(), perPickaxe) << f4;
  }

  // F7 names the item paid; left empty, it still pays in gems. Of 20 pickaxes 13 are used, and the
  // other 7 at 10 each give 70.
  SetRules(R"([{"Setting": "ExplorationRule", "F4": 10, "F7": ""}])");
  GoTo(Monday(1));
  ASSERT_TRUE(TryConsumeExplorationPickaxe(13));
  CompensateExplorationPickaxeRewardIfNeeded(1);
  const ItemList cached = GetExplorationRecycleRewardPreview();
  ASSERT_EQ(cached.size(), 1);
  EXPECT_EQ(std::tuple(cached[0]->type, cached[0]->count), std::tuple("Gem", 70));
  EXPECT_EQ(Owned("Pickaxe"), 0);
  Grant({"Pickaxe_5"});
  // The second call for the same turn has to do nothing: the cache stays at 70 and the 5 new
  // pickaxes are not taken.
  CompensateExplorationPickaxeRewardIfNeeded(1);
  EXPECT_EQ(GemsIn(GetExplorationRecycleRewardPreview()), 70);
  EXPECT_EQ(Owned("Pickaxe"), 5);

  // At a rate that comes to 0, the leftover pickaxes still disappear at the end of the turn, but
  // nothing is paid for them.
  SetRules(R"([{"Setting": "ExplorationRule", "F4": 0.6}])");
  GoTo(Monday(2));
  EXPECT_EQ(GetExplorationPickaxeCount(), 20);
  GoTo(Monday(3));
  EXPECT_TRUE(GetExplorationRecycleRewardPreview().empty());
  EXPECT_EQ(Owned("Pickaxe"), 0);
}

TEST_F(EventsTest, ThemeClaimsPayOnceAndOpenTheNextGroup) {
  GoTo(Monday(1));
  const TaskGroups groups = GetThemeChallengeTaskTable();
  for (const Ptr<const TaskData> task : groups.at(1)) Complete(task);
  // Progress does not reach a group that is not yet unlocked.
  EXPECT_EQ(UserTaskData_Utility::GetUserTaskData(groups.at(2).front()->ID)->count, 0);

  // One task's ID claims the whole finished group, as the list of IDs shows.
  const TaskClaim_ResponeData claim = LocalRules::ClaimThemeTasks(groups.at(1).front()->ID);
  EXPECT_EQ(claim.taskIDs.size(), groups.at(1).size());
  EXPECT_TRUE(LocalRules::ClaimThemeTasks(groups.at(1).front()->ID).reward.empty());
  // The rule only answers with the reward and the IDs. Adding the items and marking the tasks is
  // left to the caller, and group 2 is expected to be open after both are done.
  UserItemData_Utility::AddUserItemData(claim.reward);
  for (const std::string& id : claim.taskIDs) UserTaskData_Utility::AddTaskGetIndex(id, 1);
  EXPECT_EQ(GetThemeChallengeUnlockedGroupIndex(), 2);

  EXPECT_FALSE(LocalRules::ClaimThemeChests().reward.empty());
  EXPECT_TRUE(LocalRules::ClaimThemeChests().reward.empty());
  GoTo(Monday(2));
  // Both tasks and chests were claimed, so the next turn has nothing to give back, and leftover
  // points are wiped.
  EXPECT_FALSE(ShouldShowThemeChallengeRecyclePop());
  EXPECT_EQ(Owned("ThemeChallengeTaskAp"), 0);
}

TEST_F(EventsTest, HolidayClaimsFollowTheDaysAndTheEndWipesProgress) {
  for (const auto& [type, firstDay] : {std::pair(Holiday1, "2027-02-01"), std::pair(Holiday2, "2027-07-01")}) {
    SCOPED_TRACE(type);
    const TaskGroups days = GetTimeActivityTaskTable(type);
    const Ptr<const TaskData> first = days.at(1).front(), second = days.at(2).front();
    // Done before the event opens, this progress must not count, which is why the first claim
    // fails.
    Complete(first);
    GoTo(At(firstDay));
    EXPECT_EQ(LocalRules::ClaimHolidayTasks(first->ID, type).code, NetCode::Failed);
    Complete(first);
    Complete(second);
    // The second day's task is completed as well, but its day has not come, so the claim returns
    // just the first.
    EXPECT_EQ(LocalRules::ClaimHolidayTasks(first->ID, type).taskIDs, std::vector{first->ID});
    EXPECT_TRUE(UserTimeActivityData_Utility::SignIn(type));
    EXPECT_FALSE(UserTimeActivityData_Utility::SignIn(type));
    GoTo(Now() + kSecondsPerDay);
    EXPECT_EQ(GetMaxCompletableTimeActivityTaskDay(type), 2);

    // The amounts are high enough to pass the chest thresholds, so the first claim can pay and the
    // second has to find nothing left.
    Grant({GetTimeActivityApType(type) + "_9999", GetTimeActivityPassPtsType(type) + "_99999"});
    EXPECT_FALSE(LocalRules::ClaimHolidayChests(type).reward.empty());
    EXPECT_TRUE(LocalRules::ClaimHolidayChests(type).reward.empty());
    SetActivateTimeActivityFun(type, 1);
    SetTimeActivityFunIndex(type, 1, 0, 5);
    // Each row offers two rewards, and the one marked on the line before is left out, hence the
    // minus 1.
    EXPECT_EQ(IsShowRiskVipAwardList(type, PassLane::kAll).size(), 2 * GetTimeActivityFunRows(type).size() - 1);
    EXPECT_TRUE(GetTimeActivityCoverBtnByType(type, "fun").isShown);

    Grant({GetTimeActivityCurrency1Type(type) + "_3"});
    // One second past the end of the screen's time starts the recycling; the 3 units of currency
    // granted just before are what is left to exchange.
    GoTo(GetTimeActivityUIEndTime(type) + 1);
    EXPECT_TRUE(GetTimeActivityRecyleState(type));
    EXPECT_FALSE(IsShown("RecyclePopUI"));  // The lobby brings it when nothing else is up.
    EXPECT_FALSE(IsActivateTimeActivityFun(type) || HasCompletableTimeActivityTask(type));
    EXPECT_EQ(GetSignInCount(type) + GetTimeActivityTaskChestGetIndex(type) + Owned(GetTimeActivityApType(type)), 0);
    ShowUI<RecyclePopUI>()->Init(type);
    // The script gives the popup time to appear before it taps the button that takes the exchange.
    Drive("wait 0.5\ntap RecyclePopUI.m_btn_Get");
    GoTo(Now() + kSecondsPerDay);
    EXPECT_FALSE(GetTimeActivityRecyleState(type));
    EXPECT_EQ(Owned(GetTimeActivityCurrency1Type(type)), 0);
    // Closes what this holiday left open, so the second pass starts without screens.
    UIModule::Instance()->HideAllUI();
  }
}

TEST_F(EventsTest, HolidayPaidPacksOpenOneAfterAnotherCheapestFirst) {
  for (const std::string_view type : {Holiday1, Holiday2}) {
    SCOPED_TRACE(type);
    const std::vector<Ptr<const ShopData>> packs = GetOrderedHolidayPaidGiftBagList(type);
    // With a single pack, neither the sorting nor the step-by-step opening would be tested.
    ASSERT_GE(packs.size(), 2u);
    EXPECT_TRUE(std::ranges::is_sorted(packs, {}, [](Ptr<const ShopData> pack) { return pack->Price; }));
    std::vector<std::string> ids;
    for (const Ptr<const ShopData> pack : packs) EXPECT_TRUE(AddUnique(ids, pack->ID)) << pack->ID;

    for (int bought = 0; bought < Count(packs); ++bought) {
      // One pack more than was bought is visible. After the last purchase there is no further one
      // to reveal, so the count stops at the size of the list.
      EXPECT_EQ(GetHolidayPaidGiftBagVisibleCount(packs), bought + 1);
      ASSERT_TRUE(UserGiftBagData_Utility::TryPurchaseGiftBag(packs[bought]->ID));
    }
    EXPECT_EQ(GetHolidayPaidGiftBagVisibleCount(packs), Count(packs));
  }
}

}  // namespace events_test
