// The castle wall through a whole wave of the real game.
#include "battle/combat/units/EntityPicture.h"
#include "tests/support/RulesTest.h"

namespace {

using StandingWallTest = RulesTest;

/// The second wave of the fifty-fourth elite stage brings yetis, whose every swipe shoves what it strikes. An army of
/// this strength lets them reach the wall and still wins the wave.
TEST_F(StandingWallTest, TheWallStandsWhereItIsBuiltThroughAWaveThatBattersIt) {
  Drive("reach 20054\ntrain 36\nstart main\nfight 2");
  const Ptr<EcsEntity> wall = GameCore::World()->GetEntityByID(Battle::Board().WallID);
  const Ptr<Node> picture = PictureOf(wall);
  ASSERT_TRUE(picture);
  const Vec3 place = PosOf(wall), shown = picture->WorldPosition();
  const float health = Wall().hp;

  int shovedFrames = 0;
  float farthest = 0;
  WaitUntil(
      [&] {
        shovedFrames += BuffUtility::GetBuff(wall, "Push") != nullptr;
        farthest = std::max({farthest, Distance(PosOf(wall), place), Distance(picture->WorldPosition(), shown)});
        return !State().starts_with("RuleFight");
      },
      300);

  EXPECT_GT(shovedFrames, 0) << "No yeti reached the wall";
  EXPECT_LT(Wall().hp, health);
  EXPECT_GT(Wall().hp, 0) << "The wave was lost";
  EXPECT_EQ(farthest, 0) << "The wall, its hit box or its picture moved";
}

}  // namespace
