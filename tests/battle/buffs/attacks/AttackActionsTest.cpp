#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "ecs/components/ShotPointComponent.h"
#include "tests/support/ArmedUnitTest.h"

namespace {

using testing::ElementsAre;
using AttackActionsTest = ArmedUnitTest;

TEST_F(AttackActionsTest, EachAttackStrikesAtItsMomentsAndTargets) {
  const struct {
    const char* buff;
    BuffParams params;
    float atkSpeed, seconds;
    std::vector<float> times;
    std::vector<int> ranks;  // Of each bullet's target, by distance; -1 for a blow that stays.
  } cases[] = {
      {"ShotAction", Attack(), 1, 1.5f, {0.3f, 1.3f}, {0, 0}},
      {"ShotAction", Attack(), 4, 0.55f, {0.15f, 0.42f}, {0, 0}},
      {"ShotAction", Attack(0, 2.5f), 1, 1, {0.3f, 0.3f}, {0, 1}},
      {"ShotAction", Attack(5), 1, 1, {}, {}},
      {"MeleeAction", Attack(), 4, 0.25f, {0.15f}, {-1}},
      {"MeleeAction", Attack(-1), 1, 1, {0.3f}, {0}},
      {"MeleeAction", Attack(2.5f), 1, 1, {0.3f, 0.3f, 0.3f}, {0, 1, 2}},
      {"SlashMeleeAction", Attack(6), 1, 1.1f, {0.6f, 0.8f}, {0, 0}},
      // A volley leaves out the third enemy, beyond the reach of 10.
      {"VolleyAction", Attack(3), 1, 1, {0.3f, 0.32f}, {0, 1}},
      {"TurnToShootAction", Attack(3), 1, 1, {0.3f, 0.42f}, {0, 1}},
      {"MachineShootAction", Attack(), 1, 1, {}, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{}, case {}", test.buff, &test - cases));
    Restart();
    const std::vector enemies{enemy->id, MakeFighter(1, {5, 0, 0})->id, MakeFighter(1, {0, 0, 20})->id};
    UnitOf(hero)->atkSpeed = test.atkSpeed;
    Give(test.buff, test.params);
    Fight(test.seconds);
    EXPECT_THAT(Each(&Shot::time), AtTimes(test.times));
    EXPECT_EQ(Each([&](const Shot& shot) { return IndexOf(enemies, shot.Target()); }), test.ranks);
  }
}

TEST_F(AttackActionsTest, OnlyARangedUnitLosesItsShotWhenTheTargetLeaves) {
  MovePosOf(enemy, {PosOf(enemy).x, PosOf(enemy).y, 11});
  Give("ShotAction", Attack());
  Fight(1);
  EXPECT_EQ(shots.size(), 1u);
  UnitOf(hero)->occupation = "Ranged";
  Fight(0.9f);
  EXPECT_EQ(shots.size(), 1u);
  EXPECT_FALSE(UnitOf(hero)->isActing);
}

TEST_F(AttackActionsTest, AComboShootsInEachOfItsClips) {
  Give("ShotAction", Attack());
  Upgrade("ShotAction", "TripleHit", {.f1 = 100, .f2 = 3});
  Fight(2.2f);
  EXPECT_THAT(Each(&Shot::time), AtTimes({0.43f, 0.83f, 1.17f, 2.1f}));
}

TEST_F(AttackActionsTest, AReplacementClipWinsOnceButGoodDamageStays) {
  const auto action = Cast<Buff_ShotAction>(Give("ShotAction", Attack()));
  Upgrade("ShotAction", "UseGoodDmg", {.f1 = 1, .f2 = 2, .f3 = 100, .f4 = 3});
  Fight(0.9f);
  action->replaceUseClip = "Special";
  action->replaceClipT1 = 0.5f;
  Fight(0.3f);
  EXPECT_EQ(hero->Get<AnimatorComponent>()->nowClip, "Special");
  Fight(2.2f);
  EXPECT_EQ(hero->Get<AnimatorComponent>()->nowClip, "Attack3");
  Fight(0.4f);
  EXPECT_THAT(Each(&Shot::Damage), Near({100, 300, 100, 300}));
}

TEST_F(AttackActionsTest, SpareBulletsFollowInVolleys) {
  const int other = MakeFighter(1, {0, 0, 5})->id;
  Give("ShotAction", Attack(0, 5));
  Give("ShotActionUseAllBulllet");
  Fight(1);
  EXPECT_THAT(Each(&Shot::Target), ElementsAre(enemy->id, other, enemy->id, other, enemy->id));
}

TEST_F(AttackActionsTest, BulletSwapsChainAndFollowTheirStarSwitches) {
  const std::string better = PrefabName::Base_MyUnits_10003_BetterBullet,
                    best = PrefabName::Base_MyUnits_10004_BestBullet;
  UnitOf(hero)->star = 4;
  Give("ShotAction", Attack());
  Give("ShotActionReplaceBullet", {.f1 = 1, .f8 = kArrow, .f9 = better});
  Give("ShotActionReplaceBullet2", {.f2 = 1, .f8 = better, .f9 = best});
  Fight(1);
  Give("ShotActionReplaceBullet", {.f2 = 1});
  Fight(1);
  EXPECT_THAT(Each(&Shot::Name), ElementsAre(kArrow, best));
}

TEST_F(AttackActionsTest, AVolleyLeavesFromTheTurnedMuzzle) {
  MovePosOf(enemy, {5, 0, 0});
  hero->Add<ShotPointComponent>()->shotpos = {1, 2, 0};
  Give("VolleyAction", Attack(1));
  Fight(0.5f);
  EXPECT_LT(Distance(PosOf(shots.at(0).entity), Vec3{0, 2, -1}), 0.001f);
}

TEST_F(AttackActionsTest, FireRainIsChargedByOneLeaderAtATime) {
  const BuffParams rain{.f1 = 1,
                        .f2 = 2,
                        .f3 = 1.2f,
                        .f4 = 50,
                        .f8 = PrefabName::Base_MyUnits_10008_FallBall,
                        .f9 = PrefabName::Base_MyUnits_10008_FireRainExpoBullet1};
  const Ptr<EcsEntity> mute = MakeFighter(0, {});
  BuffUtility::AddBuffToTarget(mute, "CallFireRain", true, -1, rain);
  RunSteps();
  const Ptr<EcsEntity> follower = MakeFighter(0, {});
  BuffUtility::AddBuffToTarget(follower, "CallFireRain", true, -1, rain);
  Give("CallFireRain", rain);
  Give("ShotAction", Attack());
  Fight(1.9f);
  EXPECT_EQ(shots.size(), 2u) << "the leader has never fired";

  mute->Destory();
  Fight(2.3f);
  EXPECT_TRUE(BuffUtility::GetBuff(follower, "CallFireRain")->isActionReady);
  EXPECT_EQ(std::ranges::count(Each(&Shot::Name), rain.f9), 3);
  EXPECT_THAT(Each(&Shot::Damage), testing::Contains(testing::FloatEq(15)));
}

TEST_F(AttackActionsTest, SpearsFanOutOnceTheFightIsOn) {
  Give("CrazySpear", {.f1 = 0.5f, .f2 = 10, .f3 = 3, .f4 = 80});
  Fight(1);
  EXPECT_TRUE(shots.empty());
  AlwaysRoll(0);
  Give("ShotAction", Attack());
  Fight(1.2f);
  EXPECT_THAT(Each(&Shot::Damage), Near({100, 80, 80, 80}));
  EXPECT_FLOAT_EQ(shots.back().entity->Get<TransformComponent>()->eulerAngles.y, -20);
  EXPECT_LT(Distance(shots.back().entity->Get<BulletComponent>()->dir, RotateYaw({0, 0, 1}, -20)), 1e-4f);
}

TEST_F(AttackActionsTest, AGrenadeCarriesItsPoison) {
  Give("PoisonExpo", {.f1 = 1, .f2 = 2, .f3 = 50, .f4 = 25, .f5 = 4, .f6 = 1});
  Fight(2);
  ASSERT_EQ(shots.size(), 1u);
  const auto cloud = shots[0].entity->Get<DisappearExplodeComponent>();
  EXPECT_EQ(cloud->buffinfo, "Poison,1,4,25,1");
  EXPECT_THAT(cloud->buffInfoChances, ElementsAre(0.5f));
}

TEST_F(AttackActionsTest, TheShieldStanceLastsUntilHealed) {
  const Ptr<BuffBase> stance = Give("IntoShield", {.f1 = 40, .f2 = 50, .f4 = 50});
  const auto state = [&] {
    return std::tuple(UnitOf(hero)->isObstacles, hero->Get<TransformComponent>()->scale.y, Join(stance->exEntry, ""));
  };
  UnitOf(hero)->hp = 39;
  Fight(1);
  EXPECT_EQ(state(), std::tuple(true, 1.5f, "DmgReduce_50%"));
  UnitOf(hero)->hp = 40;
  Fight(0.1f);
  EXPECT_EQ(state(), std::tuple(false, 1.0f, ""));
}

}  // namespace
