// The catalogue's bullets, flown through the real physics.
#include "battle/buffs/Shooting.h"
#include "config/tables/units/EnemySkillData.h"
#include "config/tables/units/HeroData.h"
#include "tests/support/CombatTest.h"

class ShippedBulletsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    StartBattle({"Render3DSystem", "PhySystem", "BulletMoveToTargetSystem", "BulletSystem"});
  }

  /// The health that a bullet of 8 damage takes, sent from that far along z.
  static float DamageOf(std::string_view prefab, Ptr<EcsEntity> target, float distance) {
    // Health is set back to 100 for each bullet, so hits do not add up and the target outlives
    // them all.
    const float before = UnitOf(target)->hp = 100;
    const Ptr<EcsEntity> bullet =
        GameEnetityFactory::CreatBullet(prefab, -1, 1, 8, PosOf(target) + Vec3(0, 0, distance));
    // Keeps critical hits out, so that the damage stays at exactly 8.
    bullet->Get<BulletComponent>()->crit = -1;
    // The id is noted now because the bullet may be gone from the world after any step.
    const int id = bullet->id;
    Shooting::LockOn(bullet, target->id);
    // Ends as soon as the bullet is gone; the limit of 200 keeps one that never ends from hanging
    // the test.
    for (int step = 0; step < 200 && World()->GetEntityByID(id); ++step) RunSteps();
    EXPECT_FALSE(World()->GetEntityByID(id)) << prefab << " never ends";
    return before - UnitOf(target)->hp;
  }
};

TEST_F(ShippedBulletsTest, EveryAttackReachesAUnitOrAWallAndHitsOnce) {
  const Ptr<EcsEntity> unit = MakeUnit(0, {0, 0, 5});
  const Ptr<EcsEntity> wall = MakeUnit(0, {0, 0, -2.3f});
  // A box 26 wide and 3 deep. Its near face lies 1.5 in front of its centre, which is why shots at
  // the wall start 1.5 further off than the hero's range.
  wall->Get<ColliderComponent>()->type = ColliderComponent::kRectangle;
  wall->Get<ColliderComponent>()->size = {26, 3};

  int attacks = 0;
  for (const Ptr<const HeroData> hero : HeroDataHandler::Instance().GetDatas()) {
    for (const std::string& id : hero->Skills) {
      const Ptr<const EnemySkillData> skill = EnemySkillDataHandler::Instance().Get(id);
      if (!skill->BuffName.ends_with("Action") || skill->F8.empty()) continue;
      // Exactly 8 means one hit: a miss would give 0 and a double hit 16.
      EXPECT_EQ(DamageOf(skill->F8, unit, hero->Range), 8) << skill->F8;
      EXPECT_EQ(DamageOf(skill->F8, wall, hero->Range + 1.5f), 8) << skill->F8;
      ++attacks;
    }
  }
  // Fails if the filter above lets too few skills through for the loop to mean anything.
  EXPECT_GT(attacks, 60);
}
