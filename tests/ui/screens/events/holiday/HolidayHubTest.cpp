/*
 * Takes the player through the holiday's hub, sign-in, duel and pop-up screens, running each test
 * once for either holiday. A test sets the clock to a day of the event, opens screens by name and
 * taps widgets by path, then checks both the widgets and the player data behind them. The
 * parameter supplies the names, so the test bodies stay the same for both holidays. The clock must
 * be set before a screen is opened, because the state of the event follows from it.
 */
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/tasks/TaskCounters.h"
#include "tests/support/PlayerTest.h"
#include "tools/drive/ui/WidgetPaths.h"
#include "ui/screens/events/EventScreens.h"

namespace holiday_hub_test {

using namespace UserTimeActivityData_Utility;

// Each festival screen in either generation, by the parts that the tests tap.
struct Generation {
  // The first is the rule that names the event in the player data, the middle four are screen
  // names that begin the widget paths, and the last is an item key to which an amount is added, as
  // in "_2".
  std::string holiday, hub, popUp, signIn, risk, tickets;
  // The test library finds this by the type of its argument and uses it to name the holiday in
  // failure messages, where it would otherwise print raw bytes.
  friend void PrintTo(const Generation& generation, std::ostream* out) { *out << generation.holiday; }
};
const Generation kFestival{"Holiday1OpenRule",     "TimeActivityMainUI", "TimeActivityPopUpUI",
                           "TimeActivitySignInUI", "TimeActivityRiskUI", "Holiday1Currency3"};
const Generation kArena{"Holiday2OpenRule",        "TimeActivityTwoMainUI", "TimeActivityTwoPopUpUI",
                        "TimeActivityTwoSignInUI", "TimeActivityTwoRiskUI", "Holiday2Currency3"};

class HolidayHubTest : public PlayerTest, public testing::WithParamInterface<Generation> {
 protected:
  void SetUpTables() override {
    // Open from the start, for a week of play and two more days of the store.
    SetRules(R"([{"Setting": "Holiday1OpenRule", "F1": 0, "F5": "2027|1|4", "F6": "2027|1|10", "F7": "2027|1|12"},
                 {"Setting": "Holiday2OpenRule", "F1": 0, "F5": "2027|1|20", "F6": "2027|1|26", "F7": "2027|1|28"}])");
  }

  const Generation& G() const { return GetParam(); }
  bool IsFestival() const { return G().holiday == kFestival.holiday; }
  /// A day and time of the holiday, counted from its first day.
  void GoToDay(int day, std::string_view time = "10:00:00") {
    // Day 1 is January 4 for the festival and January 20 for the arena. Day 7 is the last day of
    // play, days 8 and 9 have only the store, and on day 10 all is over.
    SetNow(At(fmt::format("2027-01-{:02} {}", (IsFestival() ? 3 : 19) + day, time)));
    UserActivity_Utility::TimeActivityOpenState();
  }
  void Open(const std::string& screen) {
    Drive(fmt::format("show {}\nwait 0.1", screen));
    // A screen of another kind, or none, gives a null pointer here and is left without the
    // holiday's name.
    if (auto* holiday = dynamic_cast<TimeActivityScreen*>(UIModule::Instance()->GetUI(screen).Get()))
      holiday->Init(G().holiday);
    Drive("wait 1\naudit");
  }
  void Tap(const std::string& path) { Drive("tap " + path + "\nwait 0.1"); }
  static void CloseReward() { UIModule::Instance()->HideUI("ShowRewardUI"); }
  // Takes the first day's gifts as ready JSON strings, quotes included. Days 2 to 7 give as many
  // gems as their number, so the gems gained tell which day was claimed.
  void SetSignInRows(std::string_view firstDay) {
    const std::string type = IsFestival() ? "Holiday1SignIn" : "Holiday2SignIn";
    std::string rows = fmt::format(R"([{{"ID": "{}_1", "ChestReward": [{}]}})", type, firstDay);
    for (int day = 2; day <= 7; ++day)
      rows += fmt::format(R"(, {{"ID": "{}_{}", "ChestReward": ["Gem_{}"]}})", type, day, day);
    PatchRows<TaskDataHandler>(rows + "]");
  }
};

TEST_P(HolidayHubTest, ADayIsClaimedOnceItsRandomGiftIsDrawnAndTheNextWaitsForTomorrow) {
  SetSignInRows(R"("RandomHero_2_1", "Gem_7")");
  GoToDay(1);
  Open(G().signIn);
  const int gems = Owned("Gem");
  const std::string day = G().signIn + ".m_obj_Panel.m_list_SignInItem";
  Drive("tap " + day + "[0]\nwait 0.5");
  CloseReward();
  // Tries the claimed day again and then tomorrow's. Neither may count, so the checks below still
  // find one claim and 7 gems.
  Drive("wait 0.5\naudit\ntap " + day + "[0]\ntap " + day + "[1]\nwait 0.5");

  EXPECT_EQ(GetSignInCount(G().holiday), 1);
  EXPECT_EQ(Owned("Gem") - gems, 7);
  // The random gift must have been turned into a hero, not put into the inventory as it is.
  EXPECT_TRUE(UserItemData_Utility::GetItemsByType(UserItemType::RandomHero).empty());
  EXPECT_FALSE(GetTimeActivitySignInRed(G().holiday));

  GoToDay(5);  // Days that were missed are not lost: the second day waits.
  // Lets the open screen notice the new day before the tap.
  Drive("wait 1.1");
  Tap(day + "[1]");
  CloseReward();
  EXPECT_EQ(GetSignInCount(G().holiday), 2);
  // The second day's 2 gems on top of 7 make 9. The fifth day's gift would have made 12, so claims
  // follow their own count and not the calendar.
  EXPECT_EQ(Owned("Gem") - gems, 9);
}

TEST_P(HolidayHubTest, ClosingRightAfterAClaimKeepsTheGiftAndTheRefreshFindsNothingToDraw) {
  GoToDay(1);
  Open(G().signIn);
  // Counted before the first claim, so that the check at the end covers both visits to the screen.
  const int tickets = Owned(G().tickets);
  // Tomorrow's gift describes itself; the next tap closes that bubble, and the one after claims today's.
  const std::string day = "tap " + G().signIn + ".m_obj_Panel.m_list_SignInItem";
  // There is no wait after the last tap, so the screen is hidden while the claim is still playing
  // out.
  Drive(day + "[1]\n" + day + "[0]\n" + day + "[0]");
  UIModule::Instance()->HideUI(G().signIn);
  Drive("wait 1");
  // A pop-up left over from the claim must go, or the check after the second visit could not tell
  // that nothing new was given.
  CloseReward();
  EXPECT_EQ(GetSignInCount(G().holiday), 1);

  Open(G().signIn);  // The same day again gives nothing.
  Tap(G().signIn + ".m_obj_Panel.m_list_SignInItem[0]");
  Tap(G().signIn + ".m_obj_Panel.m_list_SignInItem[1]");
  EXPECT_EQ(GetSignInCount(G().holiday), 1);
  EXPECT_FALSE(IsShown("ShowRewardUI"));
  EXPECT_EQ(Owned(G().tickets), tickets);
}

TEST_P(HolidayHubTest, TheScreensCloseWhenTheirPeriodsEnd) {
  // The last evening of play, so that the next change of the clock crosses midnight with three
  // screens open.
  GoToDay(7, "23:00:00");
  Open(G().hub);
  Open(G().risk);
  ASSERT_TRUE(IsShown(G().risk));
  Open(G().signIn);

  GoToDay(8, "00:00:01");  // Play is over, the store is still open.
  Drive("wait 0.2");
  EXPECT_FALSE(IsShown(G().signIn));
  EXPECT_FALSE(IsShown(G().risk));
  EXPECT_TRUE(IsShown(G().hub));
  // The hub needs a moment to renew its texts. It stays open for the store but marks the duels as
  // ended.
  Drive("wait 1\nexpect " + G().hub + ".m_btn_Risk.m_txt_Time Ended\naudit");
  Tap(G().hub + ".m_btn_SignIn");
  EXPECT_FALSE(IsShown(G().signIn));
  // The mark has to be there before the tap, otherwise its absence afterwards would prove nothing.
  ASSERT_TRUE(GetTimeActivityRiskClickRed(G().holiday));
  Tap(G().hub + ".m_btn_Risk");  // Refused, but the press is marked all the same.
  EXPECT_FALSE(IsShown(G().risk));
  EXPECT_FALSE(GetTimeActivityRiskClickRed(G().holiday));

  // The store's last day, day 9, is over too, and with it the hub closes.
  GoToDay(10, "00:00:01");
  Drive("wait 0.2");
  EXPECT_FALSE(IsShown(G().hub));
}

TEST_P(HolidayHubTest, TheLastDayHintShowsOncePerEventAndHidesItself) {
  // Day 9 is the last on which the store is open.
  GoToDay(9, "08:00:00");
  Open(G().hub);
  Drive("expect " + G().hub + ".m_obj_Hint\nwait 5.1\nexpect-hidden " + G().hub + ".m_obj_Hint");
  Tap(G().hub + ".m_btn_Hint");
  // Waits longer than the 5.1 seconds after which the hint had hidden itself above.
  Drive("wait 6\nexpect " + G().hub + ".m_obj_Hint");  // Shown by hand, it stays.
  UIModule::Instance()->HideUI(G().hub);
  // The hint has been shown for this event, so a new opening on the same day doesn't bring it
  // back.
  Open(G().hub);
  Drive("expect-hidden " + G().hub + ".m_obj_Hint");
}

TEST_P(HolidayHubTest, ADuelCostsItsTicketsAndWholeTicketsAreSpentOfAFractionalCost) {
  SetRules(IsFestival() ? R"([{"Setting": "Holiday1AdventureCondition", "F1": 2.5}])"
                        : R"([{"Setting": "Holiday2AdventureCondition", "F1": 2.5}])");
  GoToDay(2);
  // Two tickets are less than 2.5, so the duel is refused and both are kept.
  UserItemData_Utility::GrantRewardKeys({G().tickets + "_2"});
  Open(G().hub);
  Tap(G().hub + ".m_btn_Risk");
  Drive("wait 1\nexpect " + G().risk + ".m_obj_Panel.m_btn_Challenge.m_txt_Number x2.5");
  Tap(G().risk + ".m_obj_Panel.m_btn_Challenge");
  EXPECT_TRUE(IsShown(G().risk));
  EXPECT_EQ(Owned(G().tickets), 2);

  // The third ticket covers the full 2.5, but only the whole part, 2, is taken, which leaves 1.
  // The check uses the exact cost and the payment the cut one.
  UserItemData_Utility::GrantRewardKeys({G().tickets + "_1"});
  // Read just before the duel, since what matters is that entering adds exactly one.
  const float duels = UserTaskData_Utility::GetSingleTaskCount(KVkeyType::EnterAdventureReset);
  Drive("tap " + G().risk + ".m_obj_Panel.m_btn_Challenge\nuntil InGameOnoMainUI 10");
  EXPECT_EQ(Owned(G().tickets), 1);
  EXPECT_EQ(UserTaskData_Utility::GetSingleTaskCount(KVkeyType::EnterAdventureReset), duels + 1);
  EXPECT_FALSE(IsShown(G().hub));
}

TEST_P(HolidayHubTest, ThePopUpPreviewsTheRarestPrizeAndSkipsOneThatIsNoUnit) {
  GoToDay(2);
  const std::string lottery = IsFestival() ? "Holiday1Lottery" : "Holiday2Lottery";
  // The lowest weight is the rarest. The Gem and King_11005 share 2, and the Gem is picked as the
  // earlier row, so the king with the same weight does not step in for it.
  SetRows<LotteryDataHandler>(fmt::format(
      R"([{{"LotteryID": "{0}", "Weight": 50, "Bonus": "King_11004", "Amount1": 1, "Amount2": 1}},
          {{"LotteryID": "{0}", "Weight": 2, "Bonus": "Gem", "Amount1": 9, "Amount2": 9}},
          {{"LotteryID": "{0}", "Weight": 2, "Bonus": "King_11005", "Amount1": 1, "Amount2": 1}}])",
      lottery));
  Open(G().popUp);
  Drive("expect " + G().popUp + ".m_obj_Panel.m_txt_Info");  // Its caption is left as it is: no name, no picture.
  Tap(G().popUp + ".m_obj_Panel.m_btn_Info");
  EXPECT_FALSE(IsShown(G().popUp));
  EXPECT_FALSE(IsShown("KingDetailsUI"));

  // Leaves the holiday's lottery without any row. With no prize to preview, the pop-up does not
  // stay open.
  SetRows<LotteryDataHandler>(R"([{"LotteryID": "Divination", "Weight": 1, "Bonus": "Gem"}])");
  Open(G().popUp);
  EXPECT_FALSE(IsShown(G().popUp));
}

TEST_P(HolidayHubTest, ThePopUpCountsDownToTheEndOfTheDrawThatGivesItsGrandPrize) {
  const auto timeOf = [](const std::string& path) { return WidgetAtPath(path + ".m_txt_Time")->Text(); };
  const std::string popUpTime = G().popUp + ".m_obj_Panel";
  GoToDay(2);
  Open(G().hub);
  Open(G().popUp);
  // Hub and pop-up are open together and read at the same moment, so their texts can be compared
  // as they are. The draw ends two days before the store, which is why the store's time must
  // differ.
  EXPECT_EQ(timeOf(popUpTime), timeOf(G().hub + ".m_btn_Award"));
  EXPECT_NE(timeOf(popUpTime), timeOf(G().hub + ".m_btn_Store"));

  GoToDay(8);  // The draw is over and the store is still open: there is nothing left to count down to.
  Open(G().popUp);
  ASSERT_TRUE(IsShown(G().popUp));
  EXPECT_EQ(timeOf(popUpTime), "");
}

TEST_P(HolidayHubTest, ThePopUpsBoxKeepsItAwayForTheDayOnlyWhenTicked) {
  GoToDay(2);
  Open(G().popUp);
  // Leaves the box unticked, so closing the pop-up this way keeps it allowed to come again today.
  Tap(G().popUp + ".m_btn_Touch");
  EXPECT_TRUE(GetTimeActivityUIPopUpState(G().holiday));

  Open(G().popUp);
  Tap(G().popUp + ".m_obj_Panel.m_obj_Check.m_btn_Check");
  // Goes on to the hub with the box ticked: the choice is kept, and the pop-up gives way to the
  // hub.
  Tap(G().popUp + ".m_obj_Panel.m_btn_Go");
  EXPECT_FALSE(GetTimeActivityUIPopUpState(G().holiday));
  EXPECT_TRUE(IsShown(G().hub));
  EXPECT_FALSE(IsShown(G().popUp));
}

INSTANTIATE_TEST_SUITE_P(BothHolidays, HolidayHubTest, testing::Values(kFestival, kArena),
                         [](const testing::TestParamInfo<Generation>& info) {
                           return info.param.holiday == kFestival.holiday ? "Festival" : "Arena";
                         });

}  // namespace holiday_hub_test
