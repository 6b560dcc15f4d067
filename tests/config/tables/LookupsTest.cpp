/*
 * Feeds small hand-written JSON rows to the table handlers and checks what their lookups work out
 * from them: ranges, levels, prices, unlocks read from IDs, and filled-in texts. Rows go in
 * through SetRows and the answers come from the handler's shared Instance, so the rows must be in
 * place before the first query that needs them. The fixture resets the static state around each
 * test, which keeps one test's tables out of the next.
 */
#include "config/MyGameConfig.h"
#include "config/tables/LocalDataHandler.h"
#include "playerdata/save/UserItemData.h"
#include "tests/config/tables/TablesTest.h"

TEST_F(TablesTest, RulesAreDecoded) {
  SetRows<GameRuleDataHandler>(R"([
      {"Setting": "Range", "F1": 3, "F2": 5.9, "F3": 8, "F4": 8},
      {"Setting": "VIPCard", "F1": 3, "F4": 30},
      {"Setting": "WallForm", "F5": "1,5", "F6": "wood,stone", "F7": "splinters,rubble"},
      {"Setting": "AFKRewardsItem", "F2": 3, "F4": 2, "F5": "Coin,RandomFunGear", "F6": "10001,10025", "F7": "10,20",
       "F8": "10026,10100", "F9": "26,5"}])");
  const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();

  // Waves 2 and 6 lie just outside F1 to F2. Waves are whole, so the upper bound 5.9 admits 5 and
  // shuts out 6. With the flag set the F3 to F4 pair decides instead, and 8 to 8 leaves wave 8
  // alone.
  for (int wave = 2; wave <= 8; ++wave) {
    EXPECT_EQ(rules.isFetchRule("Range", wave, false), wave >= 3 && wave <= 5) << wave;
    EXPECT_EQ(rules.isFetchRule("Range", wave, true), wave == 8) << wave;
  }
  // The argument picks the column: 1 reads F1 and 4 reads F4. Arguments 0 and 5 name no card
  // length and fall back to one day.
  EXPECT_THAT((std::array{rules.VIPCardDay(0), rules.VIPCardDay(1), rules.VIPCardDay(4), rules.VIPCardDay(5)}),
              ElementsAre(1, 3, 30, 1));
  // F5, F6 and F7 are parallel comma lists. 0 and 49 both give the first icon, and 50 already
  // gives the second, so the switch to the entry marked 5 falls exactly between 49 and 50.
  EXPECT_EQ(rules.GetWallFormIcon(0) + rules.GetWallFormIcon(49) + rules.GetBreakWallFormIcon(50), "woodwoodrubble");
  // The two lists hand over at 10026, the first number in F8: 10025 still has an A list, while
  // 10026 has none and is answered by B.
  EXPECT_THAT(rules.GetAFKRewardsItemRTC_A("10025"), ElementsAre("Coin_3_3", "RandomFunGear_2_2"));
  EXPECT_THAT(rules.GetAFKRewardsItemRTC_A("10026"), IsEmpty());
  EXPECT_THAT(rules.GetAFKRewardsItemRTC_B("10026"), ElementsAre("Coin_2_1", "RandomFunGear_1_6"));
}

TEST_F(TablesTest, ExperienceBuysLevels) {
  // NeedExp is the price of one level and not a running total, so the levels are reached at 10, 30
  // and 35 experience.
  SetRows<RogueLevelDataHandler>(R"([{"ID": "a", "Level": 1, "NeedExp": 10}, {"ID": "b", "Level": 2, "NeedExp": 20},
                                     {"ID": "c", "Level": 3, "NeedExp": 5}])");
  const RogueLevelDataHandler& levels = RogueLevelDataHandler::Instance();
  const auto state = [&](int exp) {
    return std::array{levels.GetLevel(exp), levels.GetLeftExp(exp), levels.GetMaxExp(exp)};
  };
  EXPECT_THAT(state(0), ElementsAre(0, 0, 10));
  // 17 pays for level 1 but not for level 2, whose price of 20 is the maximum shown. The remainder
  // 2 is 17 less the 10 of row a and the 5 of row c.
  EXPECT_THAT(state(17), ElementsAre(1, 2, 20));
  // 10 + 20 + 5 uses up exactly 35. With no level left to buy, the maximum is 0, so a caller that
  // divides by it must check first.
  EXPECT_THAT(state(35), ElementsAre(3, 0, 0));
  // A limit of 2 takes off only the price of level 1: 35 - 10 = 25.
  EXPECT_EQ(levels.GetLeftExpWithLimitLevel(35, 2), 25);

  SetRows<PlayerLevelDataHandler>(R"([{"ID": "Level1"}, {"ID": "Level2", "NeedExp": 200}])");
  EXPECT_EQ(PlayerLevelDataHandler::Instance().ExpToLevel(0), 1);
  // The price of leaving level 1 stands in the row of level 2. The last level has no next row and
  // answers 0.
  EXPECT_EQ(PlayerLevelDataHandler::Instance().GetNowLevelNeedExp(1), 200);
  EXPECT_EQ(PlayerLevelDataHandler::Instance().GetNowLevelNeedExp(2), 0);
}

TEST_F(TablesTest, GrowthIsPricedByBaseRarityAndUnpayableBeyondTheTable) {
  SetRows<HeroLvUpDataHandler>(R"([{"ID": "a", "Level": 1, "NeedCoin": 7, "NeedCoin5": 50, "NeedMaterial1": 1},
                                   {"ID": "b", "Level": 3, "NeedCoin1": 1}])");
  const HeroLvUpDataHandler& levels = HeroLvUpDataHandler::Instance();
  EXPECT_EQ(levels.GetNeedCoinCount(1, 5), 50);
  // Rarity 6 has no column of its own here, so the plain NeedCoin applies, whereas rarity 5 is
  // priced by NeedCoin5.
  EXPECT_EQ(levels.GetNeedCoinCount(1, 6), 7);
  EXPECT_EQ(levels.GetNeedMaterialCount(1, 1), 1);
  // Level 3 is unpayable even though row b names it; the table has only two rows. Level 2 has no
  // row at all. Both give a huge price rather than 0, which would make the upgrade free.
  EXPECT_EQ(levels.GetNeedCoinCount(3, 1), 999'999);
  EXPECT_EQ(levels.GetNeedMaterialCount(2, 1), 9'999'999);

  SetRows<KingRareDataHandler>(R"([{"ID": "Rare3", "NeedCard2": 2, "Needfragment5": 5}])");
  // A column left out of a row that exists costs 0, unlike the missing levels above.
  EXPECT_EQ(KingRareDataHandler::Instance().NeedCard(3, 1), 0);
  EXPECT_EQ(KingRareDataHandler::Instance().NeedCard(3, 2), 2);
  EXPECT_EQ(KingRareDataHandler::Instance().NeedKingFragment(3, 5), 5);
}

TEST_F(TablesTest, LevelAndRarityUnlockUpgrades) {
  // The IDs carry the condition. After the hero's 7, an upgrade ends in its level, so 715 needs
  // level 15; a RareUp ends in a number below the rarity it needs, so 702 needs rarity 3 and 703
  // is still locked for this hero.
  SetRows<RogueDataHandler>(R"([
      {"ID": "705", "Type": "HeroUpGrade", "Weight": 1}, {"ID": "715", "Type": "HeroUpGrade"},
      {"ID": "725", "Type": "HeroUpGrade", "Weight": 1}, {"ID": "735", "Type": "HeroUpGrade", "Weight": 1},
      {"ID": "701", "Type": "RareUp", "Weight": 1}, {"ID": "702", "Type": "RareUp", "Weight": 1},
      {"ID": "703", "Type": "RareUp", "Weight": 1}, {"ID": "704", "Type": "RareUp", "Weight": 1},
      {"ID": "9x2", "Type": "KingRareUp"}, {"ID": "910", "Type": "KingUpGrade"}])");
  const RogueDataHandler& rogues = RogueDataHandler::Instance();
  const UserItemData hero{.tableID = "7", .rare = 3, .level = 20};

  // GetHeroUnLockRogue alternates level and rarity unlocks, and with false it drops 715, which has
  // no weight. GetHeroUnlockRogue differs by one letter's case, but keeps table order and returns
  // rows.
  EXPECT_THAT(rogues.GetHeroUnLockRogue("7", &hero, true), ElementsAre("705", "701", "715", "702"));
  EXPECT_THAT(rogues.GetHeroUnLockRogue("7", &hero, false), ElementsAre("705", "701", "702"));
  EXPECT_EQ(IdsOf(rogues.GetHeroUnlockRogue("7", 20, 3)), "705 715 701 702");
  // Level unlocks come before rarity unlocks whatever the table order. The suffix of 9x2 means
  // rarity 3, one more than its number, so level 9 with rarity 2 misses both rows by one.
  EXPECT_EQ(IdsOf(rogues.GetKingUnlockRogue("9", 10, 3)), "910 9x2");
  EXPECT_EQ(IdsOf(rogues.GetKingUnlockRogue("9", 9, 2)), "");
  EXPECT_EQ(rogues.GetRougueLevel("910"), 10);
  EXPECT_EQ(rogues.GetRougueKingRare("9x2"), 3);
  EXPECT_EQ(IdsOf(rogues.Where([&](const RogueData& row) { return rogues.IsHeroSkill(row.ID); })), "725 701");
}

TEST_F(TablesTest, IdsPlaceWavesChestsAndTalents) {
  SetRows<LevelEvoDataHandler>(R"([{"ID": "10001002"}, {"ID": "100010001"}, {"ID": "10001001"}, {"ID": "10002001"}])");
  // A wave ID is the stage ID plus three digits. 100010001 also begins with 10001 but has four
  // characters left, so it must not match. The result keeps table order.
  EXPECT_EQ(IdsOf(LevelEvoDataHandler::Instance().GetLevelList("10001")), "10001002 10001001");
  EXPECT_EQ(StageRewardDataHandler::Instance().GetStateLevel("20100"), "100");

  SetRows<TaskDataHandler>(R"([{"ID": "MonsterBookChest10"}, {"ID": "MonsterBookChest9"}, {"ID": "MonsterBookChestX"},
                               {"ID": "DailyChest1"}, {"ID": "WeeklyChest1"}])");
  const TaskDataHandler& tasks = TaskDataHandler::Instance();
  // Chests are sorted by number, as text order would put 10 before 9. An ID without a number is
  // left out, 0 selects both numbered chests and 9 only its own.
  EXPECT_EQ(IdsOf(tasks.GetMonsterBookChestTasks(0)), "MonsterBookChest9 MonsterBookChest10");
  EXPECT_EQ(IdsOf(tasks.GetMonsterBookChestTasks(9)), "MonsterBookChest9");
  EXPECT_EQ(IdsOf(tasks.GetChestForType("Weekly")), "WeeklyChest1");
  EXPECT_EQ(IdsOf(tasks.GetChestForType("Weekly", "ThemeChallenge")), "DailyChest1");

  SetRows<SkillTreeDataHandler>(
      R"([{"ID": "SkillTree1"}, {"ID": "SkillTree3_2"}, {"ID": "SkillTree2_5"}, {"ID": "SkillTree9_x"}])");
  const auto [rows, columns] = SkillTreeDataHandler::Instance().GetSkillsTreeMaxRowAndMaxCol();
  // The two maxima come from different rows: 3 from SkillTree3_2 and 5 from SkillTree2_5.
  // SkillTree9_x has no readable column, so its 9 does not count.
  EXPECT_EQ(std::pair(rows, columns), std::pair(3, 5));
}

TEST_F(TablesTest, ADuelTableHoldsThreeKindsOfRow) {
  SetRows<Holiday2LevelDataHandler>(R"([
      {"ID": "10001", "EnemyLevel": 1, "HpScale": 2}, {"ID": "10001b", "EnemyLevel": 1}, {"ID": "10001", "HpScale": 3},
      {"ID": "1", "NeedExp": 10}, {"ID": "2", "NeedExp": 20}, {"ID": "3", "NeedExp": 30}])");
  const DuelTable& duel = Holiday2LevelDataHandler::Instance();

  // Two rows share the ID 10001. The one without an EnemyLevel is the hero, and the one with it
  // belongs to the wave, together with 10001b.
  EXPECT_EQ(duel.GetHero("10001")->HpScale, 3);
  EXPECT_EQ(IdsOf(duel.GetWaveDatas(10001)), "10001 10001b");
  EXPECT_EQ(duel.LevelNeedExp(2), 30);
  // The level rows hold separate prices: read as totals, 35 would already pass the 30 of level 3.
  EXPECT_EQ(duel.ExpToLv(35), 2);
}

TEST_F(TablesTest, PricesAreShownAndExchanged) {
  SetRows<StoreDataHandler>(R"([{"ID": "4001_1", "Reward": "Coin_500", "Expend": "Gem_50"}])");
  // 500 coins for 50 gems is 10 coins a gem, so 101 coins cost 10.1 gems, rounded up to 11.
  EXPECT_EQ(StoreDataHandler::Instance().CoinToGem(101), 11);
  EXPECT_EQ(StoreDataHandler::Instance().CoinToGem(0), 0);

  SetRows<ShopDataHandler>(
      R"([{"ID": "paid", "Price": 4.9, "OriginalPrice": 20}, {"ID": "free", "OriginalPrice": 2}])");
  const ShopDataHandler& shop = ShopDataHandler::Instance();
  EXPECT_EQ(shop.GetShopItemPrice("paid") + " " + shop.GetOldPrice("paid"), "$4.90 $20.00");
  // Without a price the text is empty, and the old price then loses its dollar sign and decimals.
  EXPECT_EQ(shop.GetShopItemPrice("free") + " " + shop.GetOldPrice("free"), " 2");
}

TEST_F(TablesTest, PackListsAreNarrowedByKindCycleAndDisplay) {
  SetRows<ShopDataHandler>(R"([
      {"ID": "1001_1", "Type": "StageGiftPack", "LimitCycle": "once", "Display": 1},
      {"ID": "2_1", "Type": "StageGiftPack", "LimitCycle": "once", "Display": 1},
      {"ID": "2_2", "Type": "StageGiftPack", "LimitCycle": "daily"},
      {"ID": "3_1", "Type": "GiftPack", "LimitCycle": "daily", "Display": 1}])");
  const ShopDataHandler& shop = ShopDataHandler::Instance();
  EXPECT_EQ(IdsOf(shop.GetTypeShopDataList("StageGiftPack", 1, true)), "2_1");
  EXPECT_EQ(IdsOf(shop.GetTypeShopDataList("StageGiftPack", 1, false)), "1001_1 2_1");
  EXPECT_EQ(IdsOf(shop.GetTypeShopDataList("StageGiftPack", 0)), "2_2");
  // Display 2 also takes rows that are not displayed: 2_2 has no Display and is found by its
  // cycle.
  EXPECT_EQ(IdsOf(shop.GetTypeShopDataList("StageGiftPack", 2, true, "daily")), "2_2");
  EXPECT_EQ(IdsOf(shop.GetPopUpShopDataList(true)), "2_1 3_1");
}

TEST_F(TablesTest, TheGemPriceOfAVideoFollowsTheAbGroup) {
  SetRows<GameRuleDataHandler>(R"([{"Setting": "BattleAdtoGem", "F3": 20.9, "F8": "35"}])");
  const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();
  MyGameConfig::abtest5_b = false;
  // Group A reads the number F3 and cuts 20.9 down to 20; group B reads the text F8.
  EXPECT_EQ(rules.GetBattleAdtoGemNeedPrice(), 20);
  MyGameConfig::abtest5_b = true;
  EXPECT_EQ(rules.GetBattleAdtoGemNeedPrice(), 35);
  // The flag is static and not part of the table, so it is put back for whatever runs next in this
  // process.
  MyGameConfig::abtest5_b = false;
}

TEST_F(TablesTest, PlaceholdersAreFilled) {
  SetRows<LocalizationDataHandler>(R"([{"code": "Tip", "EN": "[F1] 【F1】 [F2] [F3]"}])");
  SetRows(
      LocalizationDataHandler::Instance().rowTexts,
      R"([{"code": "Entry_Detail_Atk", "EN": "Attack +[F1]%"}, {"code": "Rogue_Info_r", "EN": "[F1] [F2] [F3] [F9]"}])");

  // Both bracket styles are filled. An empty parameter leaves its placeholder standing and still
  // holds its position, so c goes to [F3].
  EXPECT_EQ(Lz().GetTextByParam("Tip", {"a", "", "c"}), "a a [F2] c");
  EXPECT_EQ(Lz().GetText_Entry_Name("Atk"), "Attack ");
  EXPECT_EQ(Lz().GetText_EntryWithValue_Detail("Atk_20"), "Attack +20%");

  const RogueData rogue{.ID = "r", .ExEntry = {"Atk_10_x2.5%", "", "Hp2_Fire_-3."}, .F1 = 1.5f, .F2 = 10, .F9 = "z"};
  EXPECT_EQ(Lz().GetText_RogueData_Info(rogue), "1.5 10 0 z");
  // Here the placeholders take the numbers found in ExEntry, in order: 10 and 2.5 from the first
  // entry, none from the empty one, -3 from the last. The 2 in Hp2 belongs to a name and is not
  // taken. With three numbers, [F9] stays.
  EXPECT_EQ(Lz().GetText_RogueData_Info_F1(rogue), "10 2.5 -3 [F9]");

  EXPECT_EQ(Lz().GetText_Sticker_Name("1"), "");
  // The whole console text is compared, so this also shows that the lookups above warned about
  // nothing.
  EXPECT_EQ(console.text, "CanNotFind Strick_Name_1 in LocalizationDataHandler\n");
}
