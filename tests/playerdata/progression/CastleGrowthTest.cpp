/*
 * Checks how the castle grows through wall levels, castle levels and skins. The tests grant
 * materials, call the upgrade functions and compare hit points, icons, red dots and slots. These
 * all read the same user document, so each step builds on the levels and skins left by the one
 * before.
 */
#include "config/tables/castle/CastleSkinData.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/RedDotData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

namespace castle = UserCastleData_Utility;

class CastleGrowthTest : public GrowthTest {
  void SetUp() override {
    GrowthTest::SetUp();
    SetRows<CastleSkinDataHandler>(R"([{"ID": "Ice", "StarUpNeed": ["1020304050"], "CastleHP": ["5,6|7;8,9"],
      "Rogue": ["Impetus 25", "Impetus_50"]}])");
    SetRules(R"([{"Setting": "CastleSkill", "F1": 1, "F2": 2, "F3": 3},
      {"Setting": "WallForm", "F5": "1,2,3", "F6": "a,b,c", "F7": "x,y,z"}])");
  }
};

TEST_F(CastleGrowthTest, TheWallAndTheCastleTakeTurns) {
  Grant({"WallStone_4", "CastleStone_6"});
  // Materials for both are there from the start, yet only the wall may rise. Raising it opens the
  // castle's turn and closes its own.
  EXPECT_TRUE(UserHeroData_Utility::IsShowCastleUpHpBtnRedPoin());
  EXPECT_FALSE(UserHeroData_Utility::IsShowCastleLvUpBtnRedPoin());
  castle::UpCastleHpLv();
  EXPECT_FALSE(UserHeroData_Utility::IsShowCastleUpHpBtnRedPoin());
  EXPECT_TRUE(UserHeroData_Utility::IsShowCastleLvUpBtnRedPoin());
  castle::UpCastleLv();
  EXPECT_EQ(castle::GetCastleHp(), 200);
  EXPECT_EQ(UserKingData_Utility::CastleCombatValue(), 202);

  Grant({"CastleStone_100"});
  EXPECT_FALSE(UserHeroData_Utility::IsShowCastleLvUpBtnRedPoin()) << "the top castle level rises no further";
}

TEST_F(CastleGrowthTest, SkinsCostFragmentsAndAddHitPointsUpToTheirLastStar) {
  Grant({"CastleSkin_Ice_9"});
  EXPECT_FALSE(castle::ActiveCastleSkin("Ice"));
  Grant({"CastleSkin_Ice_1"});
  // Ten fragments would pay for the activation, but a skin that is not active gains no star and
  // adds no hit points.
  EXPECT_FALSE(castle::UpCastleSkin("Ice"));
  EXPECT_EQ(castle::GetCastleHp(), 100);
  EXPECT_TRUE(castle::ActiveCastleSkin("Ice"));
  EXPECT_EQ(castle::GetCastleHp(), 105);

  Grant({"CastleSkin_Ice_200"});
  while (castle::UpCastleSkin("Ice")) {
  }
  EXPECT_EQ(castle::GetCastleSkinStar("Ice"), 4);
  // Activation took 10, and the four stars took 20 + 30 + 40 + 50 = 140 of the 200 granted. The
  // remaining 60 would pay for another star, so it is the last star that ends the loop.
  EXPECT_EQ(castle::GetCastleSkinCount("Ice"), 60);
  EXPECT_EQ(castle::GetCastleHp(), 109);
}

TEST_F(CastleGrowthTest, AnActiveSkinIsWornInOpenFormsAndSitsInOneOpenSlot) {
  Grant({"CastleSkin_Ice_10"});
  castle::UseCastleSkin("Ice", 0);
  EXPECT_EQ(castle::GetUseCastleSkinWallIcon(), "a");
  castle::ActiveCastleSkin("Ice");
  EXPECT_TRUE(RedDotData_Utility::CastleSkinSkillSlotRedPoint(0));
  castle::EquipCastleSkinSkill(2, "Ice");
  EXPECT_EQ(castle::GetImpetus(), 1.25f);

  UserDoc().castle.hpLevel = 29;
  castle::EquipCastleSkinSkill(0, "Ice");
  // The name comes from slot 0, which this same call has to empty: the skin moves and does not sit
  // in two slots.
  castle::EquipCastleSkinSkill(2, UserDoc().castle.skillSkinList[0]);
  EXPECT_EQ(UserDoc().castle.skillSkinList, (Texts{"", "", "Ice"}));
  EXPECT_EQ(castle::GetImpetus(), 1.5f);
  EXPECT_FALSE(RedDotData_Utility::CastleSkinRedPoint());

  // Form 7 does not exist. At wall level 29 the second form is shown, and the rise to 30 brings
  // the third, whose broken wall takes its letter from F7.
  castle::UseCastleSkin("Ice", 7);
  EXPECT_EQ(castle::GetUseCastleSkinWallIcon(), "Iceb");
  castle::UpCastleHpLv();
  EXPECT_EQ(castle::GetUseCastleSkinBreakWallIcon(), "Icez");
}

}  // namespace
