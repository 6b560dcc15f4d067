/*
 * Checks the boosts that heroes receive by day, by week and from a king. Tests write tomorrow's
 * heroes into the shared document, call SetDailyBuffHero to make them today's, and then compare
 * the boosts chosen. The order matters, because that call reads the preview lists.
 */
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

namespace boosts = UserDailyBuffData_Utility;

class DailyBuffTest : public GrowthTest {
  void SetUp() override {
    GrowthTest::SetUp();
    SetRows<RogueDataHandler>(Numbered(6, R"({"ID": "1000#05", "Type": "HeroUpGrade", "Weight": 1},
      {"ID": "1000#01", "Type": "RareUp", "Weight": 1})"));
    PatchRows<RogueDataHandler>(R"([{"ID": "1100101", "Type": "KingUpGrade", "ExEntry": ["Advantage*10003"]}])");
  }
};

TEST_F(DailyBuffTest, ThePreviewComesTrueAndNeverRepeatsTheWeeksBoost) {
  EXPECT_TRUE(boosts::GetDailyBuffHero().empty());
  // Boosts are empty until this hero is unlocked, so the lookups with at(0) have to come after it.
  UserDoc().levelProgress.unLockLevels.push_back("10003");
  const ItemPtr weekly = boosts::GetWeekBuffHero().at(0), weeklyEndless = boosts::GetWeekBuffEndlessHero().at(0);
  for (int day = 0; day < 20; ++day) {
    EXPECT_NE(boosts::GetToMorrowBuffHero().at(0), weekly->tableID);
    // Forces the hardest case, in which the daily hero is also the weekly one; the two boosts must
    // then differ. Twenty rounds make it unlikely that a lucky draw hides a clash.
    UserDoc().buffHeroData.toMorrowHeroList = {weekly->tableID};
    UserDoc().buffHeroData.toMorrowendlessHeroList = {weeklyEndless->tableID};
    boosts::SetDailyBuffHero();
    EXPECT_NE(boosts::GetIsDailyBuffHero(false, weekly->tableID, true, false)->data, weekly->data);
    EXPECT_EQ(boosts::GetEndlessModeDoublingHero(), Texts{weeklyEndless->tableID});
    EXPECT_EQ(boosts::GetEndlessModeNotOccupyHero(), Texts{weeklyEndless->tableID});
  }
  EXPECT_FALSE(boosts::GetIsDailyBuffHero(false, weekly->tableID, false, false)) << "not unlocked at level 1";
}

TEST_F(DailyBuffTest, ANewKingBringsHisBoostAtOnceAndItCountsWhileHeIsSeated) {
  Grant({"King_11001_1", "King_11002_1"});
  ASSERT_TRUE(boosts::GetKingBuffHeroByID("10003"));
  EXPECT_TRUE(boosts::GetKingBuffHeroRogue(false).heroIds.empty());

  // Hero 10003 already has the king's boost, so making him the daily hero shows that the two
  // boosts are not the same.
  UserDoc().buffHeroData.toMorrowHeroList = {"10003"};
  boosts::SetDailyBuffHero();
  EXPECT_NE(boosts::GetKingBuffHeroRogue(false).rogueIds.at(0), boosts::GetDailyBuffHeroRogue(false).rogueIds.at(0));
  // Seating the other king, 11002, takes away the boost that 11001 gave.
  UserHeroData_Utility::HeroJoinInGroup(UserItemData_Utility::GetItem("11002"), 0);
  EXPECT_TRUE(boosts::GetKingBuffHero().empty());
}

}  // namespace
