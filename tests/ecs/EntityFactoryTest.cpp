/*
 * Builds heroes, bosses, walls, kings, bullets and effects through the factory and checks which
 * values reach their components. A table row supplies the stats and names a template, the template
 * supplies the starting components, and the order passed in adds position, team, star and rarity.
 * The fixture defines templates and rows before it starts the battle. Some rows are deliberately
 * sparse or name an undefined template, to show what the factory decides by itself and how it
 * fails.
 */
#include <gmock/gmock.h>

#include "battle/combat/BuffBase.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/CommonEffectComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FollowComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "tests/support/BattleTest.h"

namespace {

namespace Factory = GameEnetityFactory;

class EntityFactoryTest : public BattleTest {
 protected:
  EntityFactoryTest() {
    // The unit template has no HUD, team or manpower component, so those found later were added by
    // the factory. The bullet's speed and the effect's followOrder are the template values that
    // later tests look for.
    Templates::Define(R"({
      "Base_MyUnits_10001_Unit1": {"TransformComponent_ECS": {}, "UnitComponent_ECS": {}, "AIComponent_ECS": {},
                                   "FRigidComponent_ECS": {}},
      "Base_MyCommonBullet_Bullet": {"TransformComponent_ECS": {}, "BulletComponent_ECS": {"speed": 20}},
      "Base_MyEffect_Base_Boom": {"TransformComponent_ECS": {}, "FollowComponent_ECS": {"followOrder": true}}})");
    SetRows<HeroDataHandler>(R"([
      {"ID": "10001", "Prefab": "Base_MyUnits_10001_Unit1", "Hp": 50, "Atk": 7, "Speed": 2, "APS": 3, "Range": 4,
       "Size": 1.5, "AI": "AI1", "Occupation": "Melee", "Rogues": ["7", "8"]},
      {"ID": "10003", "Prefab": "Base_MyUnits_10001_Unit1"},
      {"ID": "30001", "Prefab": "Base_MyUnits_10001_Unit1"},
      {"ID": "20001", "Prefab": "Base_Nothing"}])");
    SetRows<GameRuleDataHandler>(R"([{"Setting": "BossAgainst", "F1": 1.2}, {"Setting": "CritiDmg", "F1": 150}])");
    StartBattle();
  }
};

TEST_F(EntityFactoryTest, AHeroTakesItsRowAndItsOrder) {
  const Ptr<EcsEntity> hero = Factory::CreatHero(
      {.id = "10001", .pos = {1, 0, 2}, .star = 3, .rare = 1, .parentid = 9, .addManpowerCom = true});
  const UnitComponent& unit = *hero->Get<UnitComponent>();
  EXPECT_EQ(std::tuple(unit.hp, unit.maxHp, unit.atk, unit.speed, unit.atkSpeed, unit.shotRange),
            std::tuple(50, 50, 7, 2, 3, 4));
  EXPECT_EQ(std::tuple(unit.parent, unit.occupation, unit.triggerCal), std::tuple(9, "Melee", true));
  // The row's Rogues "7" and "8" become entries with a prefix.
  EXPECT_THAT(unit.entrys, testing::ElementsAre("AddEffect_7", "AddEffect_8"));
  // -1 is what an ordinary hero carries; a boss gets the BossAgainst value of 1.2 instead.
  EXPECT_EQ(unit.maxBeRestraintDmgScale, -1);
  EXPECT_EQ(hero->Get<AIComponent>()->fsmName, "AI1");
  EXPECT_EQ(hero->Get<TransformComponent>()->pos, Vec3(1, 0, 2));
  EXPECT_EQ(hero->Get<TransformComponent>()->scale, Vec3(1.5f));
  // The HUD counts rarity one higher than the order, which asked for 1.
  EXPECT_EQ(hero->Get<HudComponent>()->rare, 2);
  EXPECT_EQ(hero->Get<FRigidComponent>()->radius, 0.7f);
  EXPECT_TRUE(hero->Has<ManpowerComponent>());
  EXPECT_FALSE(hero->Has<BossComponent>());
}

TEST_F(EntityFactoryTest, BossesWallsAndKingsDifferFromHeroes) {
  // Row 30001 gives only an ID and a prefab, so no other column marks the boss. The order asks for
  // manpower too, but a boss does not get it.
  const Ptr<EcsEntity> boss = Factory::CreatHero({.id = "30001", .team = 1, .rare = 1, .addManpowerCom = true});
  EXPECT_TRUE(boss->Has<BossComponent>() && boss->Get<HudComponent>()->boss);
  EXPECT_EQ(boss->Get<UnitComponent>()->maxBeRestraintDmgScale, 1.2f);
  EXPECT_EQ(boss->Get<TeamComponent>()->teamId, 1);
  EXPECT_FALSE(boss->Has<ManpowerComponent>());

  const Ptr<EcsEntity> wall = Factory::CreatWall({.id = "10001"});
  // The wall borrows the row of hero 10001 but not its identity: the id is replaced and the row's
  // Rogues are dropped.
  EXPECT_EQ(wall->Get<UnitComponent>()->heroId, "Wall");
  EXPECT_TRUE(wall->Get<UnitComponent>()->entrys.empty());
  EXPECT_TRUE(wall->Get<HudComponent>()->wall && wall->Get<HudComponent>()->isSendPos);

  const Ptr<EcsEntity> king = Factory::CreatKing({.id = "10001", .rare = 3});
  // For a king the ordered rarity of 3 becomes 2, both as the star and in the effect component.
  EXPECT_EQ(king->Get<UnitComponent>()->star, 2);
  EXPECT_EQ(king->Get<CommonEffectComponent>()->rare, 2);
  EXPECT_TRUE(king->Has<KingComponent>() && king->Get<UnitComponent>()->IsIgnoreBullet());
  EXPECT_FALSE(king->Has<HudComponent>());
}

TEST_F(EntityFactoryTest, AMissingRowOrTemplateBuildsNothing) {
  EXPECT_FALSE(Factory::CreatHero({.id = "99999"}));
  // This row exists but its template does not. The last check shows that no half-built entity
  // stays in the world after such a failure.
  EXPECT_FALSE(Factory::CreatHero({.id = "20001"}));
  EXPECT_EQ(Factory::CreatEffect("Base_Nothing", {}), -1);
  EXPECT_TRUE(World()->GetAllEntity().empty());
}

TEST_F(EntityFactoryTest, OnlyALivingArchersBulletFliesInAnArc) {
  const int archer = Factory::CreatHero({.id = "10003", .rare = 1})->id;
  const int swordsman = Factory::CreatHero({.id = "10001", .rare = 1})->id;
  // Both heroes use the same prefab, and 999 is the id of no entity. The archer's bullet drops
  // from the template's speed of 20 to 13 and gets trajectory type 1, while the other two keep 20
  // and type 0.
  for (const int shooter : {archer, swordsman, 999}) {
    const Ptr<EcsEntity> bullet = Factory::CreatBullet("Base_MyCommonBullet_Bullet", shooter, 0, 5, {1, 0, 0});
    Factory::AddBulletMoveToTarget(bullet, 42, true);
    EXPECT_EQ(bullet->Get<BulletComponent>()->speed, shooter == archer ? 13 : 20);
    EXPECT_EQ(bullet->Get<BulletMoveToTargetComponent>()->trajectoryType, shooter == archer ? 1 : 0);
    EXPECT_EQ(bullet->Get<BulletComponent>()->startpos, Vec3(1, 0, 0));
  }
}

TEST_F(EntityFactoryTest, AFollowingEffectKeepsItsTemplatesOwnFollowComponent) {
  const Ptr<EcsEntity> hero = Factory::CreatHero({.id = "10001", .pos = {1, 0, 2}, .rare = 1});
  const int effect = Factory::CreatFollowEffect("Base_MyEffect_Base_Boom", hero, true);
  // An entity refuses a second component of the same kind, so the factory has to fill in the one
  // from the template. followOrder would be lost if that were replaced.
  EXPECT_TRUE(World()->Get<FollowComponent>(effect)->followOrder);
  EXPECT_EQ(World()->Get<FollowComponent>(effect)->followTarget, hero->id);
  // The effect takes on the hero's scale, which comes from the Size of 1.5 in its row.
  EXPECT_EQ(World()->Get<TransformComponent>(effect)->scale, Vec3(1.5f));
}

}  // namespace
