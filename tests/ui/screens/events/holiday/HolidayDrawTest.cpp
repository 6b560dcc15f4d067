/*
 * Plays the two holiday draws and the holiday store with lottery rows made for each test. Rows
 * written by the fixture are read by the lottery code, whose draws move counters in the player
 * data; later tests go the longer way, pressing buttons on an open screen and comparing what the
 * player owns before and after. Tests steer chance through weights and maximum counts, so that a
 * single prize can be won. The order matters: prizes and tickets are set before a screen opens,
 * and the clock must stand inside the event.
 */
#include <fmt/format.h>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "tests/support/PlayerTest.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/events/holiday/FerrisWheelLottery.h"
#include "ui/screens/events/holiday/HolidayLottery.h"
#include "ui/screens/events/holiday/TimeActivityDrawInfoUI.h"
#include "ui/screens/events/holiday/TimeActivityDrawUI.h"
#include "ui/screens/events/holiday/TimeActivityShopUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoDrawUI.h"
#include "views/NewYearUI/UI_CjDrawItem.h"
#include "views/NewYearUI/UI_CjWheel.h"
#include "views/NewYearUI/UI_ShopItem.h"
#include "views/NewYearUI/UI_TimeActivityDrawUI.h"
#include "views/NewYearUI/UI_TimeActivityShopUI.h"

namespace holiday_draw_test {

using namespace UserTimeActivityData_Utility;
constexpr char kFestival[] = "Holiday1OpenRule";
constexpr char kArena[] = "Holiday2OpenRule";

// One lottery row in the form SetPrizes needs. A prize with a limit is a guaranteed one, and a
// maxDraw of 0 means that it can't be won at all, which is how the tests below leave a single
// possible winner.
struct Prize {
  std::string bonus;
  float weight;
  int maxDraw;
  std::string limit = "";
  int amount1 = 1, amount2 = 1;
};

class HolidayDrawTest : public PlayerTest {
 protected:
  void SetUpTables() override {
    // The two events don't overlap, so a test of the second one has to move the clock to February.
    // The 0.5 in the lottery rules is the share of a prize's limit from which its chance starts to
    // grow: with a limit of 100, from the 50th draw.
    SetRules(R"([
      {"Setting": "Holiday1OpenRule", "F1": 0, "F5": "2027|1|1", "F6": "2027|1|20", "F7": "2027|1|22"},
      {"Setting": "Holiday2OpenRule", "F1": 0, "F5": "2027|2|1", "F6": "2027|2|20", "F7": "2027|2|22"},
      {"Setting": "Holiday1Lottery", "F1": 1, "F2": 10, "F3": 0.5, "F4": 1},
      {"Setting": "Holiday2Lottery", "F1": 1, "F2": 10, "F3": 0.5, "F4": 1}])");
  }

  // Builds the rows as one JSON text. Doubled braces come out of the formatting as single ones,
  // and the comma depends on whether a row was written before, so the first row gets none. A row
  // with a limit also gets 1 as its second Probability value, the others 0.
  static void SetPrizes(std::string_view pool, const std::vector<Prize>& prizes) {
    std::string rows;
    for (const Prize& prize : prizes) {
      rows += fmt::format(
          R"({}{{"LotteryID": "{}", "Bonus": "{}", "Weight": {}, "MaxDraw": {}, "Limit": "{}", "Amount1": {},
              "Amount2": {}, "Probability": [0, {}], "RareC": 2}})",
          rows.empty() ? "" : ",", pool, prize.bonus, prize.weight, prize.maxDraw, prize.limit, prize.amount1,
          prize.amount2, prize.limit.empty() ? 0 : 1);
    }
    SetRows<LotteryDataHandler>("[" + rows + "]");
  }

  // The clock has to move first, because the open state is worked out from the current time.
  // Screens that are already open see the change too, which the interrupted draws use to end the
  // event under a spin.
  static void OpenOn(std::string_view day) {
    SetNow(At(day));
    UserActivity_Utility::TimeActivityOpenState();
  }

  // Reads the rows at the moment of the call, so it must come after SetPrizes and be called again
  // when the prizes change. An index in the result is the index that draws and win counts use.
  static HolidayLottery::PrizeRows Festival() { return HolidayLottery::DrawOrder(kFestival); }
};

TEST_F(HolidayDrawTest, TheGrandPrizeComesAtItsLimitAndEveryGrandPrizeRestartsTheCount) {
  // With a factor of 2 growth would start at twice the limit, draw 6 of 3, which never comes. What
  // brings the king is then its small weight or the limit itself.
  SetRules(R"([{"Setting": "Holiday1Lottery", "F1": 1, "F2": 10, "F3": 2, "F4": 3}])");  // No growing bonus.
  // The king is written second on purpose, to show that the draw order and not the table order
  // puts it at index 0. Both maximum counts are far above the 30 draws, so neither prize runs out.
  SetPrizes("Holiday1Lottery", {{"Coin", 1000, 999}, {"King_11004", 1, 99, "3"}});
  const HolidayLottery::PrizeRows prizes = Festival();
  ASSERT_EQ(prizes.at(0)->Bonus, "King_11004");  // The guaranteed prize leads the draw order.

  int kings = 0;
  for (int draw = 1; draw <= 30; ++draw) {
    const std::optional<HolidayLottery::Drawn> drawn = HolidayLottery::DrawOneItem(kFestival, prizes);
    ASSERT_TRUE(drawn);
    if (drawn->index == 0) {
      ++kings;
      // The count since the last grand prize goes back to zero on a lucky early win as well as on
      // a guaranteed one.
      EXPECT_EQ(TotalDrawTime(kFestival), 0) << "draw " << draw;
    }
    EXPECT_LT(TotalDrawTime(kFestival), 3) << "draw " << draw;
  }
  // At worst each king takes three draws, two coins and then the sure one, so 30 draws give at
  // least 30 / 3 = 10. Lucky draws can only add to that.
  EXPECT_GE(kings, 10);
  EXPECT_EQ(GetCJDrawTime(kFestival, 0), kings);
  // This counter goes on through the resets, so it still tells how many draws were made in all.
  EXPECT_EQ(TotalDrawTimeNoReset(kFestival), 30);
}

TEST_F(HolidayDrawTest, TheShownChanceOfTheGrandPrizeGrowsFromItsShareOfTheLimit) {
  SetPrizes("Holiday1Lottery", {{"Coin", 999, 999}, {"King_11004", 1, 9, "100"}});
  const struct {
    int drawsSince;
    // The growth is added to the king's weight of 1 and so to the total too. After 49 draws the
    // next is number 50: 1000 / (100 - 50) = 20, so the king has 21 of 21 + 999 = 1020. Past the
    // limit the addition stays at 1000 instead of dividing by zero or turning negative.
    double kingChance;
  } cases[] = {// Below half the limit, its own weight; from there 1000 / (100 - draw number); at the limit, 1000.
               {0, 1 / 1000.0},   {48, 1 / 1000.0},    {49, 21 / 1020.0},
               {59, 26 / 1025.0}, {99, 1001 / 2000.0}, {120, 1001 / 2000.0}};
  for (const auto& sample : cases) {
    // Adding to a counter that still held the last case's draws would test the wrong number, so it
    // starts again from zero.
    ResetTotalDrawTime(kFestival);
    AddTotalDrawTime(kFestival, sample.drawsSince);
    const std::vector<double> chances =
        HolidayLottery::GetRealProbabilityByWeight(kFestival, Festival(), HolidayLottery::Weights::kWhole);
    EXPECT_NEAR(chances.at(0), sample.kingChance, 1e-6) << sample.drawsSince;
    EXPECT_NEAR(chances.at(0) + chances.at(1), 1, 1e-6);
  }
  // Four decimals are kept even when they are zeros, so the shown chances line up in width.
  EXPECT_EQ(HolidayLottery::ToPercentText(1 / 3.0), "33.3333%");
  EXPECT_EQ(HolidayLottery::ToPercentText(0.5), "50.0000%");
  EXPECT_EQ(HolidayLottery::ToPercentText(0), "0.0000%");
}

TEST_F(HolidayDrawTest, PrizesRunOutAndTheirAmountsStopShortOfTheTop) {
  // Equal weights make each draw an even chance until the coins run out. Coins give 10 to 19, as
  // the upper amount is left out, while equal amounts such as 3 and 3 give exactly 3.
  SetPrizes("Holiday1Lottery", {{"Coin", 5, 2, "", 10, 20}, {"Gem", 5, 100, "", 3, 3}});
  const HolidayLottery::PrizeRows prizes = Festival();
  int coins = 0;
  for (int draw = 0; draw < 40; ++draw) {
    const std::optional<HolidayLottery::Drawn> drawn = HolidayLottery::DrawOneItem(kFestival, prizes);
    ASSERT_TRUE(drawn);
    // The reward key ends in the amount, as in "Coin_13", so the part after the last underscore is
    // the number drawn.
    const int amount = ParseInt(AfterLast(drawn->rewardKey, '_'));
    if (drawn->index == 0) {
      ++coins;
      EXPECT_GE(amount, 10);
      EXPECT_LT(amount, 20);
    } else {
      EXPECT_EQ(drawn->rewardKey, "Gem_3");
    }
  }
  // Forty even chances all but surely bring both coins: fewer than two would need odds of 41 in 2
  // to the 40th. A third is ruled out by the maximum count, after which the shown chance is 0 too.
  EXPECT_EQ(coins, 2);
  EXPECT_EQ(HolidayLottery::GetRealProbabilityByWeight(kFestival, prizes, HolidayLottery::Weights::kWhole).at(0), 0);

  // The win counts carry over from the draws above. Coin has two wins of its five, so it is not
  // used up: its weight of 0.5, cut to 0, is what rules it out.
  SetPrizes("Holiday1Lottery", {{"Coin", 0.5f, 5}, {"Gem", 0, 5}});  // Weights that cut to nothing.
  EXPECT_FALSE(HolidayLottery::CanDraw(kFestival, Festival()));
  EXPECT_FALSE(HolidayLottery::DrawOneItem(kFestival, Festival()));
  // A draw that finds no prize returns nothing and leaves the counter at the 40 made before.
  EXPECT_EQ(TotalDrawTimeNoReset(kFestival), 40);
}

TEST_F(HolidayDrawTest, TheTutorialsDrawGivesOneDuelTicketShownOnItsCard) {
  // The ticket row is made unlikely, 1 against 100 for the coins, and would give 2. The tutorial's
  // draw must get past both the weights and the row's own amount.
  SetPrizes("Holiday1Lottery",
            {{"King_11004", 1, 3, "100"}, {"Coin", 100, 99}, {"Holiday1Currency3", 1, 99, "", 2, 2}});
  const std::optional<HolidayLottery::Drawn> drawn = HolidayLottery::DrawOneItem(kFestival, Festival(), true);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->rewardKey, "Holiday1Currency3_1");
  EXPECT_EQ(drawn->index, 2);
  // The win is counted on the ticket's own card like any other, so the tutorial uses up one of its
  // 99.
  EXPECT_EQ(GetCJDrawTime(kFestival, 2), 1);
}

TEST_F(HolidayDrawTest, TheWheelTurnsBackwardsAtLeastTheAskedTurnsAndBringsTheCardToTheFront) {
  std::vector<Ref<NewYearUI::UI_CjDrawItem>> cards;
  // The test makes these cards itself and no screen owns them, so it also has to dispose of them
  // at the end.
  for (int card = 0; card < 5; ++card) cards.emplace_back(NewYearUI::UI_CjDrawItem::CreateInstance().Get());
  FerrisWheelLottery wheel;
  wheel.LayoutItems(cards);
  EXPECT_NEAR(cards[0]->Y(), 120, 0.01);  // The first card starts in front.

  wheel.Update(1);  // Turns a little first, so that the spin starts from an odd angle.
  // One second is far more than the 0.1 this spin takes, so it is over when the next begins.
  // Otherwise the next call would count as asked again during a spin and keep the old target.
  wheel.SpinTo(1, 1, 0.1f);
  wheel.Update(1);
  wheel.SpinTo(3, 5, 4);
  // The angle falls as the wheel turns backwards, so start minus target is positive. Five whole
  // turns are 1800 degrees, and the rest that brings card 3 to the front is less than one more
  // turn, hence below 2160.
  const float turned = wheel.startAngleVal - wheel.targetAngleVal;
  EXPECT_GE(turned, 5 * 360.0f);
  EXPECT_LT(turned, 6 * 360.0f);
  wheel.SpinTo(0, 50, 2);  // Asked again while it spins: only the time changes.
  EXPECT_EQ(wheel.duration, 2);
  // Runs past the new duration of 2 seconds in one step. The wheel must stop on its target and not
  // overshoot, and the target is still card 3, not the card 0 of the second request.
  wheel.Update(2.5f);
  EXPECT_FALSE(wheel.isSpinning);
  // The front seat is the middle at the lowest point, where a card has its full size, full opacity
  // and the highest sorting order.
  EXPECT_NEAR(cards[3]->X(), 0, 0.01);
  EXPECT_NEAR(cards[3]->Y(), 120, 0.01);
  EXPECT_NEAR(cards[3]->Scale().x, 1, 0.001);
  EXPECT_NEAR(cards[3]->m_Bg->Alpha(), 1, 0.001);
  for (const auto& card : cards) EXPECT_LE(card->SortingOrder(), cards[3]->SortingOrder());
  for (const auto& card : cards) card->Dispose();
}

TEST_F(HolidayDrawTest, TheArenasOddsScreenMakesOneRewardOfAPrizeRow) {
  // The count is the first amount above zero, or 1 when neither is: 3 and 9 give 3, 0 and 5 give
  // 5, -2 and -1 give 1. The upper amount is no range here, unlike in a draw.
  const struct { int amount1, amount2, count; } cases[] = {{3, 9, 3}, {0, 5, 5}, {0, 0, 1}, {-2, -1, 1}};
  for (const auto& sample : cases) {
    LotteryData row{.Bonus = "Gem", .Amount1 = sample.amount1, .Amount2 = sample.amount2, .RareC = 4};
    const ItemPtr item = TimeActivityTwoDrawInfoUI::CreateLotteryRewardItemData(row);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->count, sample.count) << sample.amount1 << " " << sample.amount2;
    EXPECT_EQ(item->rare, 4);
  }
}

// Adds an open festival to the draw fixture, since the screens depend on it. The base set-up has
// to run first, because opening the event reads the rules it loads.
class HolidayDrawScreenTest : public HolidayDrawTest {
 protected:
  void SetUp() override {
    HolidayDrawTest::SetUp();
    OpenOn("2027-01-05 10:00:00");
  }
};

TEST_F(HolidayDrawScreenTest, APressDuringTheSpinIsIgnoredAndTheWheelStopsOnThePrizeGranted) {
  // Only the fourth card can be won.
  SetPrizes("Holiday1Lottery", {{"King_11004", 1, 0, "100"},
                                {"KingSplinter_4_5", 1, 0},
                                {"Kingfragment_11004_2", 1, 0},
                                {"Holiday1Currency2", 5, 99, "", 25, 25},
                                {"Holiday1Currency3", 1, 0}});
  Grant({"Holiday1Currency1_20"});
  const Ptr<TimeActivityDrawUI> screen = ShowUI<TimeActivityDrawUI>();
  screen->Init(kFestival);
  // Gives the screen time to finish coming in, so that the press below falls on a screen at rest.
  Wait(0.5);
  screen->view->m_DrawBtn1->FireClick();
  Wait(0.5);
  // Half a second is still inside the spin. A single draw costs 1 ticket, so 19 of 20 left means
  // that neither the second single press nor the ten-draw button was paid for.
  screen->view->m_DrawBtn1->FireClick();
  screen->view->m_DrawBtn2->FireClick();
  EXPECT_EQ(Owned("Holiday1Currency1"), 19);
  EXPECT_EQ(Owned("Holiday1Currency2"), 25);  // Granted at once; the spin only shows it.
  EXPECT_EQ(screen->view->m_isAnimationing->Index(), 1);

  WaitUntil([] { return IsShown("ShowRewardUI"); }, 6);
  const NewYearUI::UI_CjWheel& wheel = *screen->view->m_wheel;
  // A larger y is further down, and the front seat is the lowest, so the fourth card has to be
  // below the other four.
  for (const auto& card : {wheel.m_item0, wheel.m_item1, wheel.m_item2, wheel.m_item4})
    EXPECT_LT(card->Y(), wheel.m_item3->Y());
  EXPECT_EQ(screen->view->m_isAnimationing->Index(), 0);
}

// The king's countdown to its sure draw hangs outside its card, and must stay clear of the other cards wherever the
// wheel has left the king: each draw here can only win one card, which brings the king to another seat.
TEST_F(HolidayDrawScreenTest, TheKingsCountdownStaysClearOfTheOtherCardsAtEverySeat) {
  const std::vector<std::string> others{"KingSplinter_4_5", "Kingfragment_11004_2", "Holiday1Currency2",
                                        "Holiday1Currency3"};
  // Pass 0 draws nothing and measures the wheel as first laid out. Passes 1 to 4 each bring a
  // different card to the front, which moves the king to the four remaining seats.
  for (int winner = 0; winner <= Count(others); ++winner) {
    SCOPED_TRACE(fmt::format("won card {}", winner));
    // Weight 0 keeps the king from being won, while its maximum of 3 keeps it available, so its
    // countdown stays on show. The few draws made here stay far below the 50th, where its chance
    // would begin to grow.
    std::vector<Prize> prizes{{"King_11004", 0, 3, "100"}};
    for (int other = 0; other < Count(others); ++other) {
      prizes.push_back({others[other], other + 1 == winner ? 1.0f : 0.0f, 99});
    }
    SetPrizes("Holiday1Lottery", prizes);
    Grant({"Holiday1Currency1_1"});
    const Ptr<TimeActivityDrawUI> screen = ShowUI<TimeActivityDrawUI>();
    screen->Init(kFestival);
    Wait(0.5);
    if (winner > 0) {
      screen->view->m_DrawBtn1->FireClick();
      WaitUntil([] { return IsShown("ShowRewardUI"); }, 6);
      // The pop-up is put away and the screen left to settle before anything is measured.
      UIModule::Instance()->HideUI("ShowRewardUI");
      Wait(0.5);
    }

    const NewYearUI::UI_CjWheel& wheel = *screen->view->m_wheel;
    const NewYearUI::UI_CjDrawItem& king = *wheel.m_item0;
    ASSERT_TRUE(king.m_leftt1->IsOnScreen());
    // The countdown is made of two parts, and the smallest rectangle around both is what must not
    // touch a card.
    const Rect countdown = king.m_leftt1->GlobalBounds().Union(king.m_leftt2->GlobalBounds());
    for (const auto& card : {wheel.m_item1, wheel.m_item2, wheel.m_item3, wheel.m_item4}) {
      EXPECT_TRUE(countdown.Intersection(card->GlobalBounds()).IsEmpty())
          << "the countdown at y " << countdown.y << " runs into the card at y " << card->GlobalBounds().y;
    }
    // The next pass has to open the screen afresh, so that it lays out the wheel from the new
    // prizes.
    UIModule::Instance()->HideUI(TimeActivityDrawUI::UIName);
    Wait(0.1);
  }
}

TEST_F(HolidayDrawScreenTest, AnArenaPressDuringTheRoundIsIgnoredUntilItsPopUpHasCome) {
  OpenOn("2027-02-05 10:00:00");
  // The arena's board takes 16 prizes. A maximum of 0 leaves the coins and the king on the board
  // but out of the draw, so the Gem in row 7 is sure to come.
  std::vector<Prize> prizes(16, Prize{"Coin", 1, 0});
  prizes[4] = {"King_11005", 1, 0, "100"};
  prizes[7] = {"Gem", 1, 99, "", 5, 5};
  SetPrizes("Holiday2Lottery", prizes);
  Grant({"Holiday2Currency1_20"});
  const Ptr<TimeActivityTwoDrawUI> screen = ShowUI<TimeActivityTwoDrawUI>();
  screen->Init(kArena);
  Wait(0.5);
  screen->view->m_DrawBtn1->FireClick();
  Wait(0.5);
  screen->view->m_DrawBtn1->FireClick();
  screen->view->m_DrawBtn2->FireClick();
  EXPECT_EQ(Owned("Holiday2Currency1"), 19);
  EXPECT_EQ(Owned("Gem"), 5);
  EXPECT_EQ(TotalDrawTimeNoReset(kArena), 1);

  WaitUntil([] { return IsShown("ShowRewardUI"); }, 8);
  // Checked again after the round: the two ignored presses were dropped, not saved up and paid for
  // later.
  EXPECT_EQ(Owned("Holiday2Currency1"), 19);
  UIModule::Instance()->HideUI("ShowRewardUI");
  Wait(0.5);
  screen->view->m_DrawBtn1->FireClick();  // Once the pop-up has come, presses count again.
  EXPECT_EQ(Owned("Holiday2Currency1"), 18);
}

TEST_F(HolidayDrawScreenTest, AMilestonesRandomRewardIsDrawnBeforeItIsGrantedAndShown) {
  SetPrizes("Holiday1Lottery", {{"King_11004", 1, 0, "100"}, {"Holiday1Currency2", 5, 99, "", 25, 25}});
  // Sets the first milestone at a single draw and makes its reward a random hero, which has to be
  // turned into a real one before the player gets it.
  PatchRows<TaskDataHandler>(R"([{"ID": "Holiday1LotteryMilestone1", "Ap": 1, "ChestReward": ["RandomHero_2_1"]}])");
  Grant({"Holiday1Currency1_1"});
  const Ptr<TimeActivityDrawUI> screen = ShowUI<TimeActivityDrawUI>();
  screen->Init(kFestival);
  Wait(0.5);
  screen->view->m_DrawBtn1->FireClick();
  WaitUntil([] { return IsShown("ShowRewardUI"); }, 6);
  // The draw's own pop-up must be gone, or the wait for the milestone's pop-up below would be met
  // at once by the old one.
  UIModule::Instance()->HideUI("ShowRewardUI");
  Wait(0.5);

  Drive("tap TimeActivityDrawUI.m_rewardList[0]\nuntil ShowRewardUI\nwait 0.5");
  const ItemList heroes = UserItemData_Utility::GetItemsByType(UserItemType::Hero);
  // Stops the test here if no hero came, since the last entry of an empty list is read further
  // down.
  ASSERT_FALSE(heroes.empty());
  EXPECT_TRUE(UserItemData_Utility::GetItemsByType(UserItemType::RandomHero).empty());
  // The hero granted and the hero shown must be the same one. Drawing once for the inventory and
  // again for the pop-up would make them differ. The slash on both sides of the id keeps a shorter
  // id from matching inside a longer one.
  const std::string shown = Drive("tree ShowRewardUI.m_List");
  EXPECT_NE(shown.find("Icon/Unit/" + heroes.back()->tableID + "/"), std::string::npos) << shown;
}

// A draw left in mid-spin, by closing its screen or by the event ending: it is paid once and granted once, and the
// screen is not stuck on it when it opens again.
struct Interruption {
  const char* name;
  bool arena;
  // Either 1 or 10. It picks the button and is also the number of tickets the press costs.
  int draws;
  // True moves the clock past the event's end in mid-spin; false hides the screen by hand.
  bool eventEnds;
};

class HolidayDrawInterruptedTest : public HolidayDrawScreenTest, public testing::WithParamInterface<Interruption> {};

TEST_P(HolidayDrawInterruptedTest, LosesNothingAndPaysNothingTwice) {
  const Interruption& cut = GetParam();
  const std::string event = cut.arena ? kArena : kFestival;
  const std::string screen = cut.arena ? "TimeActivityTwoDrawUI" : "TimeActivityDrawUI";
  const std::string tickets = cut.arena ? "Holiday2Currency1" : "Holiday1Currency1";
  if (cut.arena) {
    OpenOn("2027-02-05 10:00:00");
    std::vector<Prize> prizes(16, Prize{"Coin", 1, 0});
    prizes[4] = {"King_11005", 1, 0, "100"};
    prizes[7] = {"Gem", 1, 99, "", 5, 5};
    SetPrizes("Holiday2Lottery", prizes);
  } else {
    SetPrizes("Holiday1Lottery", {{"King_11004", 1, 0, "100"},
                                  {"KingSplinter_4_5", 1, 0},
                                  {"Kingfragment_11004_2", 1, 0},
                                  {"Gem", 5, 99, "", 5, 5},
                                  {"Holiday1Currency3", 1, 0}});
  }
  Grant({tickets + "_20"});
  const int gems = Owned("Gem");
  // Both draw screens share a base class, so a single cast serves either holiday. As a cast to a
  // reference it throws if the screen is of another kind, instead of going on with nothing
  // initialised.
  const auto open = [&] {
    Drive("show " + screen + "\nwait 0.1");
    dynamic_cast<TimeActivityScreen&>(*UIModule::Instance()->GetUI(screen)).Init(event);
    Wait(0.5);
  };
  const std::string press = fmt::format("tap {}.m_DrawBtn{}", screen, cut.draws == 1 ? 1 : 2);

  open();
  Drive(press + "\nwait 0.5");
  // Makes sure that the draw is still running. If its reward were already on show, there would be
  // no spin left to cut short.
  ASSERT_FALSE(IsShown("ShowRewardUI"));
  if (cut.eventEnds) {
    // One second after the last day named in the rules, F7, which itself still belongs to the
    // event.
    OpenOn(cut.arena ? "2027-02-23 00:00:01" : "2027-01-23 00:00:01");
  } else {
    UIModule::Instance()->HideUI(screen);
  }
  // A full draw shows its pop-up within 8 seconds, so a leftover timer or animation would have
  // shown itself by now.
  Wait(8);
  EXPECT_FALSE(IsShown("ShowRewardUI"));
  EXPECT_FALSE(IsShown(screen));
  // The prizes count although nothing was shown, because they are granted at the press: 5 gems for
  // one draw, 50 for ten.
  EXPECT_EQ(Owned("Gem") - gems, 5 * cut.draws);
  // What follows opens the screen and draws again, which needs a running event.
  if (cut.eventEnds) return;

  EXPECT_EQ(Owned(tickets), 20 - cut.draws);
  EXPECT_EQ(TotalDrawTimeNoReset(event), cut.draws);
  // The reopened screen must neither replay the old draw nor wait for its end. The second press
  // then has to work as usual.
  open();
  Wait(8);
  EXPECT_FALSE(IsShown("ShowRewardUI"));
  Drive(press);
  Drive("until ShowRewardUI 8");
  // With ten draws, 20 - 2 * 10 leaves no ticket and the gems come to 100, so the 20 tickets
  // granted are just enough for both presses.
  EXPECT_EQ(Owned(tickets), 20 - 2 * cut.draws);
  EXPECT_EQ(Owned("Gem") - gems, 10 * cut.draws);
}

// Closing is tried with one draw and with ten on both screens, the event's end once on each. The
// names become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(BothHolidays, HolidayDrawInterruptedTest,
                         testing::Values(Interruption{"FestivalOnceClosed", false, 1, false},
                                         Interruption{"FestivalTenClosed", false, 10, false},
                                         Interruption{"FestivalOnceEnded", false, 1, true},
                                         Interruption{"ArenaOnceClosed", true, 1, false},
                                         Interruption{"ArenaTenClosed", true, 10, false},
                                         Interruption{"ArenaTenEnded", true, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolidayDrawScreenTest, ADrawWithNothingToWinCostsNothing) {
  // Both prizes still have wins left, so it is the zero weights alone that leave nothing to draw.
  SetPrizes("Holiday1Lottery", {{"King_11004", 0, 3, "100"}, {"Coin", 0, 99}});
  Grant({"Holiday1Currency1_20"});
  const Ptr<TimeActivityDrawUI> screen = ShowUI<TimeActivityDrawUI>();
  screen->Init(kFestival);
  Wait(0.5);
  EXPECT_FALSE(screen->view->m_DrawBtn1->IsVisible());
  // Ten draws are affordable with 20 tickets, so the press is refused for want of a prize and not
  // for want of tickets.
  screen->view->m_DrawBtn2->FireClick();
  EXPECT_EQ(Owned("Holiday1Currency1"), 20);
  EXPECT_EQ(TotalDrawTimeNoReset(kFestival), 0);
}

TEST_F(HolidayDrawScreenTest, TheBoardHighlightGoesRoundThriceAndEndsOnThePrizeGranted) {
  OpenOn("2027-02-05 10:00:00");
  std::vector<Prize> prizes(16, Prize{"Coin", 1, 0});
  prizes[4] = {"King_11005", 1, 0, "100"};  // The grand prize goes to the last slot whatever its row.
  prizes[7] = {"Gem", 1, 9, "", 5, 5};      // The one that is won.
  prizes[11] = {"WallStone", 0, 9};         // Open, but never drawn.
  SetPrizes("Holiday2Lottery", prizes);
  Grant({"Holiday2Currency1_5"});
  const Ptr<TimeActivityTwoDrawUI> screen = ShowUI<TimeActivityTwoDrawUI>();
  screen->Init(kArena);
  Wait(0.5);
  EXPECT_EQ(screen->GetSlotIndexByLotteryIndex(0), TimeActivityTwoDrawUI::kBigSlot);
  // Draw order moves the king from row 4 to index 0, which shifts rows 0 to 3 up by one. Later
  // rows keep their numbers, so 7 is still the Gem and 11 still the WallStone.
  const int won = screen->GetSlotIndexByLotteryIndex(7), passed = screen->GetSlotIndexByLotteryIndex(11);

  const int before = screen->HighlightedSlot();
  screen->view->m_DrawBtn1->FireClick();
  // Starts with the slot lit before the press, so that the loop records changes only. A slot that
  // stays lit for many steps is then one entry.
  std::vector<int> highlights{before};
  while (!IsShown("ShowRewardUI") && highlights.size() < 1000) {
    Step();
    if (highlights.empty() || highlights.back() != screen->HighlightedSlot())
      highlights.push_back(screen->HighlightedSlot());
  }
  ASSERT_TRUE(IsShown("ShowRewardUI"));
  EXPECT_EQ(Owned("Gem"), 5);
  // The starting slot is not part of the round, and -1 is no slot at all. Either could break the
  // counts and the check of the slots below.
  highlights.erase(highlights.begin());
  std::erase(highlights, -1);
  ASSERT_FALSE(highlights.empty());
  EXPECT_EQ(highlights.back(), won);
  EXPECT_EQ(std::ranges::count(highlights, won), 3);
  // The highlight visits slots whose prize still has wins left, even one of weight 0 like the
  // WallStone, and passes over the coins and the king, whose maximum is 0.
  for (const int slot : highlights) EXPECT_TRUE(slot == won || slot == passed) << slot;
}

// Opens the festival's store on three rows whose Array values put them in another order than their
// ids: 9001_2 with the Gem is shown first, then 9001_1, then 9001_3, which has no limit.
class HolidayStoreTest : public HolidayDrawScreenTest {
 protected:
  void SetUp() override {
    HolidayDrawScreenTest::SetUp();
    SetRows<StoreDataHandler>(R"([
      {"ID": "9001_1", "Type": "Holiday1", "Array": 2, "Reward": "Coin_10", "Expend": "Holiday1Currency2_10", "BuyLimit": 10},
      {"ID": "9001_2", "Type": "Holiday1", "Array": 1, "Reward": "Gem_1", "Expend": "Holiday1Currency2_10", "BuyLimit": 1},
      {"ID": "9001_3", "Type": "Holiday1", "Array": 3, "Reward": "Coin_1", "Expend": "Holiday1Currency2_10"}])");
    screen = ShowUI<TimeActivityShopUI>();
    screen->Init(kFestival);
    Wait(0.5);
  }
  // Takes the place in the list as shown, not the row's id, so the same number can mean another
  // item after the list is sorted again.
  void Buy(int row) {
    Cast<NewYearUI::UI_ShopItem>(screen->view->m_obj_Panel->m_list_ShopItem->CellOf(row))->m_btn_Buy->FireClick();
  }
  std::string RowName(int row) const {
    return Cast<NewYearUI::UI_ShopItem>(screen->view->m_obj_Panel->m_list_ShopItem->CellOf(row))
        ->m_txt_ItemName->Text();
  }
  // Hides whichever of the two is open, so that a later check can't be met by a pop-up from an
  // earlier purchase.
  static void CloseAll() {
    for (const char* name : {"ShowRewardUI", "WholesalePopUI"}) UIModule::Instance()->HideUI(name);
  }

  // Set when the fixture opens the store. A test that closes the store and opens it again must
  // assign it anew, since Buy and RowName read through it.
  Ptr<TimeActivityShopUI> screen;
};

TEST_F(HolidayStoreTest, BulkBuyingNeedsTwoPiecesPaidForAndTenLeft) {
  Grant({"Holiday1Currency2_19"});
  Buy(1);  // 19 pays for one piece of the first row only.
  EXPECT_FALSE(IsShown("WholesalePopUI"));
  EXPECT_EQ(Owned("Holiday1Currency2"), 9);
  EXPECT_EQ(GetActivityStorePurchaseCount(kFestival, "9001_1"), 1);
  CloseAll();

  // The 9 left over plus 91 make 100, enough for ten pieces at 10 each. One of the limit of 10 is
  // already bought, so the nine left decide it, and a single piece is sold for 10.
  Grant({"Holiday1Currency2_91"});
  Buy(1);  // 100 pay for ten, but nine are left.
  EXPECT_FALSE(IsShown("WholesalePopUI"));
  EXPECT_EQ(Owned("Holiday1Currency2"), 90);
  CloseAll();
  Buy(2);  // The unlimited row.
  EXPECT_TRUE(IsShown("WholesalePopUI"));
  // The 90 left pay for nine pieces of the unlimited row, which is enough for the bulk pop-up.
  // Opening it spends nothing yet.
  EXPECT_EQ(Owned("Holiday1Currency2"), 90);
}

// The pop-up of a purchase, closed with the store in the middle of its coming in: paid and counted once.
TEST_F(HolidayStoreTest, APurchasesPopUpClosedAsItComesInPaysOnce) {
  Grant({"Holiday1Currency2_10"});  // One piece: no bulk buying.
  const int coins = Owned("Coin");
  Buy(1);
  Drive("until ShowRewardUI 3\nwait 0.05\ntap ShowRewardUI.m_CloseBtn");
  UIModule::Instance()->HideUI("TimeActivityShopUI");
  // Leaves time for anything still under way to finish, so that a late second grant or a pop-up
  // coming back would be seen.
  Drive("wait 3");
  EXPECT_FALSE(IsShown("ShowRewardUI"));
  EXPECT_EQ(Owned("Coin") - coins, 10);
  EXPECT_EQ(Owned("Holiday1Currency2"), 0);
  EXPECT_EQ(GetActivityStorePurchaseCount(kFestival, "9001_1"), 1);

  Grant({"Holiday1Currency2_10"});
  // A second purchase after the cut-off one shows that the store is not stuck: 10 more coins and a
  // count of 2.
  screen = ShowUI<TimeActivityShopUI>();
  screen->Init(kFestival);
  Wait(0.5);
  Buy(1);
  EXPECT_EQ(Owned("Coin") - coins, 20);
  EXPECT_EQ(GetActivityStorePurchaseCount(kFestival, "9001_1"), 2);
}

TEST_F(HolidayStoreTest, ASoldOutRowMovesToTheEnd) {
  Grant({"Holiday1Currency2_15"});
  EXPECT_EQ(RowName(0), Lz().GetText_Item_Name("Gem"));
  Buy(0);
  // The list is sorted again only after the purchase, so the row is read a moment later.
  Wait(0.1);
  EXPECT_EQ(Owned("Holiday1Currency2"), 5);
  EXPECT_EQ(RowName(2), Lz().GetText_Item_Name("Gem"));
  EXPECT_EQ(Cast<NewYearUI::UI_ShopItem>(screen->view->m_obj_Panel->m_list_ShopItem->CellOf(2))->m_c1_BuyState->Index(),
            1);
  CloseAll();
  // Brings the currency to 105, so that the price of 10 can't be the reason for the refusal.
  Grant({"Holiday1Currency2_100"});
  Buy(2);  // Sold out: nothing is spent.
  EXPECT_EQ(Owned("Holiday1Currency2"), 105);
}

// Needs no tables or player, so it runs without the fixture. Only the first part after the
// currency counts: "_45_7" costs 45. A part that is absent, empty, not a number, zero or negative
// gives no price.
TEST(HolidayStorePrice, IsTheWholeNumberAfterTheCurrency) {
  const auto cost = [](std::string expend) {
    StoreData row;
    row.Expend = std::move(expend);
    return HolidayStore::CostOf(row);
  };
  EXPECT_EQ(cost("Holiday1Currency2_45"), 45);
  EXPECT_EQ(cost("Holiday1Currency2_45_7"), 45);
  for (const char* bad : {"Holiday1Currency2", "Holiday1Currency2_", "x_abc", "x_0", "x_-5"})
    EXPECT_FALSE(cost(bad)) << bad;
}

}  // namespace holiday_draw_test
