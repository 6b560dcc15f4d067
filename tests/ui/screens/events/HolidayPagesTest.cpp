/*
 * Checks the pages of the two holidays: the task boards, the pass, the packs and the arena's
 * rounds. Open sets the date, which decides the holiday that runs, gives the player the stage it
 * needs and lets the holiday open; Take buys a pack and closes its reward. Screens are then shown
 * by name through Drive or by type with a pack to start at, and their cells are read through the
 * views. List cells are fetched anew for each look, because a refresh can put another pack into
 * the same cell.
 */
#include "config/tables/shop/ShopData.h"
#include "engine/core/List.h"
#include "kernel/ui/ScreenRegistry.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/events/holiday/HolidayTasks.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/PlayerTest.h"
#include "tools/drive/ui/WidgetPaths.h"
#include "ui/screens/events/holiday/CycleActivtyTaskUI.h"
#include "ui/screens/events/holiday/TimeActivityFunUI.h"
#include "ui/screens/events/holiday/TimeActivityGiftBagUI.h"
#include "ui/screens/events/holiday/TimeActivityTaskUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoGiftBagUI.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/NewYearUI/UI_TaskDayItem.h"
#include "views/NewYearUI/UI_TimeActivityFunUI.h"
#include "views/NewYearUI/UI_TimeActivityGiftBagUI.h"
#include "views/NewYearUI/UI_TimeActivityRewardTeam.h"
#include "views/NewYearUI/UI_TimeActivityTaskUI.h"
#include "views/NewYearUI/UI_TimeGiftBagItem.h"
#include "views/NewYearUI/UI_TimeMoreActivityPacksUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityPacksUI_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoGiftBagUI.h"

namespace holiday_pages_test {

using namespace UserTimeActivityData_Utility;

class HolidayPagesTest : public PlayerTest {
 protected:
  /// Some days into a holiday, for a player who has the stage that opens it.
  void Open(std::string_view time) {
    // The date and the stage have to be in place before the holiday's state is worked out from
    // them.
    SetNow(At(time));
    Drive("reach 10008");
    UserActivity_Utility::TimeActivityOpenState();
  }
  void Take(std::string_view shopID) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(Purchases::Buy(shopID));
    Drive("wait 0.5");  // The store answers after a moment.
    UIModule::Instance()->HideUI("ShowRewardUI");
  }
};

TEST_F(HolidayPagesTest, TheBarFillsTowardsEachChestOnItsArt) {
  const std::vector<int> five{30, 120, 210, 300, 420};
  // The stretches follow the art: the bar stands at 0.07 on the first chest and jumps to about
  // 0.17 just past it, clear of the chest's picture. 75 points are halfway from 30 to 120, so
  // halfway from 0.17 to 0.27, which is 0.22. Points past the last chest leave the bar full.
  const std::pair<int, float> cases[] = {{0, 0.03f},   {30, 0.07f}, {120, 0.27f}, {210, 0.48f},
                                         {300, 0.68f}, {75, 0.22f}, {420, 1},     {999, 1}};
  for (const auto& [points, fill] : cases)
    EXPECT_NEAR(HolidayTaskBoardLogic::BarFill(points, five), fill, 1e-4) << points;
  EXPECT_GT(HolidayTaskBoardLogic::BarFill(31, five), 0.17f);
  // Four chests have equal quarters instead: 15 is halfway from 10 to 20, so (1 + 0.5) / 4 =
  // 0.375. Without chests the bar is empty.
  EXPECT_FLOAT_EQ(HolidayTaskBoardLogic::BarFill(15, {10, 20, 30, 40}), 0.375f);
  EXPECT_EQ(HolidayTaskBoardLogic::BarFill(15, {}), 0);
}

TEST_F(HolidayPagesTest, TheBoardOpensAtTheLatestDayWithATaskToClaim) {
  const auto openedDay = [this](std::string_view time) {
    Open(time);
    Drive("show TimeActivityTaskUI\nwait 0.5");
    const ui::List& days = *GetUI<TimeActivityTaskUI>()->view->m_obj_Panel->m_list_Day;
    int selected = -1;
    for (int day = 0; day < days.ItemCount(); ++day) {
      // Page 1 marks the selected tab. Days are counted from 1, and -1 would mean that no tab is
      // selected.
      if (Cast<NewYearUI::UI_TaskDayItem>(days.CellOf(day))->m_c1_state->Index() == 1) selected = day + 1;
    }
    // The board chooses its day as it opens, so it has to be closed before the next look.
    UIModule::Instance()->HideAllUI();
    return selected;
  };
  EXPECT_EQ(openedDay("2026-12-22 10:00:00"), 1);           // Only the first day's login can be claimed.
  UserTaskData_Utility::AddTaskTrackingID("AllKill", 600);  // Day 2 asks for 600 kills, day 3 for 90 energy.
  EXPECT_EQ(openedDay("2026-12-22 11:00:00"), 2);
  UserTaskData_Utility::AddTaskTrackingID("ExertsStamina", 90);
  EXPECT_EQ(openedDay("2026-12-22 12:00:00"), 3);
}

// A red dot asks for a tap: a day that is still locked shows none, even when its tasks are done already.
TEST_F(HolidayPagesTest, OnlyAnOpenDayCarriesARedDotForItsFinishedTasks) {
  Open("2026-12-22 10:00:00");
  for (const auto& [day, tasks] : GetTimeActivityTaskTable("Holiday1OpenRule")) {
    for (const Ptr<const TaskData> task : tasks) {
      // Finishes the tasks of the locked days too. Tasks that share a tracker only push it further
      // past their targets.
      UserTaskData_Utility::AddTaskTrackingID(task->TaskTrackingID, UserTaskData_Utility::GetTaskTargetValue(task, 0));
    }
  }
  Drive("show TimeActivityTaskUI\nwait 0.5");
  const ui::List& days = *GetUI<TimeActivityTaskUI>()->view->m_obj_Panel->m_list_Day;
  int locked = 0;
  for (int day = 0; day < days.ItemCount(); ++day) {
    const NewYearUI::UI_TaskDayItem& tab = *Cast<NewYearUI::UI_TaskDayItem>(days.CellOf(day));
    const bool isLocked = tab.m_c1_state->Index() == 2;
    locked += isLocked;
    EXPECT_EQ(tab.m_obj_Red->IsVisible(), !isLocked) << "day " << day + 1;
  }
  // Without a locked day in the list the loop would prove nothing about locked days.
  EXPECT_GT(locked, 0);
}

// The third board is the first under another name, which the screen tree does not know.
TEST_F(HolidayPagesTest, TheThirdBoardShowsTheFirstHolidaysTasksButNoNameOpensIt) {
  Open("2026-12-22 10:00:00");
  EXPECT_EQ(ScreenRegistry::Create(CycleActivtyTaskUI::UIName), nullptr);
  UIModule::Instance()->ShowUI(CycleActivtyTaskUI::UIName);
  EXPECT_EQ(UIModule::Instance()->GetUI(CycleActivtyTaskUI::UIName), nullptr);

  Drive("show TimeActivityTaskUI\nwait 0.5");
  const ui::List& firstDays = *GetUI<TimeActivityTaskUI>()->view->m_obj_Panel->m_list_Day;
  const ui::List& firstTasks = *GetUI<TimeActivityTaskUI>()->view->m_obj_Panel->m_list_TaskInfo;
  // Kept as plain numbers, because the lists belong to a screen that is closed before the
  // comparison.
  const int days = firstDays.ItemCount(), tasks = firstTasks.ItemCount();
  UIModule::Instance()->HideAllUI();

  // Built by its type, which needs no name in the registry. The test owns the node, so it has to
  // show and hide it itself.
  const std::unique_ptr<UILogicBase> node = ScreenRegistry::CreatUINode<CycleActivtyTaskUI>();
  auto& third = static_cast<CycleActivtyTaskUI&>(*node);
  third.Show();
  ASSERT_TRUE(third.view);
  // Rules out two empty boards counting as equal.
  EXPECT_GT(days, 0);
  EXPECT_EQ(third.view->m_obj_Panel->m_list_Day->ItemCount(), days);
  EXPECT_EQ(third.view->m_obj_Panel->m_list_TaskInfo->ItemCount(), tasks);
  third.Hide();
  EXPECT_FALSE(third.view);
}

// Claiming a task counts the board's points up to what is held, through the values between, and a board closed in the
// middle of it opens again on what is held.
class HolidayTaskCountUpTest : public HolidayPagesTest, public testing::WithParamInterface<int> {
 protected:
  HolidayTaskCountUpTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  std::string Screen() const { return GetParam() == 1 ? "TimeActivityTaskUI" : "TimeActivityTwoTaskUI"; }
  int Shown() const { return ParseInt(WidgetAtPath(Screen() + ".m_obj_Panel.m_txt_ProgressValue")->Text()); }

  /// The values that the counter shows after a claim, from the one before it.
  std::vector<int> ClaimAndWatch(std::string_view tracking, int lastFrame) {
    // Far more than a task is expected to ask for, so that a finished one stands at the top of the
    // list to be claimed.
    UserTaskData_Utility::AddTaskTrackingID(tracking, 9000);
    Drive("show " + Screen() + "\nwait 0.5");
    std::vector<int> seen{Shown()};
    Drive(fmt::format("tap {}.m_obj_Panel.m_list_TaskInfo[0].m_btn_Get", Screen()));
    for (int frame = 0; frame < lastFrame; ++frame) {
      Step();
      // The festival's points fly as the pop-up closes.
      if (frame == 30) Drive("tap-if ShowRewardUI.m_CloseBtn");
      // Only changes are kept: frames that show 0, 0, 4, 4, 9 give 0, 4, 9. The first entry is the
      // value from before the claim.
      if (Shown() != seen.back()) seen.push_back(Shown());
    }
    return seen;
  }
};

TEST_P(HolidayTaskCountUpTest, TheBoardsPointsCountUpToWhatIsHeldAfterAClaim) {
  const std::string points = fmt::format("Holiday{}TaskAp", GetParam());
  Open(GetParam() == 1 ? "2026-12-22 10:00:00" : "2027-01-22 10:00:00");
  if (GetParam() == 1) Drive("lobby");  // The festival's points fly over the lobby before they count up.
  // 240 frames leave the count time to reach its end. More than three different values mean that
  // at least two were shown between the first and the last.
  const std::vector<int> whole = ClaimAndWatch("LoginByDay", 240);
  EXPECT_TRUE(std::ranges::is_sorted(whole));
  EXPECT_GT(whole.size(), 3u) << "the points jump";
  EXPECT_EQ(whole.back(), Owned(points));
  UIModule::Instance()->HideUI(Screen());

  // Stops while the points are still counting. The first holiday needs 36 frames because its
  // points start only after the pop-up is closed at frame 30; the second is cut after 10.
  const std::vector<int> cut = ClaimAndWatch("AllKill", GetParam() == 1 ? 36 : 10);
  // The claim is already in the inventory while the counter lags behind it. If they were equal
  // here, the count would have ended and the reopening below would prove nothing.
  EXPECT_LT(cut.back(), Owned(points));
  UIModule::Instance()->HideUI(Screen());
  Drive("show " + Screen() + "\nwait 0.1");
  EXPECT_EQ(Shown(), Owned(points));
}

INSTANTIATE_TEST_SUITE_P(BothHolidays, HolidayTaskCountUpTest, testing::Values(1, 2));

TEST_F(HolidayPagesTest, APassRowThatIsReachedSellsNoPoints) {
  Open("2026-12-23 10:00:00");
  // 95 points lie between the two rows used below: row 1 is reached, and row 3, at 120 points, is
  // not.
  Grant({"Holiday1PassPts_95", "Gem_1000"});
  Drive("show TimeActivityFunUI\nwait 1");
  const auto row = [](int index) {
    return Cast<NewYearUI::UI_TimeActivityRewardTeam>(
        GetUI<TimeActivityFunUI>()->view->m_obj_Panel->m_list_Award->CellOf(index));
  };
  // The click is sent to the listener directly. A reached row must neither ask nor take any gems.
  row(1)->m_btn_UnLock->FireClick();
  Drive("wait 0.5");
  EXPECT_FALSE(IsShown("DialogUI"));
  EXPECT_EQ(Owned("Gem"), 1000);

  row(3)->m_btn_UnLock->FireClick();
  Drive("until DialogUI\ntap DialogUI.m_window.m_YesBtn\nwait 0.5");
  EXPECT_EQ(Owned("Holiday1PassPts"), 120);
  // The row sells just the missing points, 120 - 95 = 25, at 5 gems each, which leaves 875.
  EXPECT_EQ(Owned("Gem"), 1000 - 25 * 5);
}

TEST_F(HolidayPagesTest, TheArenaShowsItsRoundsUntilAllAreTakenWhateverPackItIsOpenedAt) {
  Open("2027-01-22 10:00:00");
  const auto page = [] { return GetUI<TimeActivityTwoGiftBagUI>()->view->m_obj_Panel->m_c1_list->Index(); };
  const auto open = [](std::string_view bagID) {
    ShowUI<TimeActivityTwoGiftBagUI>()->Init(TimeActivityType::Holiday2, bagID);
  };
  constexpr int kPaidPage = 0, kRounds = 1;
  open("6003_2");
  EXPECT_EQ(page(), kRounds);
  open("");
  EXPECT_EQ(page(), kRounds);

  // A copy of the list, so the loop can go on safely while buying the last round closes the screen
  // that gave it.
  const std::vector<Ptr<const ShopData>> rounds = GetUI<TimeActivityTwoGiftBagUI>()->GetHolidayOncePaidGiftBagList();
  ASSERT_EQ(Count(rounds), 7);
  for (const Ptr<const ShopData> round : rounds) {
    // Checked before each purchase: a round has to be unlocked by the time the ones before it are
    // taken.
    EXPECT_EQ(GetUI<TimeActivityTwoGiftBagUI>()->GetGiftBagStateIndex(*round), TimeActivityTwoGiftBagUI::kUnlocked);
    Take(round->ID);
  }
  EXPECT_FALSE(IsShown("TimeActivityTwoGiftBagUI"));  // Taking the last round closes it, and marks the bundles.
  EXPECT_TRUE(GetTimeActivitySurpassGiftBagSessionSoldOut(TimeActivityType::Holiday2));
  open("");
  EXPECT_EQ(page(), kPaidPage);
}

TEST_F(HolidayPagesTest, OnlyBuyingOutTheFirstBundleMarksTheBundlesSoldOut) {
  Open("2026-12-23 10:00:00");
  // The three purchases build on each other and take the mark from unset to set and back to
  // cleared, so their order matters.
  Take("6002_2");  // The daily pack at the same price comes after the first bundle.
  EXPECT_FALSE(GetTimeActivitySurpassGiftBagSessionSoldOut(TimeActivityType::Holiday1));
  Take("6001_1");
  EXPECT_TRUE(GetTimeActivitySurpassGiftBagSessionSoldOut(TimeActivityType::Holiday1));
  EXPECT_EQ(GetTimeActivitySurpassGiftBagLastBought(TimeActivityType::Holiday1), "6001_1");
  Take("6002_4");  // Any pack that leaves an earlier one for sale clears the mark.
  EXPECT_FALSE(GetTimeActivitySurpassGiftBagSessionSoldOut(TimeActivityType::Holiday1));
}

TEST_F(HolidayPagesTest, ACellReusedForAFreePackLosesTheBadgeOfThePackBefore) {
  Open("2026-12-23 10:00:00");
  ShowUI<TimeActivityGiftBagUI>()->Init(TimeActivityType::Holiday1, "");
  Drive("wait 0.5\naudit");
  const auto cell = [](int index) {
    return Cast<NewYearUI::UI_TimeGiftBagItem>(
        GetUI<TimeActivityGiftBagUI>()->view->m_obj_More->m_list_TimeGiftBag->CellOf(index));
  };
  EXPECT_EQ(cell(0)->m_txt_Title->Text(), "Daily Treat");
  EXPECT_FALSE(cell(1)->m_img_Discount->Url().empty());
  // Kept to show further down that the pack from cell 1 has moved up to cell 0 and brought its
  // badge along.
  const std::string badge = cell(1)->m_img_Discount->Url();

  // Two grants sell the free pack out, and the next second moves it to the end of the list.
  UserGiftBagData_Utility::AddOrUpdateActivityGift("Holiday1GiftPack", "6002_1", 0);
  UserGiftBagData_Utility::AddOrUpdateActivityGift("Holiday1GiftPack", "6002_1", 0);
  Drive("wait 1.2\naudit");
  const int last = GetUI<TimeActivityGiftBagUI>()->view->m_obj_More->m_list_TimeGiftBag->ItemCount() - 1;
  EXPECT_EQ(cell(last)->m_txt_Title->Text(), "Daily Treat");
  EXPECT_TRUE(cell(last)->m_img_Discount->Url().empty());
  // The discount is drawn by two widgets, and both must be emptied when the cell is used again.
  EXPECT_TRUE(cell(last)->m_Mesh_Discount->Url().empty());
  EXPECT_EQ(cell(0)->m_img_Discount->Url(), badge);
}

// The pop-up of what a pack gave, closed with the pack screen in the middle of its coming in: the pack is paid once,
// and counted once.
TEST_F(HolidayPagesTest, APacksGrantPopUpClosedAsItComesInPaysOnce) {
  Open("2026-12-23 10:00:00");
  // The purchase is judged by the difference, so whatever the player holds at the start does not
  // matter.
  const int draws = Owned("Holiday1Currency1"), store = Owned("Holiday1Currency2");
  ShowUI<TimeActivityGiftBagUI>()->Init(TimeActivityType::Holiday1, "");
  Drive("wait 0.5\ntap TimeActivityGiftBagUI.m_obj_More.m_list_TimeGiftBag[0].m_btn_buyTouch");
  // The pop-up is closed 0.05 seconds after it appears, in the middle of its animation, and the
  // pack screen goes right after it. The 3 seconds that follow would let a second, delayed payment
  // arrive.
  Drive("until ShowRewardUI 3\nwait 0.05\ntap ShowRewardUI.m_CloseBtn");
  UIModule::Instance()->HideUI("TimeActivityGiftBagUI");
  Drive("wait 3");
  EXPECT_FALSE(IsShown("ShowRewardUI"));
  EXPECT_EQ(Owned("Holiday1Currency1") - draws, 1);
  EXPECT_EQ(Owned("Holiday1Currency2") - store, 10);
  EXPECT_EQ(UserGiftBagData_Utility::GetActivityGiftPurchaseCount("Holiday1GiftPack", "6002_1"), 1);

  ShowUI<TimeActivityGiftBagUI>()->Init(TimeActivityType::Holiday1, "");  // Past the video's cooldown.
  Drive("clock 600\nwait 0.5\ntap TimeActivityGiftBagUI.m_obj_More.m_list_TimeGiftBag[0].m_btn_buyTouch");
  Drive("until ShowRewardUI 3");
  // The second taking adds its own 10 to the first, so closing the pop-up early has not blocked
  // the pack either.
  EXPECT_EQ(Owned("Holiday1Currency2") - store, 20);
}

TEST_F(HolidayPagesTest, AVideoCooldownEndsInWholeSecondsPastTheThirtyTwoBitRange) {
  Open("2026-12-23 10:00:00");
  const Ptr<const ShopData> pack = ShopDataHandler::Instance().Get("6002_1");
  // This lies 647 seconds below 2,147,483,647, the largest signed 32-bit value. A cooldown of 11
  // minutes, 660 seconds, would end 13 seconds above it.
  constexpr int64_t kLate = 2'147'483'000;
  UserGiftBagData_Utility::AddOrUpdateActivityGift(pack->Type, pack->ID, kLate);
  // The rule's minutes are made 64-bit before they are multiplied, so the sum is exact to the
  // second. A 32-bit float of this size moves in steps of 128.
  EXPECT_EQ(HolidayPacks::AdCooldownEnd(*pack), kLate + static_cast<int64_t>(GameRule("AdCD").F2) * 60);
}

}  // namespace holiday_pages_test
