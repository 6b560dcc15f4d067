/*
 * Checks how heroes and kings gain seats, stats, levels, rarity, bonuses and combat value, and how
 * talents and the profile card behave. Tests plant small table rows, change the owned units
 * through Grant and Unit, and compare what the utilities compute from both. The three suite names
 * are aliases of one fixture and so share its starting data. Hero 10001 is used without being
 * granted, so the tests rely on the fixture to supply it.
 */
#include "config/tables/profile/HeadData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/EnemySkillData.h"
#include "config/tables/upgrades/SkillTreeData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/records/BoardRecords.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/progression/UserSkillTree_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

namespace heroes = UserHeroData_Utility;
namespace kings = UserKingData_Utility;
using HeroGrowthTest = GrowthTest;
using KingGrowthTest = GrowthTest;
using ProfileGrowthTest = GrowthTest;

TEST_F(HeroGrowthTest, SeatsOpenByStageAndWaveAndTakeOnlyTheirKind) {
  // Seats are joined by "|": an empty part is an open seat and "Lock" a closed one. The steps work
  // on the same group, so each line builds on the seats opened before it. Stage 10005 shows the
  // exact border, since wave 6 leaves the fourth part locked and wave 7 opens it.
  const std::tuple<const char*, int, const char*> steps[] = {{"10000", 30, "|10001|Lock|Lock|Lock"},
                                                             {"10005", 6, "|10001||Lock|Lock"},
                                                             {"10005", 7, "|10001|||Lock"},
                                                             {"10009", 7, "|10001|||"}};
  for (const auto& [stage, wave, seats] : steps) {
    heroes::UnlockEmptySeats(stage, wave);
    EXPECT_EQ(UserDoc().heroGroup.groups[0], seats);
  }
  Grant({"King_11001_1"});
  const ItemPtr king = UserItemData_Utility::GetItem("11001"), hero = UserItemData_Utility::GetItem("10001");
  // Seat 0 belongs to the king and seats 1 to 4 to heroes. A unit of the wrong kind is refused,
  // and so are the indexes -1 and 5 on either side of the range.
  EXPECT_FALSE(heroes::HeroJoinInGroup(king, 1));
  EXPECT_FALSE(heroes::HeroJoinInGroup(hero, 0));
  EXPECT_FALSE(heroes::HeroJoinInGroup(hero, -1));
  EXPECT_FALSE(heroes::HeroJoinInGroup(hero, 5));
  EXPECT_EQ(heroes::GetGroupList(true, false), (Texts{"11001", "10001"}));
  EXPECT_EQ(heroes::GetGroupList(true, true), Texts{"10001"});
}

TEST_F(HeroGrowthTest, StatsGrowWithLevelAndRarityAndRoundHalvesToEven) {
  // Rounding halves to even turns 12.5 into 12 and 17.5 into 18, while rounding halves up would
  // turn the first into 13.
  EXPECT_EQ(heroes::GetHeroAtk("10001", 0, 2, 1), 12);
  EXPECT_EQ(heroes::GetHeroAtk("10001", 0, 4, 1), 18);
  Unit("10001").level = 3;
  // The rarity comes from the argument here, but the level is the unit's own, set to 3 just above.
  EXPECT_EQ(heroes::GetHeroHpByRare("10001", 2), 240);
  EXPECT_EQ(heroes::GetHeroHp("10002", 0, -1, -1), 100);
}

TEST_F(HeroGrowthTest, TheLevelGainIsWhatTheRoundedStatsWillShow) {
  // Each stat is rounded on its own: the rows' own gains, 1.25 and 4, would read "+1" and "+4".
  PatchRows<HeroDataHandler>(R"([{"ID": "10001", "Atk": 8.75, "AtkLvUpAdd": 1.25, "Hp": 47.2, "HpLvUpAdd": 4}])");
  PatchRows<RareDataHandler>(R"([{"ID": "Rare1", "AtkRareAdd": 1.6, "HpRareAdd": 1.25}])");
  Unit("10001").rare = 1;
  Unit("10001").level = 1;
  // Passing -1 takes the unit's own level and rarity. The rarity factor applies to the base plus
  // the level gains: 8.75 x 1.6 is 14 at level 1, and (8.75 + 1.25) x 1.6 is 16 at level 2, a gain
  // of 2. Hit points go from 47.2 x 1.25 = 59 to 51.2 x 1.25 = 64, a gain of 5.
  EXPECT_EQ(heroes::GetHeroAtk("10001", 0, -1, -1), 14);
  EXPECT_EQ(heroes::GetHeroAtkLevelGain("10001"), 2);
  EXPECT_EQ(heroes::GetHeroHp("10001", 0, -1, -1), 59);
  EXPECT_EQ(heroes::GetHeroHpLevelGain("10001"), 5);
  Unit("10001").level = 2;
  EXPECT_EQ(heroes::GetHeroAtk("10001", 0, -1, -1), 16);
  EXPECT_EQ(heroes::GetHeroHp("10001", 0, -1, -1), 64);
}

TEST_F(HeroGrowthTest, LevelsNeedSplintersAndCoinsAndTheCapNeedsCards) {
  // The splinters suffice but the coins are one short of 100, so the next grant isolates the coin
  // condition.
  Grant({"HeroSplinter_2_2", "Coin_99"});
  EXPECT_FALSE(heroes::IsCanLevelUp("10001"));
  Grant({"Coin_1"});
  EXPECT_TRUE(heroes::IsCanLevelUp("10001"));
  EXPECT_TRUE(UserDailyBuffData_Utility::GetIsShowHeroLevelUpOrStarUpRedPos());
  // Marking the dot as seen puts it out although the level-up is still possible. It lights again
  // below, once a rarity upgrade has become possible as well.
  UserDailyBuffData_Utility::SetHeroLevelUpOrStarUpRedPos();
  EXPECT_FALSE(UserDailyBuffData_Utility::GetIsShowHeroLevelUpOrStarUpRedPos());

  // Level 10 is the cap of the first rarity. Two cards do not lift it, so the coins are of no use
  // yet. The third card makes the rarity upgrade possible, and the level check then passes too.
  Unit("10001").level = 10;
  Grant({"Coin_400", "Hero_10001_2"});
  EXPECT_FALSE(heroes::IsShowHeroBtnRedPoin());
  Grant({"Hero_10001_1"});
  EXPECT_TRUE(heroes::IsCanStarUp("10001") && heroes::IsCanLevelUp("10001"));
  EXPECT_TRUE(UserDailyBuffData_Utility::GetIsShowHeroLevelUpOrStarUpRedPos());

  Unit("10001").level = 30;
  Unit("10001").rare = 3;
  EXPECT_FALSE(heroes::IsCanLevelUp("10001")) << "the top rarity";
}

TEST_F(HeroGrowthTest, APackIsCreditedOnlyWithTheMilestoneThatItMakesReachable) {
  // Reduces the answer to a pair of level and rarity, so that one comparison covers both. A level
  // of -1 says that the pack makes no milestone reachable.
  const auto with = [](const Texts& pack) {
    const auto [level, rare] =
        heroes::GetNextMilestoneLevel("10001", UserItemData_Utility::GetItemsByKeyList(pack, false));
    return std::pair(level, rare);
  };
  Grant({"HeroSplinter_2_8"});  // Enough for level 5.
  EXPECT_EQ(with({}), std::pair(-1, 1));
  // Milestone level 10 with rarity 2 needs both the splinters to climb there and the cards.
  // Splinters alone do not suffice, nor do cards with splinters of rarity 3, which this hero does
  // not use.
  EXPECT_EQ(with({"HeroSplinter_2_10"}), std::pair(-1, 1));
  EXPECT_EQ(with({"HeroSplinter_3_10", "Hero_10001_3"}), std::pair(-1, 1));
  EXPECT_EQ(with({"HeroSplinter_2_10", "Hero_10001_3"}), std::pair(10, 2));
  Unit("10001").level = 10;
  // The hero already stands at level 10, so the cards alone complete the milestone.
  EXPECT_EQ(with({"Hero_10001_3"}), std::pair(10, 2));
  EXPECT_EQ(heroes::GetNextMilestoneLevel("10002", {}).rare, -1);
}

TEST_F(HeroGrowthTest, UpgradesUnlockFormsUpToTheCap) {
  // The last two digits of an upgrade's ID are the level that brings it: 1000105 is hero 10001 at
  // level 5. For a RareUp row they are the number of the rarity step, so 02 takes effect at rarity
  // 3.
  SetRows<RogueDataHandler>(R"([
    {"ID": "1000105", "Type": "HeroUpGrade", "ExEntry": ["Atk_5", "NormalChanges_1"]},
    {"ID": "1000115", "Type": "HeroUpGrade", "ExEntry": ["NormalChanges_1"]},
    {"ID": "1000135", "Type": "HeroUpGrade", "ExEntry": ["NormalChanges_1"]},
    {"ID": "1000102", "Type": "RareUp", "ExEntry": ["UltimateChanges_1"]}])");
  Texts ids;
  // Rarity 3 stands for two steps, h01 and h02, and level 25 for the upgrades at 5, 15 and 25. Of
  // the extra IDs, h05 is already in the list and is not repeated, while x is added at the end.
  for (const auto& choice : heroes::GetWillGetRougeList("h", 25, 3, {"h05", "x"})) ids.push_back(choice.id);
  EXPECT_EQ(ids, (Texts{"h01", "h02", "h05", "h15", "h25", "x"}));
  // Entries that change a form are left out of what is shown to the player.
  EXPECT_EQ(heroes::GetCanShowEntry("1000105"), Texts{"Atk_5"});
  EXPECT_EQ(heroes::GetHeroNormalChanges("10001", 14), 2);
  EXPECT_EQ(heroes::GetHeroUltimateChanges("10001", 2), 4);
  EXPECT_EQ(heroes::GetHeroUltimateChanges("10001", 3), 5);
  EXPECT_EQ(heroes::GetHeroUltimateChangesNeedRare("10001"), (std::vector{1, 3}));
  EXPECT_EQ(heroes::GetGetHeroNormalChangesByAdvRogue("10001", {"1000115", "1000235"}), 3);
  // Three entries are reached at level 35, which would make a fourth form. The result stays at 3
  // and one error is reported.
  EXPECT_EQ(heroes::GetHeroNormalChanges("10001", 35), 3);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(HeroGrowthTest, CombatValueFollowsLevelsAndTheArmysBonuses) {
  // 100 hit points x 12.5 damage x 2 for range x 0.5, and the castle.
  EXPECT_EQ(kings::AllCombatValue(), 1250 + 101);
  Unit("10001").level = 5;
  // The value in GameKnowledgeData is a stored result, so it has to be computed again after the
  // level change before it is read.
  kings::UpdateAllCombatValue();
  EXPECT_EQ(GameKnowledgeData::allCombatValue, 3500 + 101);

  SetRows<RogueDataHandler>(R"([{"ID": "1000201", "Type": "RareUp", "AllBuffEntry": ["Hp_50%"]},
    {"ID": "1100101", "Type": "KingUpGrade", "ExEntry": ["Atk=10001_100%"]}])");
  Grant({"Hero_10002_1"});  // On the bench.
  // A rarity bonus for all heroes counts even when its owner sits on the bench: 3500 x 1.5 is
  // 5250.
  heroes::UpHeroRare("10002");
  EXPECT_EQ(heroes::AllBuffRareEntryInGame(), Texts{"AllHero*Hp_50%"});
  EXPECT_EQ(kings::AllCombatValue(), 5250 + 101);
  Grant({"King_11001_1"});
  // The king's entry doubles the attack of 10001, so 5250 becomes 10500, and the king adds 100 of
  // his own.
  EXPECT_EQ(kings::AllCombatValue(), 10500 + 100 + 101);
  // With both flags off the hero is valued without the army's bonuses, which brings back 3500.
  EXPECT_EQ(kings::KingOrHeroCombatValue("10001", 5, 1, false, false), 3500);
  // Five digits are still written in full. Beyond that the thousands are cut, not rounded, so
  // 150999 reads 150k, and the sign is kept.
  EXPECT_EQ(kings::CombatValueAcronym(99999) + " " + kings::CombatValueAcronym(-150999), "99999 -150k");
}

TEST_F(KingGrowthTest, LevelsWaitForTheRarityAndNeedBothMaterials) {
  Grant({"King_11001_2", "KingSplinter_2_5", "Kingfragment_11001_10"});
  // The materials are there, but the king's level waits for his rarity. Raising the rarity uses up
  // that step and lets the level follow.
  EXPECT_FALSE(heroes::IsCanLevelUp("11001"));
  EXPECT_TRUE(heroes::IsCanStarUp("11001"));
  heroes::UpHeroRare("11001");
  EXPECT_TRUE(heroes::IsCanLevelUp("11001"));
  EXPECT_FALSE(heroes::IsCanStarUp("11001"));
  EXPECT_TRUE(heroes::IsShowHeroPageStorageRedPoint());
  // The splinters remain, so this shows that the fragments are needed as well.
  UserItemData_Utility::ReduceUserItemCount("Kingfragment_11001", 10);
  EXPECT_FALSE(heroes::IsCanLevelUp("11001"));
  EXPECT_EQ(kings::KingOrHeroCombatValue("11001", 2, 2, true, true), 125);
}

TEST_F(KingGrowthTest, TheBestAttackBonusCountsAndAllHitPointBonusesAddUp) {
  EXPECT_TRUE(kings::AllBuffKingEntryInGame().empty());
  // Of the attack bonuses 25 and 30 only the better counts, while the hit point bonuses add up to
  // 15 + 15 = 30. The 99% belongs to the second level of 11002, which a newly granted king has not
  // reached.
  SetRows<RogueDataHandler>(R"([
    {"ID": "1100101", "Type": "KingUpGrade", "ExEntry": ["AllHero*Atk_25%", "AllHero*Hp_15%"]},
    {"ID": "1100201", "Type": "KingUpGrade", "ExEntry": ["AllHero*Atk_30%", "AllHero*Hp_15%"]},
    {"ID": "1100202", "Type": "KingUpGrade", "ExEntry": ["AllHero*Atk_99%"]}])");
  Grant({"King_11001_1", "King_11002_1"});
  EXPECT_EQ(kings::AllBuffKingEntryInGame(), (Texts{"AllHero*Atk_30%", "AllHero*Hp_30%"}));
  EXPECT_EQ(kings::AllBuffKingEntryAtkKingID(), "11002");
}

TEST_F(KingGrowthTest, UpgradesChangeTheSkillAndReadAsLines) {
  // The king's skill stands second in the list, and only that one has a row, so the lookup must
  // not simply take the first name.
  PatchRows<HeroDataHandler>(R"([{"ID": "11001", "Skills": ["Other", "KingSkill1"]}])");
  SetRows<EnemySkillDataHandler>(R"([{"SkillID": "KingSkill1", "F1": 20, "F2": 3}])");
  SetRows<RogueDataHandler>(R"([{"ID": "11001x1", "Type": "KingRareUp", "F2": 7, "ExEntry":
    ["SkillCd_-2", "AllHero*Hp_1%", "Atk=10002_5%", "ReduceCostCoins*10002_-3", "Advantage*10002"]}])");
  SetRows(LocalizationDataHandler::Instance().rowTexts, R"([{"code": "Rogue_Info_11001x1", "EN": "Wrath [F2]"},
    {"code": "Hero_name_10002", "EN": "Ann"}, {"code": "Hero_Info_11001", "EN": "x[F2] every [F1]s"},
    {"code": "Entry_Detail_SkillCd", "EN": "Cooldown [F1]"}, {"code": "Entry_Detail_Atk", "EN": "attack +[F1]"},
    {"code": "Entry_Detail_ReduceCostCoins", "EN": "costs [F1] less"}, {"code": "Entry_Detail_Advantage", "EN": "Favours [F1]"}])");
  EXPECT_EQ(kings::KingSkillCD("11001", 1, 1), 20);
  // Rarity 2 brings the upgrade 11001x1, whose entry takes 2 seconds off the 20 in the skill's
  // row.
  EXPECT_EQ(kings::KingSkillCD("11001", 1, 2), 18);
  EXPECT_EQ(kings::KingSkillInfo("11001", 1, 1), "x3 every 20s");
  // Three entries name hero 10002, and the list holds the hero once.
  EXPECT_EQ(kings::GetKingHelpHeroAllIDs("11001"), Texts{"10002"});
  // The title takes its number from the upgrade's own F2. The bonus for all heroes gives no line,
  // so five entries become four lines, and the saving of -3 is written without its sign.
  EXPECT_EQ(kings::GetKingEntryInfo(RogueDataHandler::Instance().Get("11001x1")),
            "Wrath 7\nCooldown -2\nAnn attack +5%\nAnn costs 3 less\nFavours Ann");
  // The value is rounded up to one decimal: 5.01 reads 5.1, where the nearest would be 5.
  EXPECT_EQ(heroes::AllBuffAddEntryCanvetValue("Atk_5.01%"), "attack +5.1%");
}

TEST_F(KingGrowthTest, ASecondLookComesWithTheRarityThatGrantsItAndThereIsNoThird) {
  SetRows<RogueDataHandler>(R"([{"ID": "11001x1", "Type": "KingRareUp", "ExEntry": ["KingChanges_1"]},
    {"ID": "11001x2", "Type": "KingRareUp", "ExEntry": ["KingChanges_1"]}])");
  EXPECT_EQ(kings::GetKingSkinChanges("11001", 0), 1) << "a king not owned shows his first look";
  EXPECT_EQ(kings::GetKingSkinChanges("11001", 2), 2);
  EXPECT_TRUE(TakeErrors().empty());
  // At rarity 3 both rows apply and would lead to a third look. The result stays at 2, with one
  // error reported.
  EXPECT_EQ(kings::GetKingSkinChanges("11001", 3), 2);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ProfileGrowthTest, TalentsUnlockInOrderAndAddUp) {
  using namespace UserSkillTree_Utility;
  SetRows<SkillTreeDataHandler>(
      R"([{"ID": "SkillTree1_1", "Entry": "Atk_5%"}, {"ID": "SkillTree2", "Entry": "Hero_1,Hero_2"},
    {"ID": "SkillTree2_1", "Entry": "Atk_3%", "NeedUnlockIDs": ["SkillTree1_1"]}])");
  // SkillTree2_1 comes first on purpose: its condition is not met yet, so the call changes
  // nothing. After the loop it can be unlocked, and the second attempt succeeds.
  for (const char* node : {"SkillTree2_1", "SkillTree1_1", "SkillTree2"}) SetSkillState(node, true);
  EXPECT_EQ(GetSkillState("SkillTree2_1"), kUnlockable);
  SetSkillState("SkillTree2_1", true);
  // Values of the same entry are added across nodes, 5 + 3, and the percent sign is dropped. The
  // Hero levels below are not added: 1 and 2 give 2.
  EXPECT_EQ(GetUnlockSkillEntrys(), Texts{"Atk_8"});
  EXPECT_EQ(GetSkillLevelDict().at("Hero"), 2);
  EXPECT_EQ(GetDatasFlatList().at(1).at(3)->ID, "SkillTree2");
}

TEST_F(ProfileGrowthTest, TheCardSurvivesBadTextAndOwnsOnlyKnownAvatars) {
  using namespace UserHeadData_Utility;
  SetRows<HeadDataHandler>(R"([{"ID": "Head11002"}, {"ID": "Head10001"}, {"ID": "Head11001"}, {"ID": "Head11001_4"}])");
  // Both saved texts are broken JSON, so reading them must fall back to defaults, such as a name
  // made from the current time.
  GetUserKVData("PlayerCardData")->s = GetUserKVData("CosmeticInventoryData")->s = "{oops";
  EXPECT_EQ(GetPlayerName(), "Player" + ToText(Now()));
  EXPECT_TRUE(GetIsOneSet());
  Grant({"King_11001_1"});
  Unit("11001").rare = 5;
  // A head without a row is still stored as the choice, with its spaces trimmed, but it does not
  // enter the list of owned heads. That list follows the order of the rows.
  SetHead(" Unknown ");
  EXPECT_EQ(GetNowHead(), "Unknown");
  EXPECT_FALSE(GetIsOneSet());
  EXPECT_EQ(GetHaveHeadList(), (Texts{"Head11002", "Head10001", "Head11001", "Head11001_4"}));
}

}  // namespace
