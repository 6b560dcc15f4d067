/*
 * Plays the cycle events, which are the theme challenge, the sprint, the gift packs and the
 * exploration mine, through their real screens at chosen times. The fixture gives the four events
 * one common rule, GoTo moves the clock and lets the events open or end, and Open then shows a
 * screen and audits it. Tasks are finished by feeding their trackers, and tables are patched where
 * a test needs exact numbers. Progress lives in the player data and not in the screens, so a test
 * can close a screen, open it again and check that nothing was lost or paid twice.
 */
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/audio/AudioItem.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/offers/LimitTimePacks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/PlayerTest.h"
#include "ui/screens/events/cycle/CycleActivityChallengerUI.h"
#include "ui/screens/events/cycle/CycleActivityGiftBagUI.h"
#include "ui/screens/events/cycle/CycleActivitySprintUI.h"
#include "ui/screens/events/exploration/CycleActivityExplorationAwardUI.h"
#include "ui/screens/events/exploration/CycleActivityExplorationShopUI.h"
#include "ui/screens/events/exploration/CycleActivityExplorationUI.h"
#include "ui/screens/lobby/ranking/Portraits.h"
#include "views/UI_CycleActivityChallengerUI.h"
#include "views/UI_CycleActivityExplorationAwardUI.h"
#include "views/UI_CycleActivityExplorationShopUI.h"
#include "views/UI_CycleActivityExplorationUI.h"
#include "views/UI_CycleActivityGiftBagUI.h"
#include "views/UI_CycleActivitySprintUI.h"
#include "views/UI_ExplorationShopItem.h"
#include "views/UI_GiftBagTwoItem.h"
#include "views/UI_obj_BigAwardItem.h"

namespace cycle_screens_test {

using namespace UserCycleActivityData_Utility;

class CycleScreensTest : public PlayerTest {
 protected:
  void SetUpTables() override {
    // The date in the rule is the day of Open's default time, so a plain Open lands in the first
    // turn. The tests rely on that turn being over on 2027-01-08. Doubled braces are fmt's escape
    // for single ones in the JSON.
    for (const char* type : {"LimitTimeGiftPack", "ThemeChallenge", "LimitTimeSprint", "ExplorationOpen"}) {
      SetRules(fmt::format(R"([{{"Setting": "{}", "F1": 0, "F2": 72, "F3": 4, "F5": "2027|1|4"}}])", type));
    }
  }

  static void GoTo(std::string_view time) {
    // The clock has to move first, so that the events are opened or ended by the new time and not
    // by the old one.
    SetNow(At(time));
    UserActivity_Utility::ActivityOpen();
  }
  void Open(const std::string& screen, std::string_view time = "2027-01-04 10:00:00") {
    GoTo(time);
    Drive("show " + screen + "\nwait 1\naudit");
  }
  static void Complete(Ptr<const TaskData> task) {
    // Adds the task's whole target on top of what its tracker holds, so the task is finished
    // whatever progress it had before.
    UserTaskData_Utility::AddTaskTrackingID(task->TaskTrackingID, task->Target.front());
  }
  static void CloseReward() { UIModule::Instance()->HideUI("ShowRewardUI"); }

  void TapMineCell(int cell) {
    Drive(fmt::format("tap CycleActivityExplorationUI.m_obj_ListPanel.m_list_Call[{}]", cell));
  }
  /// Goes down into the mine, digs its first cell and chooses the second big prize; `check` runs after each screen.
  void EnterTheMineForTheSecondPrize(std::string_view check = "") {
    Open("CycleActivityExplorationPopUI");
    // The text of `check` is glued straight behind the last command, so it must bring its own line
    // break, as "\naudit" does. The empty default leaves the script as it is.
    Drive(fmt::format("tap CycleActivityExplorationPopUI.m_obj_Panel.m_btn_Go\nwait 1{}", check));
    // This tap leads to the choice of the prize. Cell 0 can still be dug afterwards, and tests tap
    // it again for that.
    TapMineCell(0);
    Drive(fmt::format("wait 1\ntap CycleActivityExplorationAwardUI.m_obj_Panel.m_list_BigAward[1]{}", check));
    Drive("tap CycleActivityExplorationAwardUI.m_obj_Panel.m_btn_Confirm\nwait 0.2");
  }
  /// Digs cell after cell until the floor's big prize is found; the cell it lay under.
  int DigToTheBigPrize() {
    // Starts one before the first cell because the loop steps before it taps: a prize under the
    // third cell returns 2. The result is -1 if the prize was already found on entry, and 15 means
    // that the last cell tried was reached, whether or not it held the prize.
    int cell = -1;
    while (!HasExplorationBigPrizeDugCurrentFloor() && cell < 15) TapMineCell(++cell);
    return cell;
  }
};

TEST_F(CycleScreensTest, AThemeGroupIsClaimedAndOpensAChest) {
  Open("CycleActivityChallengerUI");
  // Finishing the whole first group is what makes its claim button, row 0 of the task list, worth
  // tapping below.
  for (const Ptr<const TaskData> task : GetThemeChallengeTaskTable().ValueOr(1)) Complete(task);
  Drive("wait 1.1\naudit");
  Drive("tap CycleActivityChallengerUI.m_obj_Panel.m_obj_TaskList[0].m_btn_Get\nuntil ShowRewardUI");
  CloseReward();
  // One claimed group pays 40 points and moves the board from the first round to the second of
  // three.
  Drive("wait 3\nexpect CycleActivityChallengerUI.m_obj_Panel.m_txt_Ap 40");
  Drive("expect CycleActivityChallengerUI.m_obj_Panel.m_txt_TurnNumber Round 2/3");
  Drive("tap CycleActivityChallengerUI.m_obj_Panel.m_obj_MinBox\nuntil ShowRewardUI");
  EXPECT_EQ(GetThemeChallengeChestGetIndex(), 1);

  // The turn is over by this date: the open screen must close by itself, and with the chest
  // already taken there is nothing to bring back in a pop-up.
  GoTo("2027-01-08");
  Drive("wait 1.1");
  EXPECT_FALSE(IsShown("CycleActivityChallengerUI"));
  EXPECT_FALSE(ShouldShowThemeChallengeRecyclePop());
}

// The bar has an equal stretch for each chest, which fills from the chest before it up to its own.
TEST_F(CycleScreensTest, TheThemeBarFillsTheStretchOfTheFirstChestNotPassed) {
  struct Case {
    std::array<int, 3> chests;
    int points;
    float fill;
  };
  // With chests at 100, 300 and 600, 450 points fill two stretches and half of the third: (2 +
  // 150/300) / 3 = 5/6. With chests at 50, 50 and 200, exactly 50 points fill only the first
  // stretch, 1/3, although two chests are reached; 100 points give (2 + 50/150) / 3 = 7/9, past
  // the empty second stretch.
  const Case cases[] = {{{100, 300, 600}, 0, 0},        {{100, 300, 600}, 200, 0.5f}, {{100, 300, 600}, 450, 5.0f / 6},
                        {{100, 300, 600}, 600, 1},      {{100, 300, 600}, 900, 1},    {{50, 50, 200}, 50, 1.0f / 3},
                        {{50, 50, 200}, 100, 7.0f / 9}, {{50, 50, 200}, 20, 0.4f / 3}};
  Open("CycleActivityChallengerUI");
  // The theme is part of the chest rows' IDs, so it is read once the event is open.
  const int theme = GetThemeChallengeThemeIndex();
  for (const auto& [chests, points, fill] : cases) {
    SCOPED_TRACE(fmt::format("chests at {} {} {}, {} points", chests[0], chests[1], chests[2], points));
    std::vector<std::string> rows;
    for (int chest = 0; chest < 3; ++chest)
      rows.push_back(
          fmt::format(R"({{"ID": "ThemeChallengeChest_{}_{}", "Ap": {}}})", theme, chest + 1, chests[chest]));
    PatchRows<TaskDataHandler>("[" + Join(rows, ", ") + "]");
    // Points add up in the inventory, so they are emptied before each grant. Without this the
    // third case would hold 0 + 200 + 450 = 650 points instead of 450.
    UserItemData_Utility::ReduceUserItemCount(UserItemType::ThemeChallengeTaskAp,
                                              Owned(UserItemType::ThemeChallengeTaskAp));
    Grant({fmt::format("ThemeChallengeTaskAp_{}", points)});
    // Nothing tells the open screen about the new rows and points; the wait gives it time to
    // refresh by itself.
    Drive("wait 1.1");
    EXPECT_FLOAT_EQ(GetUI<CycleActivityChallengerUI>()->view->m_obj_Panel->m_Bar->FillAmount(), fill);
  }
}

TEST_F(CycleScreensTest, ASprintIsWonAndPaidOnce) {
  Open("CycleActivitySprintUI");
  Drive("tap CycleActivitySprintUI.m_obj_Paenl.m_btn_Start");
  GoTo("2027-01-04 10:20:00");
  Complete(GetLimitTimeSprintTaskData());
  const char* lanes[] = {"One", "Two", "Three", "Four", "Five"};
  // The player's index in the ranking, counted from 0, picks the lane, so index 2 taps the box of
  // m_obj_Three.
  const std::string tapBox = fmt::format("tap CycleActivitySprintUI.m_obj_Paenl.m_obj_{}.m_obj_Box",
                                         lanes[GetLimitTimeSprintPlayerData()->index]);
  const int gems = Owned("Gem");
  Drive("wait 1.1\naudit");
  Drive(tapBox + "\nuntil ShowRewardUI");
  CloseReward();
  // The second tap on the same box leads to the rank pop-up instead of a reward. The gems are
  // compared only after it, so a second payment would show in the difference.
  Drive("wait 2\n" + tapBox + "\nuntil SprintRankRewardUI\nwait 0.5\naudit");
  EXPECT_EQ(Owned("Gem") - gems, GetLimitTimeSprintRankReward(1).front()->count);
}

TEST_F(CycleScreensTest, GiftPacksAreTakenInOrderInBothLayouts) {
  using namespace UserGiftBagData_Utility;
  const auto takeTwo = [this](const std::string& first, const std::string& second) {
    const auto press = [this](const std::string& cell) {
      Drive("tap CycleActivityGiftBagUI.m_obj_Panel." + cell + ".m_btn_Buy\nwait 0.5");
      CloseReward();
      Drive("wait 2");
      // Whichever cell was pressed, the count is that of the second pack in the list. That is why
      // pressing the first pack still returns 0 below.
      return GetLimitTimeGiftPackPurchaseCount(GetLimitTimeGiftPackIDList().at(1));
    };
    // The second pack cannot be had before the first: the same press gives 0 now and 1 once the
    // first pack has been taken.
    EXPECT_EQ(press(second), 0);
    EXPECT_EQ(press(first), 0);
    EXPECT_EQ(press(second), 1);
    UIModule::Instance()->HideAllUI();
  };
  Open("CycleActivityGiftBagUI");
  takeTwo("m_list_GiftOne[0].m_obj_One", "m_list_GiftOne[0].m_obj_Two");
  // A week later another turn runs, and its packs are laid out as single cells instead of two to a
  // row.
  Open("CycleActivityGiftBagUI", "2027-01-11 10:00:00");
  takeTwo("m_list_GiftTwo[0]", "m_list_GiftTwo[1]");
}

// Rows of two packs; a lone last pack, from the second row on, takes page 1 on an even row and 2 on an odd one.
TEST_F(CycleScreensTest, ALoneLastGiftPackHasItsOwnLookOnlyBelowTheFirstRow) {
  // Three packs put the lone one on row 1, which is odd, so page 2; five put it on row 2, which is
  // even, so page 1. A single pack is alone on row 0 and keeps page 0.
  const std::pair<int, std::vector<int>> cases[] = {{1, {0}}, {2, {0}}, {3, {0, 2}}, {5, {0, 0, 1}}, {6, {0, 0, 0}}};
  for (const auto& [packs, pages] : cases) {
    SCOPED_TRACE(fmt::format("{} packs", packs));
    std::vector<std::string> rows;
    // All six rows are written in each case. Those past the wanted number get a type that the
    // screen does not list, and a later, larger case turns them back into packs.
    for (int step = 1; step <= 6; ++step) {
      rows.push_back(fmt::format(R"({{"ID": "7101_{0}", "Type": "{1}_{0}"}})", step,
                                 step <= packs ? "LimitTimeGiftPack_1" : "Retired"));
    }
    PatchRows<ShopDataHandler>("[" + Join(rows, ", ") + "]");
    Open("CycleActivityGiftBagUI");
    const ui::List& list = *GetUI<CycleActivityGiftBagUI>()->view->m_obj_Panel->m_list_GiftOne;
    // Stops the test on a wrong row count, since the loop below uses the row as an index into
    // `pages`.
    ASSERT_EQ(list.ItemCount(), std::ssize(pages));
    for (int row = 0; row < list.ItemCount(); ++row)
      EXPECT_EQ(Cast<UI_GiftBagTwoItem>(list.CellOf(row))->m_c1_Show->Index(), pages[row]) << "row " << row;
    EXPECT_EQ(Cast<UI_GiftBagTwoItem>(list.CellOf(0))->m_obj_Two->IsVisible(), packs > 1);
    UIModule::Instance()->HideAllUI();
  }
}

TEST_F(CycleScreensTest, AFloorIsDugThroughAndClosingMidSwingLosesNothing) {
  EnterTheMineForTheSecondPrize("\naudit");
  // The chosen prize is only a key; the item built from it gives the ID to look up in the
  // inventory and the amount to expect.
  const ItemPtr prize = UserItemData_Utility::CreatUserItemDataByKey(GetExplorationSelectedBigPrize());
  const int before = Owned(prize->uuid);
  const int cell = DigToTheBigPrize();
  // Leaves without any wait after the last dig, so the screen closes while the swing is still
  // playing.
  Drive("tap CycleActivityExplorationUI.m_btn_Exit");

  Open("CycleActivityExplorationUI");
  // On the reopened floor the first tap on the prize's cell pays what was found, and the next one
  // goes down to floor 2. The amount is compared after both, so a second payment on the way down
  // would show.
  TapMineCell(cell);
  Drive("until ShowRewardUI");
  CloseReward();
  Drive("wait 2\naudit");
  TapMineCell(cell);
  Drive("wait 1.2");
  EXPECT_EQ(GetExplorationCurrentFloorIndex(), 2);
  EXPECT_EQ(Owned(prize->uuid) - before, prize->count);

  const int pickaxes = Owned("Pickaxe");
  Drive("tap CycleActivityExplorationUI.m_btn_Shop\nwait 1\naudit");
  Drive("tap CycleActivityExplorationShopUI.m_obj_Panel.m_list_Shop[1].m_btn_Buy\nuntil ShowRewardUI");
  EXPECT_GT(Owned("Pickaxe"), pickaxes);
}

// Prizes are listed from "key|floor" entries; the choice screen reads no other form.
TEST_F(CycleScreensTest, TheBigPrizesAreListedOnceEachFromTheirEarliestFloor) {
  // Gem_100 is named for floors 3 and 2 and is kept once, at 2, in the place where it first
  // appeared. Floors 0 and -3 are raised to 1. Entries without a key, without a floor or with "x"
  // for a floor are dropped, which leaves four. Spaces around an entry do no harm.
  SetRules(
      R"([{"Setting": "ExplorationRule", "F5": "Gem_100|3, Coin_500|2,Gem_100|2 , Gem_40, |4, Coin_9|, Coin_6|x, Coin_7|0, Coin_8|-3"}])");
  Open("CycleActivityExplorationAwardUI");
  struct Listed {
    const char* count;
    int floor, page;
  };
  const Listed listed[] = {{"100", 2, 2}, {"500", 2, 2}, {"7", 1, 0}, {"8", 1, 0}};
  const ui::List& list = *GetUI<CycleActivityExplorationAwardUI>()->view->m_obj_Panel->m_list_BigAward;
  ASSERT_EQ(list.ItemCount(), 4);
  for (int index = 0; index < 4; ++index) {
    const UI_obj_BigAwardItem& cell = *Cast<UI_obj_BigAwardItem>(list.CellOf(index));
    EXPECT_EQ(cell.m_obj_Item->m_ItemBtn->m_countText->Text(), listed[index].count);
    EXPECT_EQ(cell.m_txt_Unlock->Text(), fmt::format("Floor {}", listed[index].floor));
    EXPECT_EQ(cell.m_c1_State->Index(), listed[index].page);
  }
}

TEST_F(CycleScreensTest, TheMinesLineAsksForAPrizeUntilTheFirstDigAndATapWithoutPicksClicks) {
  const auto line = [] { return GetUI<CycleActivityExplorationUI>()->view->m_txt_GameProgress->Text(); };
  EnterTheMineForTheSecondPrize();
  EXPECT_EQ(line(), Lz().GetText("CycleActivityExplorationUI_001"));
  TapMineCell(0);
  Drive("wait 1.2");
  // The big prize may lie under cell 0 itself, and then the line has already moved on, so this
  // text is checked only when it does not.
  if (!HasExplorationBigPrizeDugCurrentFloor()) {
    EXPECT_EQ(line(), Lz().GetText("CycleActivityExplorationUI_010"));
  }
  // Cell 0 is dug already, so the search goes on from cell 1; if the prize was under cell 0, the
  // loop does not run and `cell` stays 0.
  int cell = 0;
  while (!HasExplorationBigPrizeDugCurrentFloor() && cell < 15) TapMineCell(++cell);
  // Keeps cell + 1, which is tapped further down, within the cells that the search covers.
  ASSERT_LT(cell, 15);
  Drive("wait 1.5");
  TapMineCell(cell);
  Drive("until ShowRewardUI");
  CloseReward();
  Drive("wait 2");
  EXPECT_EQ(line(), Lz().GetText("CycleActivityExplorationUI_011"));

  // With no pickaxe left, a tap on a cell cannot dig; it must sound the click and open the shop
  // instead.
  UserItemData_Utility::ReduceUserItemCount("Pickaxe", Owned("Pickaxe"));
  Drive("wait 0.5");
  // The listener is called in place, so that no frame passes and the sounds that it starts are still playing.
  ui::TouchEvent tap;
  GetUI<CycleActivityExplorationUI>()->view->m_obj_ListPanel->m_list_Call->CellOf(cell + 1)->onClick.Emit(tap);
  const std::string click = ResPathSound::Get(SoundAssetsEnum::Click);
  EXPECT_TRUE(std::ranges::any_of(AudioModule::Instance()->controller.Playing(),
                                  [&click](const auto& sound) { return sound->path == click; }));
  Drive("wait 0.5");
  EXPECT_TRUE(IsShown("CycleActivityExplorationShopUI"));
}

// The stairs down are taken in a transition that changes the floor half-way. Closed before that, the mine is still on
// the floor, with its finds waiting; closed after it, the floor has changed and its finds are paid; either way, once.
class MineClosedDuringTheFloorChangeTest : public CycleScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(MineClosedDuringTheFloorChangeTest, LosesNothingAndPaysOnce) {
  const bool pastHalfWay = GetParam();
  EnterTheMineForTheSecondPrize();
  const ItemPtr prize = UserItemData_Utility::CreatUserItemDataByKey(GetExplorationSelectedBigPrize());
  const int before = Owned(prize->uuid);
  const int cell = DigToTheBigPrize();
  Drive("wait 1.5");
  TapMineCell(cell);  // The stairs' find is claimed with the others.
  Drive("until ShowRewardUI");
  CloseReward();
  Drive("wait 2");
  // The prize is paid before the stairs are taken, so the same comparison at the end of the test
  // catches a second payment.
  ASSERT_EQ(Owned(prize->uuid) - before, prize->count);

  const double halfWay = GetUI<CycleActivityExplorationUI>()->view->m_showAnim->Duration() / 2;
  TapMineCell(cell);
  // Closes either 0.1 seconds after the floor has changed or at a quarter of the first half, which
  // is an eighth of the whole transition.
  Wait(pastHalfWay ? halfWay + 0.1 : halfWay / 4);
  UIModule::Instance()->HideUI("CycleActivityExplorationUI");
  // Gives whatever the closed screen may have left running time to finish, so that a late floor
  // change would be seen here.
  Wait(2);
  EXPECT_EQ(GetExplorationCurrentFloorIndex(), pastHalfWay ? 2 : 1);

  Open("CycleActivityExplorationUI");
  // Closed early, the mine is still on floor 1 and the stairs have to be tapped again; closed
  // late, it is on floor 2 already.
  if (!pastHalfWay) {
    TapMineCell(cell);
    Drive("wait 1.5");
  }
  EXPECT_EQ(GetExplorationCurrentFloorIndex(), 2);
  EXPECT_EQ(Owned(prize->uuid) - before, prize->count);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterHalfWay, MineClosedDuringTheFloorChangeTest, testing::Bool());

TEST_F(CycleScreensTest, ARivalWhoseIconNamesNoKingShowsTheDefaultHead) {
  Open("CycleActivitySprintUI");
  Drive("tap CycleActivitySprintUI.m_obj_Paenl.m_btn_Start");
  // Rivals made up when the ranking has too few carry the player's own head, which is no "<king>_<level>".
  std::vector<SprintData> racers = GetLimitTimeSprintDataList();
  // These cover a name without an underscore, one with an underscore but no king before it, an
  // empty one and a bare underscore. With four rivals, each text is used once.
  const char* icons[] = {"Head11002", "Robot_head", "", "_"};
  int next = 0;
  for (SprintData& racer : racers) {
    if (!IsLimitTimeSprintPlayerData(racer)) racer.fake.iconUrl = icons[next++ % 4];
  }
  SaveLimitTimeSprintDataList(racers);
  // Closed and opened again, so that the lanes are drawn from the saved list and not from the one
  // shown before.
  UIModule::Instance()->HideAllUI();
  Open("CycleActivitySprintUI");

  const std::string head = WornPicture(UserHeadData_Utility::GetDefaultHeadId(), ResPath::GetItem_Head);
  // Were the default picture empty, a lane that shows no picture at all would pass the comparison
  // below.
  ASSERT_FALSE(head.empty());
  const UI_CycleActivitySprintPanel& panel = *GetUI<CycleActivitySprintUI>()->view->m_obj_Paenl;
  int rivals = 0;
  for (const auto& lane : {panel.m_obj_One, panel.m_obj_Two, panel.m_obj_Three, panel.m_obj_Four, panel.m_obj_Five}) {
    if (lane->m_c1_Who->Index() != 1) continue;
    EXPECT_EQ(lane->m_img_Head->Url(), head) << lane->m_txt_Name->Text();
    ++rivals;
  }
  // Makes sure that the loop really compared four rivals and did not skip them all.
  EXPECT_EQ(rivals, 4);
}

TEST_F(CycleScreensTest, AFindIsShownAsWhatWasGrantedAndNotAsItsRandomKey) {
  std::string rows = "[";
  // One row for each of three depths, each with a random hero as its single bonus, so whatever is
  // drawn on them has to be turned into a real hero.
  for (int depth = 1; depth <= 3; ++depth) {
    rows += fmt::format(R"({}{{"LotteryID": "Exploration_{}", "Bonus": "RandomHero_2_1", "Weight": 1}})",
                        depth > 1 ? ", " : "", depth);
  }
  SetRows<LotteryDataHandler>(rows + "]");
  EnterTheMineForTheSecondPrize();
  const auto heroes = [] {
    std::map<std::string, int> counts;
    // Heroes are counted by table ID, so a further copy of one already held is noticed as well as
    // a new one.
    for (const ItemPtr& hero : UserItemData_Utility::GetItemsByType(UserItemType::Hero)) counts[hero->tableID] += 1;
    return counts;
  };
  const std::map<std::string, int> before = heroes();
  int cell = 0;
  TapMineCell(cell);
  Drive("wait 1.2");
  // The big prize is not a random hero. If it lay under cell 0, the next cell is dug to get an
  // ordinary find.
  if (HasExplorationBigPrizeDugCurrentFloor()) TapMineCell(++cell), Drive("wait 1.2");
  std::string granted;
  for (const auto& [hero, count] : heroes()) {
    if (count > (before.contains(hero) ? before.at(hero) : 0)) granted = hero;
  }
  ASSERT_FALSE(granted.empty());

  TapMineCell(cell);
  Drive("until ShowRewardUI\nwait 0.5");
  // The dump of the reward list holds the icons' addresses, and the granted hero's ID is part of
  // its icon's path.
  const std::string shown = Drive("tree ShowRewardUI.m_List");
  EXPECT_NE(shown.find("Icon/Unit/" + granted + "/"), std::string::npos) << shown;
  EXPECT_TRUE(UserItemData_Utility::GetItemsByType(UserItemType::RandomHero).empty());
}

TEST_F(CycleScreensTest, AShopRowReusedForAPackWithoutADiscountLosesTheBadgeOfThePackBefore) {
  Open("CycleActivityExplorationShopUI");
  const auto row = [](int index) {
    return Cast<UI_ExplorationShopItem>(
        GetUI<CycleActivityExplorationShopUI>()->view->m_obj_Panel->m_list_Shop->CellOf(index));
  };
  const int last = GetUI<CycleActivityExplorationShopUI>()->view->m_obj_Panel->m_list_Shop->ItemCount() - 1;
  const std::string name = row(0)->m_txt_ItemName->Text();
  // The setting that the test needs: the first row without a badge and the last one with it.
  // Otherwise a badge left behind could not be told from a correct one.
  ASSERT_TRUE(row(0)->m_img_Discount->Url().empty());
  ASSERT_FALSE(row(last)->m_img_Discount->Url().empty());

  // Sold out, the free pack moves to the last row, which showed a discounted pack.
  while (UserGiftBagData_Utility::GetRemainingPurchaseCount("7201_1") > 0)
    UserGiftBagData_Utility::AddOrUpdateCycleActivityShopGift("ExplorationGift", "7201_1", Now());
  Drive("wait 1.2\naudit");
  EXPECT_EQ(row(last)->m_txt_ItemName->Text(), name);
  EXPECT_TRUE(row(last)->m_img_Discount->Url().empty());
  EXPECT_FALSE(row(0)->m_img_Discount->Url().empty());
}

// Each screen closes by itself when its turn ends under it, and what was earned and not claimed waits to be paid once.
TEST_F(CycleScreensTest, EachScreenClosesWhenItsTurnEndsUnderIt) {
  for (const char* screen : {"CycleActivityChallengerUI", "CycleActivitySprintUI", "CycleActivityGiftBagUI",
                             "CycleActivityExplorationUI", "CycleActivityExplorationShopUI"}) {
    SCOPED_TRACE(screen);
    // Open also sets the clock back to the first day, after the round before has moved it past the
    // turn's end.
    Open(screen);
    ASSERT_TRUE(IsShown(screen));
    GoTo("2027-01-08 00:00:01");
    Drive("wait 1.2");
    EXPECT_FALSE(IsShown(screen));
    EXPECT_FALSE(IsShown("ShowRewardUI"));
    UIModule::Instance()->HideAllUI();
  }
}

}  // namespace cycle_screens_test
