// The shipped units, as the factory builds them from their templates.
#include "config/tables/units/HeroData.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/CommonEffectComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"
#include "tests/support/BattleTest.h"
#include "tests/support/GameTest.h"

class FiguresTest : public GameTest, public BattleRig {};

// Builds every unit and king of the catalogue except ids that begin with 8, sends them all along
// +x and checks their clips and facing, then kills them all and looks again a second later.
TEST_F(FiguresTest, EveryUnitWalksWhereItLooksAndFallsForGood) {
  StartBattle({"UnitCtrlSystem", "AnimatorSystem", "CommonEffectSystem", "Render3DSystem"});
  std::vector<Ptr<EcsEntity>> units;
  for (const char* type : {"Unit", "King"}) {
    for (const Ptr<const HeroData> row : HeroDataHandler::Instance().GetAllByType(type)) {
      if (row->ID.starts_with('8')) continue;
      const UnitOrder order{.id = row->ID, .rare = 2, .addbuff = false};
      units.push_back(row->Type == "King" ? GameEnetityFactory::CreatKing(order)
                                          : GameEnetityFactory::CreatHero(order));
      ASSERT_TRUE(units.back()) << row->ID;
      // One shared direction lets a single facing check serve for all of them.
      units.back()->Get<UnitComponent>()->dir = units.back()->Get<UnitComponent>()->rotateDir = {1, 0, 0};
    }
  }
  // Guards against a filter or table that yields few rows, with which the loops below would pass
  // while checking little.
  ASSERT_GT(units.size(), 60u);
  RunSteps(2);

  for (const Ptr<EcsEntity> unit : units) {
    SCOPED_TRACE(unit->Get<UnitComponent>()->heroId);
    const AnimatorComponent& animator = *unit->Get<AnimatorComponent>();
    ASSERT_TRUE(animator.skeletalAnim);
    EXPECT_EQ(animator.oldClip, "Run");
    // A negative x scale already mirrors the figure, so the flip must be set exactly then: the two
    // cancel out and the figure looks along +x.
    EXPECT_EQ(animator.skeletalAnim->flipX, animator.skeletalAnim->GetNode()->localScale.x < 0) << "It faces left";
    EXPECT_FALSE(unit->Get<CommonEffectComponent>()->list.empty()) << "Hits do not show on it";
    unit->Get<UnitComponent>()->isDead = true;
  }

  // Clips loop, and a body stays for a second: it must not get up again meanwhile.
  RunSeconds(1);
  for (const Ptr<EcsEntity> unit : units) {
    EXPECT_EQ(unit->Get<AnimatorComponent>()->oldClip, "Death");
    // Had the clip run through, its loop would have begun again and the body would rise.
    EXPECT_FALSE(unit->Get<AnimatorComponent>()->skeletalAnim->Current()->HasRunThrough());
  }
}
