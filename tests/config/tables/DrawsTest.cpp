/*
 * Checks the random draws of the lottery, endless, stage and upgrade tables. A case replaces a
 * table's rows with a few of its own through SetRows, draws repeatedly with SharesOf, and lets
 * ExpectShares compare how often each result came up with the share that its weight predicts. The
 * expected shares are therefore worked out by hand from the rows above them, and changing a weight
 * means changing them too.
 */
#include "config/tables/lottery/LotteryData.h"
#include "config/tables/stages/EndlessLevelData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/upgrades/RogueData.h"
#include "tests/config/tables/TablesTest.h"

TEST_F(TablesTest, AChestFollowsItsWeightsUnlessAnEntryIsDue) {
  SetRows<LotteryDataHandler>(R"([
      {"LotteryID": "Box", "Weight": 6.9, "Limit": "0", "Bonus": "Coin", "Amount1": 1, "Amount2": 3},
      {"LotteryID": "Box", "Weight": 0.9, "Limit": "0", "Bonus": "Exp", "Amount1": 1, "Amount2": 1},
      {"LotteryID": "Box", "Weight": 4, "Limit": "3", "Bonus": "Gem", "Amount1": 5, "Amount2": 5},
      {"LotteryID": "Box_2", "Weight": 99, "Bonus": "Energy"}])");
  const LotteryDataHandler& pools = LotteryDataHandler::Instance();

  // Weights count as whole numbers, so 6.9, 0.9 and 4 become 6, 0 and 4: Exp is never drawn, Gem
  // gets 4 / 10, and the 6 / 10 of Coin is split evenly over the amounts 1 to 3.
  ExpectShares(SharesOf([&] { return pools.GetLottertBonus("Box", 0).at(0); }),
               {{"Coin_1", 0.2}, {"Coin_2", 0.2}, {"Coin_3", 0.2}, {"Gem_5", 0.4}});
  // After two draws the entry with a limit of 3 is due on the third, whatever the weights say.
  ExpectShares(SharesOf([&] { return pools.GetLottertBonus("Box", 2).at(0); }, 100), {{"Gem_5", 1}});
  EXPECT_THAT(pools.GetLottertBonus("Bo", 0), IsEmpty());
  // This lookup also returns the row of Box_2, while a draw needs the whole id: "Bo" gave nothing.
  EXPECT_EQ(pools.GetLotteryDatasById("Box").size(), 4u);

  // Emptied so that the comparison below sees only what GetByKey writes.
  console.text.clear();
  EXPECT_EQ(pools.Get("Box_2")->Bonus, "Energy");
  EXPECT_EQ(pools.GetByKey("Box_2"), nullptr);
  EXPECT_EQ(console.text, "CanNotFind Box_2 in LotteryDataHandler\n");
}

TEST_F(TablesTest, ThePityDrawKeepsItsGuarantees) {
  SetRows<LotteryDataHandler>(R"([
      {"LotteryID": "King", "Weight": 14, "Bonus": "Coin"},
      {"LotteryID": "King", "Weight": 3, "Limit": "100", "Bonus": "Gem"},
      {"LotteryID": "King", "Weight": 1, "Limit": "100", "Bonus": "Exp"},
      {"LotteryID": "King", "Weight": 2, "Limit": "1000", "Bonus": "King_1"},
      {"LotteryID": "Plain", "Weight": 1, "Bonus": "Coin"}])");
  const auto sample = [](const char* pool, int pity100, int pity1000) {
    return SharesOf([&] {
      const auto draw = LotteryDataHandler::Instance().GetLotteryBonusByPity(pool, pity100, pity1000);
      // Reward and limit are joined into one text, so the shares check that they belong together.
      return draw.rewards.at(0) + " " + ToText(draw.limit);
    });
  };

  // Both counters are one short of being due, so plain weights apply: 14, 3, 1 and 2 out of 20.
  ExpectShares(sample("King", 98, 998),
               {{"Coin_0 0", 0.7}, {"Gem_0 100", 0.15}, {"Exp_0 100", 0.05}, {"King_1_0 1000", 0.1}});
  // At 99 the entries with limit 100 are due and share the draw 3 to 1; all others are shut out.
  ExpectShares(sample("King", 99, 998), {{"Gem_0 100", 0.75}, {"Exp_0 100", 0.25}});
  // When both guarantees are due, the one of 1000 wins.
  ExpectShares(sample("King", 99, 999), {{"King_1_0 1000", 1}});
  // A pool without limits ignores the counters. The amount is 0 because the row gives none.
  ExpectShares(sample("Plain", 99, 999), {{"Coin_0 0", 1}});
  EXPECT_THAT(LotteryDataHandler::Instance().GetLotteryBonusByPity("None", 0, 0).rewards, IsEmpty());
  EXPECT_EQ(console.text, "CanNotFind None in LotteryDataHandler\n");
}

TEST_F(TablesTest, AnEndlessWaveComesFromItsBlockAndFavoursTheChosenTroops) {
  SetRows<EndlessLevelDataHandler>(R"([
      {"ID": "1001a", "Weight": 3, "TroopType": ["Mage", "Heavy"]}, {"ID": "1001b", "Weight": 2},
      {"ID": "1001boss", "Weight": 1, "IsBossWave": 1},
      {"ID": "1002a", "Weight": 1}, {"ID": "1002boss", "Weight": 1, "IsBossWave": 1}])");
  const auto sample = [](int wave, const std::vector<std::string>& troops, int draws) {
    return SharesOf([&] { return EndlessLevelDataHandler::Instance().GetWaveDatas(wave, troops)->ID; }, draws);
  };

  // Wave 4 belongs to the first block, 1001, and Melee matches no row, so the weights stay 3 to 2.
  ExpectShares(sample(4, {"Melee"}, 10'000), {{"1001a", 0.6}, {"1001b", 0.4}});
  // A match doubles the weight of 1001a, 6 to 2, and does so once even though both of its troops
  // were chosen.
  ExpectShares(sample(4, {"Mage", "Heavy"}, 10'000), {{"1001a", 0.75}, {"1001b", 0.25}});
  // Every fifth wave is the block's boss, and wave 6 opens the next block. Waves past the last
  // block, such as 500, keep using that block.
  ExpectShares(sample(5, {}, 50), {{"1001boss", 1}});
  ExpectShares(sample(6, {}, 50), {{"1002a", 1}});
  ExpectShares(sample(500, {}, 50), {{"1002boss", 1}});
}

TEST_F(TablesTest, AStageDrawsItsDifficultyRewardAndTheEndlessModeItsScene) {
  SetRows<StageDataHandler>(R"([
      {"ID": "20001", "DifficultyCoin": 7, "DifficultyReward": ["Gem_1", "Exp_1"], "DifficultyRewardWeight": [1, 3],
       "ProgressChest": "Energy_1"},
      {"ID": "20002", "DifficultyReward": ["Gem_1"], "ProgressChest": "Energy_1"}, {"ID": "90001"}, {"ID": "90002"}])");
  const StageDataHandler& stages = StageDataHandler::Instance();

  // The coins come with each draw; only the second reward is random, with weights 1 and 3.
  ExpectShares(SharesOf([&] { return Join(stages.GetHighlyDegreeRw("20001", false), " "); }),
               {{"Coin_7 Gem_1", 0.25}, {"Coin_7 Exp_1", 0.75}});
  // With true as the second argument the progress chest takes the place of the difficulty reward.
  EXPECT_THAT(stages.GetHighlyDegreeRw("20002", true), ElementsAre("Energy_1"));
  // Stages 20001 and 20002 are never drawn, and the other two are equally likely.
  ExpectShares(SharesOf([&] { return stages.GetInftStage()->ID; }), {{"90001", 0.5}, {"90002", 0.5}});
}

TEST_F(TablesTest, AHeroUpgradeIsDrawnFromThoseNotTakenOut) {
  SetRows<RogueDataHandler>(R"([
      {"ID": "705", "Type": "HeroUpGrade", "Weight": 1}, {"ID": "701", "Type": "RareUp", "Weight": 3},
      {"ID": "715", "Type": "HeroUpGrade", "Weight": 50}, {"ID": "702", "Type": "RareUp"},
      {"ID": "725", "Type": "Upgrade", "Weight": 50}, {"ID": "703"}, {"ID": "735"}, {"ID": "704"}])");
  const RogueDataHandler& rogues = RogueDataHandler::Instance();

  // 715 is taken out, 702 has no weight, and the remaining rows have another type or none. That
  // leaves 705 and 701 at 1 to 3.
  ExpectShares(SharesOf([&] { return rogues.GetRandom("7", {"715"})->ID; }, 10'000), {{"705", 0.25}, {"701", 0.75}});
  // Only 702 would be left, and without a weight it can't be drawn, so the result is null.
  EXPECT_FALSE(rogues.GetRandom("7", {"705", "701", "715"}));
}
