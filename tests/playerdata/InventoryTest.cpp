/*
 * Follows items from their text keys into the player's bag and out again: keys are parsed, random
 * kinds drawn, equal items merged, and the result granted, spent or regenerated. Most tests
 * compare the whole list through one text form, so order, rarity and count are checked along with
 * the item itself. The fixture empties the bag first, which lets those lists be exact.
 */
#include "config/tables/gears/FunGearData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvData.h"
#include "engine/core/Random.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "tests/support/PlayerTest.h"

namespace UserItemData_Utility {
namespace {

class InventoryTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Rarity 9 is these units' alone, whatever the game's own roster holds.
    PatchRows<HeroDataHandler>(
        R"([{"ID": "h", "Type": "Unit", "isHero": true, "rare": 9}, {"ID": "k", "Type": "King", "rare": 9},
      {"ID": "common", "Type": "Unit", "isHero": true, "rare": 2}])");
    PatchRows<HeroLvDataHandler>(R"([{"Requirement": "9_Coin", "StartLv": 1}])");
    PatchRows<FunGearDataHandler>(
        R"([{"ID": "g", "Type": "FunGear", "rare": 9}, {"ID": "g2", "Type": "FunGear", "rare": 8}])");
    // Only F2 has a weight, so a random kind that leaves its rarity open, with 0, comes out as
    // rarity 2.
    SetRules(R"([{"Setting": "Stamina", "F1": 30}, {"Setting": "StaminaRecover", "F1": 300},
      {"Setting": "StaminaSVIP", "F1": 20}, {"Setting": "RandomWeight", "F1": 0, "F2": 1, "F3": 0, "F4": 0}])");
    EditUserDoc().itemList.clear();
  }

  /// "uuid type tableID rare count" for each item, joined by commas.
  static std::string Describe(const ItemList& items) {
    std::vector<std::string> lines;
    for (const ItemPtr& i : items)
      lines.push_back(fmt::format("{} {} {} {} {}", i->uuid, i->type, i->tableID, i->rare, i->count));
    return Join(lines, ", ");
  }
};

TEST_F(InventoryTest, ReadsEachFormOfKey) {
  // The last part is the count; what the middle means depends on the type. It is ignored for Gem,
  // an ID for Hero, and a rarity for KingSplinter and VIPCard. An avatar counts as 1 even when its
  // key says 9.
  const std::pair<const char*, const char*> cases[] = {
      {"Gem_5000", "Gem Gem Gem 0 5000"},
      {"Gem_x_5000", "Gem Gem Gem 0 5000"},
      {"Hero_h_2", "h Hero h 1 2"},
      {"FunGear_g_1", "g FunGear g 9 1"},
      {"KingSplinter_2_7", "KingSplinter_2 KingSplinter KingSplinter 2 7"},
      {"Kingfragment_k_3", "Kingfragment_k Kingfragment Kingfragment 0 3"},
      {"Head_5_9", "Head Head 5 0 1"},
      {"VIPCard_3_1", "VIPCard VIPCard VIPCard 3 1"},
      {"RandomHero_0_2", "RandomHero RandomHero RandomHero 0 2"},
  };
  // Passing false keeps random kinds undrawn, which is why RandomHero comes back as itself.
  for (const auto& [key, item] : cases) EXPECT_EQ(Describe(GetItemsByKeyList({key}, false)), item);
  // Rejected keys give null instead of a default item. Among them are a missing, negative or
  // non-numeric count, one beyond 32 bits, and unknown types or heroes.
  for (const char* key : {"", "Gem", "Gem_", "Gem_many", "Gem_-5", "Gem_99999999999", "Machine_1", "Bonus_1",
                          "Hero_10003", "Hero_nobody_1", "HeroSplinter_x_1", "Head_"}) {
    EXPECT_EQ(CreatUserItemDataByKey(key), nullptr) << key;
  }
}

TEST_F(InventoryTest, RandomKindsBecomeThingsThatCanBeUsed) {
  // Rarity 9 has one candidate of each kind, which makes the draws predictable. No hero has rarity
  // 77, so that key adds nothing, and the plain Coin moves ahead of everything drawn.
  const ItemList drawn = Grant({"RandomFunGear_9_2", "RandomKingSplinter_9_4", "RandomKing_9_1", "Coin_5",
                                "RandomHeroSplinter_0_3", "RandomHero_9_2", "RandomHero_77_1"});
  EXPECT_EQ(Describe(drawn),
            "Coin Coin Coin 0 5, k King k 1 1, h Hero h 1 2, g FunGear g 9 2, "
            "KingSplinter_9 KingSplinter KingSplinter 9 4, HeroSplinter_2 HeroSplinter HeroSplinter 2 3");
  // Splinters are stored by rarity, so asking for a unit's ID counts those of its rarity: 9 for k
  // and 2 for common.
  EXPECT_EQ(GetSplinterKingItemCountById("k"), 4);
  EXPECT_EQ(GetSplinterItemCountById("common"), 3);
}

TEST_F(InventoryTest, WeightedDrawsFollowTheWeights) {
  int hits[3] = {};
  for (int draw = 0; draw < 8000; ++draw) ++hits[GetRandomIndexByList({0, 1, 3})];
  // Weight 1 of 4 expects 2000 of 8000 draws; the margin is nearly four standard deviations.
  EXPECT_NEAR(hits[1], 2000, 150);
  // The lowest possible draw must still pass over an entry of weight 0.
  Random::Replace([] { return 0.0; });
  EXPECT_EQ(GetRandomIndexByList({0, 1}), 1);
  EXPECT_EQ(GetRandomIndexByList({}), 0);
}

TEST_F(InventoryTest, MergingKeepsHeroesAndDifferentAvatarsApart) {
  const std::vector<std::string> keys = {"Gem_10", "Hero_h_1", "Head_a", "Gem_20", "Hero_h_1", "Head_b", "nonsense"};
  EXPECT_EQ(Describe(CreatUserItemListByKey(keys)),
            "Gem Gem Gem 0 30, h Hero h 1 1, Head Head a 0 1, h Hero h 1 1, Head Head b 0 1");
  // Merging adds up the heroes that the key list kept apart. Avatars share the uuid Head, so they
  // must be told apart by tableID.
  EXPECT_EQ(Describe(MergeItem(GetItemsByKeyList(keys, false))),
            "Gem Gem Gem 0 30, h Hero h 1 2, Head Head a 0 1, Head Head b 0 1");
  Grant({"Head_a", "Head_b"});
  EXPECT_EQ(Describe(GetItems()), "Head Head a 0 1, Head Head b 0 1");
}

TEST_F(InventoryTest, AHeroCountsItsSpareCopiesAndIsMarkedNewOnce) {
  Grant({"Hero_h_1"});
  // The first copy becomes the hero itself and leaves 0 spares; the two granted later both count.
  EXPECT_EQ(Describe(GetItems()), "h Hero h 1 0");
  EXPECT_TRUE(GetNewHeroID("h"));
  SetClearNewHeroID("h");
  Grant({"Hero_h_2"});
  EXPECT_EQ(Owned("h"), 2);
  EXPECT_FALSE(GetNewHeroID("h"));
}

TEST_F(InventoryTest, SpendingEverythingRemovesOnlyConsumables) {
  // One coin more than a 32-bit count can hold must stop at the maximum instead of wrapping round.
  // Exp goes to the player's level, not into the bag.
  Grant({"Coin_2147483647", "Coin_1", "Energy_5", "King_k_2", "Exp_40"});
  EXPECT_EQ(Owned("Coin"), INT32_MAX);
  EXPECT_EQ(UserDoc().userExpLevel.exp, 40);
  for (const char* uuid : {"Coin", "Energy", "k", "Unknown"}) EXPECT_EQ(ReduceUserItemCount(uuid, INT32_MAX), 0);
  UpdateUserItem(GetItem("k"));
  UpdateUserItem(GetItem("Energy"));
  // Coin is gone at zero, while Energy and the King keep their entries with a count of 0.
  EXPECT_EQ(Describe(GetItems()), "Energy Energy Energy 0 0, k King k 1 0");
}

TEST_F(InventoryTest, ANewGearOpensASlotOnceTheFirstIsInUse) {
  std::vector<std::string>& slots = UserDoc().funGear.battleFunGears;
  slots = {"", "Lock", "Lock"};
  Grant({"FunGear_g_1"});
  EXPECT_EQ(Join(slots, "|"), "|Lock|Lock");
  slots[0] = "g";
  // The second g is already owned, so only g2 takes a slot, and the last one stays locked.
  Grant({"FunGear_g_1", "FunGear_g2_1"});
  EXPECT_EQ(Join(slots, "|"), "g|g2|Lock");
}

TEST_F(InventoryTest, EnergyComesBackPointByPointUpToTheMaximum) {
  const int64_t start = Now();
  Grant({"Energy_30"});
  ReduceEnergyCount("Energy", 5);
  SetNow(start + 100);
  ReduceEnergyCount("Energy", 5);  // The running count-down goes on.

  // Seconds count from the start, where the first spending set the next point due at 300. At 1507
  // the point due at 602 is 905 seconds late: it and three more full intervals give 4, and the
  // next is due at 602 + 1200 = 1802. A clock set back a day costs no energy but starts a new wait
  // of 300.
  const struct {
    int seconds, energy, nextDue;
  } steps[] = {{299, 20, 300}, {302, 21, 602}, {602 + 905, 25, 1802}, {-86400, 25, -86100}, {-86100, 26, -85800}};
  for (const auto& [seconds, energy, nextDue] : steps) {
    SetNow(start + seconds);
    RegenerateEnergy();
    EXPECT_EQ(Owned("Energy"), energy) << seconds;
    EXPECT_EQ(UserDoc().energy.lastTime, start + nextDue) << seconds;
  }
  SetNow(start + 1000000);
  // However long the wait, only the 4 points from 26 up to the maximum of 30 are added.
  EXPECT_EQ(RegenerateEnergy(), 4);
  UserVipData_Utility::SetSVipTime(1);
  EXPECT_EQ(GetMaxEnergy(), 50);
}

}  // namespace
}  // namespace UserItemData_Utility
