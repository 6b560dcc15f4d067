/*
 * Checks when the red dots of gears and sticker packs light up and go out. The fixture plants a
 * table of two gear levels, and the tests change counts, levels and new marks before asking for
 * the dot again.
 */
#include "config/tables/gears/FunGearLvData.h"
#include "playerdata/inventory/NewMarkers.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

class RedDotTest : public GrowthTest {
 protected:
  void SetUp() override {
    GrowthTest::SetUp();
    SetRows<FunGearLvDataHandler>(R"([{"ID": "Level1", "Level": 1, "NeedMaterial": 2},
      {"ID": "Level2", "Level": 2, "NeedMaterial": 3}])");
  }
};

TEST_F(RedDotTest, AGearLightsItsDotWhileNewOrAbleToLevelUp) {
  Grant({"FunGear_60001_1"});
  // The new mark would light the dot by itself, so it is cleared first to leave the count as the
  // only cause.
  UserItemData_Utility::SetClearNewGearID("60001");
  UserItemData& gear = Unit("60001");
  gear.count = 1;
  EXPECT_FALSE(RedDotData_Utility::IsShowFunGearRedPiont());
  gear.count = 2;
  EXPECT_TRUE(RedDotData_Utility::IsShowFunGearRedPiont());

  gear.level = 2;
  gear.count = 50;
  EXPECT_FALSE(RedDotData_Utility::IsShowFunGearRedPiont()) << "the top level has nowhere to go";
  UserItemData_Utility::SetAddNewGearID("60001");
  EXPECT_TRUE(RedDotData_Utility::IsShowFunGearRedPiont());
}

TEST_F(RedDotTest, OnePackOfAnyKindLightsTheAlbum) {
  EXPECT_FALSE(RedDotData_Utility::StickerRedPoint());
  for (const char* pack : {"StickerPack0", "StickerPack1", "StickerPack2", "StickerPack3"}) {
    Grant({std::string(pack) + "_1"});
    EXPECT_TRUE(RedDotData_Utility::StickerRedPoint()) << pack;
    // Each pack is spent before the next is granted, since a pack left over would light the dot
    // for the following kind.
    UserItemData_Utility::ReduceUserItemCount(pack, 1, "Test");
  }
  EXPECT_EQ(RedDotData_Utility::GetStickerPackTotalCount(), 0);
}

}  // namespace
