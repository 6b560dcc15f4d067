/*
 * Checks what a stage start, a gear draw and a gear upgrade cost, using small tables with fixed
 * prices. Hold sets the exact stock before a request, and the test then compares the reply with
 * what is left in the player's save.
 */
#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "services/requests/GameRequests.h"
#include "tests/services/ServicesTest.h"

namespace {

class GameRulesTest : public GameTest {
 protected:
  void SetUpTables() override {
    // A draw costs 30 gems and ten cost 270; a stage start costs 5 energy.
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "LotteryPrice", "F6": "30", "F7": "270"},
                                       {"Setting": "FunGearUINeedExp", "F5": "0"},
                                       {"Setting": "Stamina", "F1": 30, "F2": 5}])");
    // With one row in the pool every draw has the same result, so only the number of draws
    // matters.
    SetRows<LotteryDataHandler>(
        R"([{"LotteryID": "FunGearLottery1_1", "Weight": 1, "Bonus": "Coin", "Amount1": 1, "Amount2": 1}])");
    SetRows<FunGearLvDataHandler>(R"([{"ID": "Level3", "NeedMaterial": 4}, {"ID": "Level4", "NeedMaterial": 1}])");
  }

  static ItemPtr Hold(const char* uuid, int count) {
    // Dropping the old stack first makes the count exact. The returned pointer refers to the item
    // in the save, so a test sees later changes through it.
    std::erase_if(UserDoc().itemList, [&](const ItemPtr& item) { return item->uuid == uuid; });
    return UserDoc().itemList.emplace_back(UserItemData_Utility::CreateItem(uuid, uuid, count));
  }
};

TEST_F(GameRulesTest, AStageStartCostsEnergyDownToNothing) {
  Hold("Energy", 8);
  std::vector<int> left;
  // The first start takes 8 down to 3. The second can pay only 3 of its 5, but it still goes
  // through and the stock stops at zero.
  for (int i = 0; i < 2; ++i) {
    Game_StartGame::Call("10001", 0, [&](const StartGame_ResponeData& reply) { left.push_back(reply.leftEnergy); });
  }
  EXPECT_THAT(left, testing::ElementsAre(3, 0));
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Energy"), 0);
}

TEST_F(GameRulesTest, ADrawIsPaidOnceWithCouponsBeforeGems) {
  struct Case {
    int type, gems, coupons;
    int draws, gemsLeft, couponsLeft;
  };
  // A single draw uses up to ten coupons at once: 5 give five draws, and 12 give ten with 2 left.
  // Only without coupons does it take 30 gems. Ten draws cost gems alone, so 269 is not enough,
  // while a video draw gives two for free. The unknown type 7 takes nothing.
  const Case cases[] = {
      {Game_Gacha::kVideoDraw, 5, 1, 2, 5, 1},
      {Game_Gacha::kSingleDraw, 99, 5, 5, 99, 0},
      {Game_Gacha::kSingleDraw, 0, 12, 10, 0, 2},
      {Game_Gacha::kSingleDraw, 99, 0, 1, 69, 0},
      {Game_Gacha::kTenDraws, 270, 12, 10, 0, 12},
      {Game_Gacha::kTenDraws, 269, 0, 0, 269, 0},
      {7, 5000, 1, 0, 5000, 1},
  };
  for (const Case& draw : cases) {
    SCOPED_TRACE(&draw - cases);
    Hold("Gem", draw.gems);
    Hold("GearCoupon", draw.coupons);
    // Starts from zero so that the counter equals the draws of this case alone.
    UserDoc().funGear.lotteryCount = 0;
    std::optional<Gacha_ResponeData> reply;
    Game_Gacha::Call(draw.type, [&](const Gacha_ResponeData& answer) { reply = answer; });

    // value() throws if the callback has not run by the time Call returns.
    EXPECT_EQ(reply.value().code, draw.draws > 0 ? NetCode::Success : NetCode::Notenough);
    EXPECT_EQ(std::ssize(reply->rewardList), draw.draws);
    EXPECT_EQ(UserDoc().funGear.lotteryCount, draw.draws);
    EXPECT_EQ(UserItemData_Utility::GetItemCount("Gem"), draw.gemsLeft);
    EXPECT_EQ(UserItemData_Utility::GetItemCount("GearCoupon"), draw.couponsLeft);
  }
}

TEST_F(GameRulesTest, AGearUpgradeSpendsCopies) {
  const ItemPtr gear = Hold("60001", 4);
  gear->level = 3;
  std::vector<int> codes;
  // Level 3 needs four copies, which uses up the stock. Level 4 needs one more and finds none, and
  // an unknown id fails outright.
  for (const char* uuid : {"60001", "60001", "not owned"}) {
    Game_UpgradeFunGear::Call(uuid, [&](const UpgradeFunGear_ResponeData& reply) { codes.push_back(reply.code); });
  }
  EXPECT_THAT(codes, testing::ElementsAre(NetCode::Success, NetCode::Notenough, NetCode::Failed));
  EXPECT_EQ(std::pair(gear->level, gear->count), std::pair(4, 0));
}

}  // namespace
