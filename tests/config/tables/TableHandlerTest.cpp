/*
 * Checks how a table handler reads JSON, finds rows by key and reports what it cannot use, mostly
 * through the captured console text. A faulty row is skipped while its neighbours load, but a file
 * with the wrong shape leaves the earlier rows in place. The tests after that cover row lifetime,
 * the shipped tables and the stored A/B groups.
 */
#include "config/MyGameConfig.h"
#include "config/tables/LocalDataHandler.h"
#include "engine/store/KeyValueStore.h"
#include "tests/config/tables/TablesTest.h"

TEST_F(TablesTest, FindsRowsByExactKeyAndWarnsOnlyWhenAsked) {
  SetRows<HeroDataHandler>(R"([{"ID": "b", "Hp": 2.5, "Skills": ["x"]}, {"ID": "a"}])");
  const HeroDataHandler& heroes = HeroDataHandler::Instance();

  EXPECT_EQ(IdsOf(heroes.GetDatas()), "b a");
  EXPECT_EQ(heroes.Get("b")->Hp, 2.5f);
  EXPECT_EQ(heroes.GetByKey("a")->Hp, 0);
  EXPECT_FALSE(heroes.Get("B", false));
  // This handler stays silent about a missing key without being asked to. The console is checked
  // before the next lookup, which does warn.
  EXPECT_FALSE(FormatTemplateDataHandler::Instance().Get("B"));
  EXPECT_EQ(console.text, "");
  EXPECT_FALSE(heroes.Get("B"));
  EXPECT_EQ(console.text, "CanNotFind B in HeroDataHandler\n");
}

TEST_F(TablesTest, AFaultyRowIsReportedWithFileRowAndFieldAndCostsOnlyItself) {
  // Each case becomes the middle of three rows, hence row 2, counted from 1. HP fails because
  // field names are matched by case, and Hp is the real one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ID": "x", "Hp": "much"})", R"(HeroData.json, row 2 "x": Hp)"},
      {R"({"ID": "x", "rare": 1.5})", R"(HeroData.json, row 2 "x": rare)"},
      {R"({"ID": "x", "Skills": ["a", 3]})", R"(HeroData.json, row 2 "x": Skills[1])"},
      {R"({"ID": "x", "HP": 1})", R"(HeroData.json, row 2 "x": HP)"},
      {R"({"ID": "a", "Hp": 9})", R"(HeroData.json, row 2 "a": ID: an earlier row has the same key)"},
      {R"({"Hp": 9})", R"(HeroData.json, row 2 "": ID: a row needs a key)"},
  };
  HeroDataHandler& heroes = HeroDataHandler::Instance();
  for (const auto& [row, message] : cases) {
    console.text.clear();
    // Parse answers false although it keeps the good rows, so its result means that something was
    // reported, not that nothing was loaded.
    EXPECT_FALSE(heroes.Parse(fmt::format(R"({{"HeroDataList": [{{"ID": "a", "Hp": 1}}, {}, {{"ID": "z"}}]}})", row)));
    EXPECT_THAT(console.text, HasSubstr(message));
    EXPECT_EQ(IdsOf(heroes.GetDatas()), "a z");
    // On a duplicate key the earlier row wins; the 9 of the second never replaces the 1.
    EXPECT_EQ(heroes.Get("a")->Hp, 1);
    EXPECT_EQ(heroes.Get("z")->ID, "z");
  }
}

TEST_F(TablesTest, AFaultyFileIsReportedAndChangesNothing) {
  SetRows<VIPDataHandler>(R"([{"Type": "VIP"}])");
  VIPDataHandler& cards = VIPDataHandler::Instance();

  EXPECT_FALSE(cards.Parse("{\"VIPDataList\":\n[{]}"));
  EXPECT_THAT(console.text, testing::ContainsRegex("VIPData.json: .*line 2"));
  EXPECT_FALSE(cards.Parse(R"({"HeroDataList": []})"));
  EXPECT_THAT(console.text, HasSubstr(R"(VIPData.json: expected {"VIPDataList")"));
  EXPECT_TRUE(cards.Find("VIP"));
}

TEST_F(TablesTest, RowsOutliveARestartUntilTheFrameEnds) {
  SetRows<ItemDataHandler>(R"([{"ID": "Gem", "ShowRare": 3}])");
  const Ptr<const ItemData> gem = ItemDataHandler::Instance().Get("Gem");
  PatchRows<ItemDataHandler>(R"([{"ID": "Gem", "name": "Gems"}, {"ID": "Coin"}])");
  // The patch for Gem names no ShowRare, so finding it by 3 shows that a patch changes only the
  // fields it gives.
  EXPECT_EQ(IdsOf(ItemDataHandler::Instance().WhereEqual(&ItemData::ShowRare, 3)), "Gem");
  EXPECT_EQ(ItemDataHandler::Instance().Get("Gem")->name, "Gems");

  LocalDataHandler::Reset();
  EXPECT_THAT(ItemDataHandler::Instance().GetDatas(), IsEmpty());
  // The reset empties the table, but the old row stays readable until destroyed objects are freed.
  EXPECT_EQ(gem->ID, "Gem");
}

TEST_F(TablesTest, AllShippedTablesLoad) {
  EXPECT_EQ(LocalDataHandler::Instance().AllTables().size(), 49u);
  LoadShippedTables();
  EXPECT_EQ(console.text, "");
}

TEST_F(TablesTest, OnlyAStoredGroupChangesAnAbFlag) {
  // The b cases come first, so the flag is true when a arrives and must really be written back to
  // false.
  for (const auto& [stored, isB] : {std::pair("b", true), {"B", true}, {"a", false}, {"", false}}) {
    KeyValueStore::Instance().SetText("Abtest2", stored);
    KeyValueStore::Instance().SetText("Abtest5", stored);
    LocalDataHandler::LoadAbTest2_B();
    LocalDataHandler::LoadAbTest5_B();
    EXPECT_EQ(MyGameConfig::abtest2_b, isB) << stored;
    EXPECT_EQ(MyGameConfig::abtest5_b, isB) << stored;
  }
}
