#include "battle/buffs/riders/Buff_Damage.h"
#include "ecs/components/BulletMoveToTargetPenetrationComponent.h"
#include "tests/support/ArmedUnitTest.h"

namespace {

using testing::ElementsAre;
using ShotRidersTest = ArmedUnitTest;

TEST_F(ShotRidersTest, EachRiderShapesTheDamageOfARunOfShots) {
  const struct {
    const char* buff;
    BuffParams params;
    float seconds;
    std::vector<float> damage;
  } cases[] = {
      {"ChanceToPush", {.f1 = 50, .f2 = 1, .f3 = 60}, 1, {160}},
      {"ChanceToPush", {.f1 = 49, .f2 = 1, .f3 = 60}, 1, {100}},
      {"FirstHitBigger", {.f2 = 250}, 3, {100, 250, 100}},
      {"NinjaDarts", {.f1 = 3, .f2 = 250}, 4, {100, 100, 250, 100}},
      {"WarriorsAttacks", {.f1 = 2, .f2 = 200}, 4, {100, 200, 100, 200}},
      {"AxeStrengthened", {.f1 = 51}, 1, {100, 100}},
      {"AxeStrengthened", {.f1 = 50}, 1, {100}},
      {"BowArrowStrengthened", {.f1 = 51}, 1, {100, 100}},
      {"ShotOtherArrow", {.f1 = 50, .f2 = 30}, 1, {100, 100, 100}},
      {"SpiritualWeapons", {.f1 = 30}, 1, {100, 30}},
      {"RangeSplash", {.f1 = 2, .f2 = 20}, 1, {100, 20}},
      {"TripleHit", {.f1 = 1.5f, .f2 = 2}, 1.2f, {100, 100}},
      {"RandomShooting", {.f1 = 0.6f, .f2 = 3, .f3 = 20, .f4 = 1}, 1.2f, {100, 100, 80, 64}},
      {"ConsecutiveThrows", {.f1 = 0.3f, .f3 = 5}, 1.1f, {100, 100}},
      {"ConsecutiveThrows", {.f1 = 0.3f, .f3 = 2}, 1.1f, {100}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{}, case {}", test.buff, &test - cases));
    Restart();
    AlwaysRoll(0.5);
    Give("ShotAction", Attack());
    Give(test.buff, test.params);
    Give(test.buff, test.params);  // As every recalculation does: it must not stack.
    Fight(test.seconds);
    EXPECT_THAT(Each(&Shot::Damage), Near(test.damage));
    EXPECT_EQ(UnitOf(hero)->banAction, 0);
    EXPECT_FALSE(hero->Get<AIComponent>()->ban);
  }
}

TEST_F(ShotRidersTest, StatusesRideOnStandardShotsOnly) {
  const struct {
    const char *buff, *upgrade, *statuses;
  } cases[] = {
      {"ChanceToHitAddVertigo", "Level1", "Vertigo 2 0 60%"},
      {"ChanceToHitAddVertigo", "Level2", "Vertigo 12 0 50%"},
      {"ChanceToHitAddBleeding", "Level2", "Bleeding 13 2 50%"},
      {"ChanceToAddPoison", "Level1", "Poison 3 2 100%"},
      {"ChanceToPush", "Level1", "Push 0.1 20 100%"},
  };
  for (const auto& test : cases) {
    for (const std::string_view attack : {"ShotAction", "MeleeAction"}) {
      Restart();
      AlwaysRoll(0.5);
      Give(attack, Attack());
      for (int recalculation = 0; recalculation < 2; ++recalculation) {
        Give(test.buff, {.f1 = 50, .f2 = 2, .f3 = 3});
        Upgrade(test.buff, test.upgrade, {.f1 = 10});
      }
      Fight(1);
      EXPECT_THAT(Each(&Shot::Statuses), ElementsAre(attack == "ShotAction" ? test.statuses : ""));
    }
  }
}

TEST_F(ShotRidersTest, APiercingSpearWeakensOnceButAPowerSpearNever) {
  Give("ShotAction", Attack());
  Give("ChanceToPenetration", {.f1 = 100, .f2 = 2});
  const Ptr<BuffBase> spear = Give("PowerSpear", {.f2 = 60});
  Upgrade("PowerSpear", "Level1", {.f2 = 160});
  Fight(2);
  for (const Shot& shot : shots) {
    for (int hit = 0; hit < 2; ++hit) spear->HitTarget(World(), hero, enemy, shot.entity);
    EXPECT_EQ(shot.entity->Get<BulletMoveToTargetPenetrationComponent>()->count, 2);
    EXPECT_EQ(shot.Target(), enemy->id);
  }
  EXPECT_THAT(Each(&Shot::Damage), Near({60, 160}));
}

TEST_F(ShotRidersTest, ShorteningTheDartPeriodNeverUnloadsTheAttack) {
  Give("ShotAction", Attack());
  Give("NinjaDarts", {.f1 = 4, .f2 = 100});
  Fight(2);
  Give("NinjaDarts", {.f1 = 3, .f2 = 100});
  Fight(5);
  EXPECT_THAT(Each(&Shot::Name),
              ElementsAre(kArrow, kArrow, kArrow, kArrow, kArrow, PrefabName::Base_MyUnits_10005_10005Bullet1, kArrow));
}

TEST_F(ShotRidersTest, AnUpgradedFanIsThreeLargeCriticalArrows) {
  Give("ShotAction", Attack());
  Give("ShotOtherArrow", {.f1 = 100, .f2 = 30});
  Upgrade("ShotOtherArrow", "LevelUp", {.f2 = 50});
  Fight(1);
  EXPECT_THAT(Each([](const Shot& shot) { return shot.entity->Get<BulletComponent>()->crit; }), Near({1, 1, 1}));
  EXPECT_THAT(Each([](const Shot& shot) { return shot.entity->Get<TransformComponent>()->scale.x; }),
              Near({1.5f, 1.5f, 1.5f}));
}

TEST_F(ShotRidersTest, TheBladeCirclesUntilItsOwnerDies) {
  Give("SurroundAction", {.f1 = 25, .f6 = kPi, .f8 = kArrow});
  UnitOf(hero)->atk = 200;
  Fight(0.5f);
  const Shot blade = shots.at(0);
  EXPECT_NEAR(PosOf(blade.entity).z, -10, 0.1f);
  EXPECT_FLOAT_EQ(blade.Damage(), 50);
  UnitOf(hero)->isDead = true;
  RunSteps(2);
  EXPECT_EQ(blade.entity->Get<BulletComponent>()->keeptime, 0);
}

TEST_F(ShotRidersTest, ASkillThatEndsMidwayLetsItsOwnerGo) {
  for (const char* buff : {"RandomShooting", "ConsecutiveThrows", "Vertigo"}) {
    SCOPED_TRACE(buff);
    Restart();
    const auto isHeld = [&] { return UnitOf(hero)->banAction != 0 || hero->Get<AIComponent>()->ban; };
    Give("ShotAction", Attack());
    Give(buff, {.f1 = 0.2f, .f2 = 20, .f3 = 5, .f4 = 1});
    Fight(0.7f);
    EXPECT_TRUE(isHeld());
    enemy->Destory();
    BuffUtility::ClearBuffByName(hero, buff);
    RunSteps();
    EXPECT_FALSE(isHeld());
  }
}

TEST_F(ShotRidersTest, ALentBonusEndsWithItsLender) {
  const Ptr<EcsEntity> lender = MakeFighter(0, {});
  const auto bonus = std::make_shared<Buff_Damage>();
  bonus->f1 = 50;
  bonus->creatorId = lender->id;
  bonus->buffKeepTime = BuffBase::kPermanent;
  hero->Get<BuffComponent>()->buffList.push_back(bonus);
  Give("ShotAction", Attack());
  Fight(1);
  lender->Destory();
  Fight(1);
  EXPECT_THAT(Each(&Shot::Damage), Near({150, 100}));
  EXPECT_TRUE(bonus->IsDestroyed());
}

}  // namespace
