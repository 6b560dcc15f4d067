/*
 * Feeds small rules and table rows to the draw and gear helpers, then checks the badges, prizes
 * and texts that come out. Counters and the clock carry over from one step to the next within a
 * test, so the order of its calls is part of what it checks.
 */
#include "config/tables/gears/FunGearData.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/perks/UserStatisticsData_Utility.h"
#include "tests/support/PlayerTest.h"

namespace {

using DrawCounterTest = PlayerTest;

TEST_F(DrawCounterTest, VideoDrawsAndChestsAreKeptPerPage) {
  using namespace UserDivinationData_Utility;
  SetRules(R"([{"Setting": "LotteryDailyAdLimit", "F1": 2, "F2": 1}, {"Setting": "AdCD", "F2": 1},
    {"Setting": "AstDailyAdChest", "F5": "1,3,5"}, {"Setting": "GearDailyAdChest", "F5": "4"}])");
  SetDivinationNGet(7);
  SetDayLottery();
  SetDivinationByVideTime();
  EXPECT_FALSE(GetIsShowDivinationUIHeroBtnRedPoin());
  EXPECT_TRUE(UserFunGearData_Utility::GetLotteryIsShowRedPoint());
  // The cooldown of 1 has run out 61 seconds later, so the hero page prompts again while its
  // second draw is left.
  SetNow(Now() + 61);
  EXPECT_TRUE(GetIsShowDivinationUIHeroBtnRedPoin());
  // This second draw reaches the daily limit of 2, which hides the badge although no new cooldown
  // was started.
  SetDayLottery();
  EXPECT_FALSE(GetIsShowDivinationUIHeroBtnRedPoin());
  ReSetDayLottery();
  EXPECT_EQ(GetDivinationNData(), 7);

  // Four videos reach the hero chests at 1 and 3 but not the one at 5, so claiming indexes 0 and 1
  // clears that badge. The gear chest at 4 stays due.
  UserStatisticsData_Utility::SetAdNumber(4);
  SetDivinationChestGet(0);
  EXPECT_TRUE(GetRedBoxHeroShow());
  SetDivinationChestGet(1);
  EXPECT_FALSE(GetRedBoxHeroShow());
  EXPECT_TRUE(GetRedBoxGearShow());
}

TEST_F(DrawCounterTest, TheGearDrawImprovesWithUseUnlessForced) {
  using namespace UserFunGearData_Utility;
  SetRules(R"([{"Setting": "FunGearUINeedExp", "F5": "0,10,30"}])");
  SetRows<LotteryDataHandler>(
      R"([{"LotteryID": "FunGearLottery1_1", "Weight": 1, "Bonus": "Coin", "Amount1": 5, "Amount2": 5},
    {"LotteryID": "FunGearLottery2_1", "Weight": 1, "Bonus": "Gem", "Amount1": 1, "Amount2": 1},
    {"LotteryID": "FunGearLottery3_1", "Weight": 1, "Bonus": "Exp", "Amount1": 1, "Amount2": 1}])");
  // Each level has a single prize, so the draw is certain. Nine draws lie in the band from 0 to
  // 10, ten start the one from 10 to 30, and the last level has width 0.
  for (const auto& [draws, bandWidth, prize] : {std::tuple(9, 10, "Coin"), {10, 20, "Gem"}, {500, 0, "Exp"}}) {
    UserDoc().funGear.lotteryCount = draws;
    EXPECT_EQ(GetLotteryLevelInfo().bandWidth, bandWidth);
    EXPECT_EQ(LotteryFunGear().at(0)->uuid, prize);
  }
  // A forced prize is used up by one draw; the next follows the level again.
  GameKnowledgeData::funGetMustGet = {"Pickaxe_1"};
  EXPECT_EQ(LotteryFunGear().at(0)->uuid, "Pickaxe");
  EXPECT_EQ(LotteryFunGear().at(0)->uuid, "Exp");
}

TEST_F(DrawCounterTest, AGearsTextShowsItsValuesAndWhatTheNextLevelBrings) {
  using namespace UserFunGearData_Utility;
  PatchRows<FunGearDataHandler>(R"([{"ID": "plain", "F1": 1, "F1Up": 0.1, "F2": 50, "F2Up": -2},
    {"ID": "magic", "Fun": "MagicGears", "F1": 1, "F2": 1, "F3": 2, "F3Up": 4}])");
  SetRows(LocalizationDataHandler::Instance().rowTexts, R"([{"code": "FunGear_Info_plain", "EN": "[F1] and [F2]%"},
    {"code": "FunGear_Info_magic", "EN": "[F1]% [F3]%"}])");
  Grant({"FunGear_plain_1"});
  UserItemData_Utility::GetItem("plain")->level = 4;

  EXPECT_EQ(GetFunGearsInfo("plain", false), "1.3 and 44%");
  // The third argument takes the place of F1's value and leaves F2 at its base of 50; it is not a
  // level.
  EXPECT_EQ(GetFunGearsInfo("plain", false, 7), "7 and 50%");
  const std::string withHints = GetFunGearsInfo("plain", true);
  EXPECT_EQ(withHints, "1.3[color=#5BE478](+0.1)[/color] and 44%[color=#F24949](-2%)[/color]");
  EXPECT_EQ(RemoveColorText(withHints, {"#5BE478"}), "1.3 and 44%[color=#F24949](-2%)[/color]");
  // Shares of a total: 1, 1 and 2 give 25% and 50%. F3 then grows to 6 of 8, giving 12.5% and 75%.
  EXPECT_EQ(GetFunGearsInfo("magic", true), "25%[color=#F24949](-12.5%)[/color] 50%[color=#5BE478](+25%)[/color]");
}

}  // namespace
