/*
 * Checks how entries, texts such as Atk_20%, are merged, split into fields and filtered for a hero
 * or a target.
 */
#include "config/tables/upgrades/EntryData.h"

#include "tests/config/tables/TablesTest.h"

TEST_F(TablesTest, EntriesMerge) {
  // Stun isn't marked to combine, so its two equal plain entries stay separate below.
  SetRows<EntryDataHandler>(R"([{"ID": "Atk", "IsCombine": true}, {"ID": "Hp", "IsCombine": true}, {"ID": "Stun"}])");
  const struct {
    const char* entries;
    bool calBase;
    const char* merged;
  } cases[] = {
      {"Atk_20% Atk_100 Atk_30%", true, "Atk_150"},
      {"Atk_100 Atk_20% Atk_30%", false, "Atk_50% Atk_100"},
      {"Atk_5% Atk_2.5% Hp_1.2345%", true, "Atk_7.5% Hp_1.234%"},
      {"Hp_10_2 Atk_1 Hp_5_3", true, "Hp_15_5 Atk_1"},
      {"Hp_10_2 Hp_5", true, "Hp_10_2"},
      {"Atk_Fire_2 Atk_Ice_1 Atk_Fire_3 Atk_Fire_100%", true, "Atk_Fire_10 Atk_Ice_1"},
      {"Atk_1 Stun_5% Stun_2 Stun_2 Other_Name", true, "Stun_2 Stun_2 Other_Name Stun_5% Atk_1 Stun_5%"},
      {"Other_5% Other_1%", true, "Other_6%"},
  };
  for (const auto& [entries, calBase, merged] : cases) {
    // With calBase the percentages are summed and applied to the plain sum: 100 * (1 + 0.5) = 150.
    // Without it both sums stay side by side. Fire and Ice are summed apart: (2 + 3) * 2 = 10.
    EXPECT_EQ(Join(EntryDataHandler::Instance().EntryList_Merge(Split(entries, ' '), calBase), " "), merged);
  }
}

TEST_F(TablesTest, EntriesAreReadAndNarrowedToAHeroOrTarget) {
  const EntryDataHandler& table = EntryDataHandler::Instance();
  using Field = EntryDataHandler::Field;
  // A percentage becomes a fraction and a number a double, but the leading "7" is a name and stays
  // text.
  EXPECT_EQ(table.EntryStr_Transition("7_15%_Fire_120"), std::vector<Field>({"7", 0.15, "Fire", 120.0}));
  EXPECT_THAT(table.EntryStr_Transition(""), IsEmpty());

  std::vector<std::string> entries = {"Atk=A_5", "Atk=B_7", "Hp_10", "AllHero*Atk_3", "Crit_7.5%"};
  EXPECT_EQ(table.GetEntryValueByKey_F1(entries, "Crit"), 0.075f);
  EXPECT_EQ(table.GetEntryValueByKey_F1(entries, "Atk"), 0);
  EXPECT_THAT(table.GetEntryConverByHeroID(entries, "A"), ElementsAre("Atk_5", "Hp_10", "Crit_7.5%"));
  // The call also takes the AllHero entry out of the list it was given.
  EXPECT_THAT(entries, ElementsAre("Atk=A_5", "Atk=B_7", "Hp_10", "Crit_7.5%"));

  entries = {"Hp_1|x:Wall", "Hp_2|x:Tile", "Hp_3", "Hp_4|Wall"};
  EXPECT_THAT(table.GetMatchEntry(entries, "Wall", true), ElementsAre("Hp_1|x:Wall", "Hp_3"));
  // The flag decides whether entries without a target count. Hp_4 lacks the "x:" and matches
  // neither time.
  EXPECT_THAT(table.GetMatchEntry(entries, "Wall", false), ElementsAre("Hp_1|x:Wall"));
}
