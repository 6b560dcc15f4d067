#include "config/tables/rules/GameRuleData.h"
#include "ecs/components/FormationComponent.h"
#include "tests/support/ArmedUnitTest.h"
#include "views/UI_HpBar.h"
#include "views/UI_WallInvBar.h"

namespace {

using testing::ElementsAre;

class SupportBuffsTest : public ArmedUnitTest {
 protected:
  void StandBeforeTheWall() {
    Spawn<FormationComponent>()->Get<FormationComponent>()->WallID = MakeUnit(0, {0, 0, -15})->id;
  }
  void StrikeHero() {
    BuffUtility::ForEachBuff(hero, [&](BuffBase& buff) { buff.BeHitTarget(World(), hero, enemy, nullptr); });
  }
};

TEST_F(SupportBuffsTest, ASecondStunOnlyProlongsTheFirst) {
  Give("Vertigo", {}, 2);
  RunSeconds(1);
  const int mark = Give("Vertigo", {}, 3)->effectId;
  RunSeconds(2.9f);
  EXPECT_EQ(UnitOf(hero)->banAction, 1);
  EXPECT_TRUE(World()->GetEntityByID(mark));
  RunSeconds(0.2f);
  EXPECT_EQ(UnitOf(hero)->banAction, 0);
  EXPECT_FALSE(World()->GetEntityByID(mark));
}

TEST_F(SupportBuffsTest, APowerUpCountsOnce) {
  for (int time = 0; time < 2; ++time) Give("UnitPowerUp", {.f1 = 20, .f2 = 50});
  EXPECT_THAT(UnitOf(hero)->entrys, ElementsAre("Hp_20%", "Atk_20%"));
  EXPECT_FLOAT_EQ(hero->Get<TransformComponent>()->scale.z, 1.5f);
}

TEST_F(SupportBuffsTest, ASecondRepairProlongsTheCountdownButHealsNothing) {
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "AdsRepairWall", "F2": 30}])");
  const Ptr<UI_HpBar> bar = UI_HpBar::CreateInstance();
  hero->Get<HudComponent>()->hpBar = bar;
  UnitOf(hero)->hp = 10;
  Give("WallAdsRepair", {}, 2);
  RunSeconds(1.5f);
  Give("WallAdsRepair", {}, 2);
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(UnitOf(hero)->hp, 40);
  EXPECT_TRUE(bar->FindChild("wallInv")->IsVisible());
  EXPECT_TRUE(UnitOf(hero)->IsInvincible());
  RunSeconds(1);
  EXPECT_FALSE(bar->FindChild("wallInv")->IsVisible());
  EXPECT_FALSE(UnitOf(hero)->IsInvincible());
  bar->Dispose();
}

TEST_F(SupportBuffsTest, ABombGoesOffOnceAfterASecond) {
  Give("BombObj", {.f1 = 3, .f2 = 70, .f3 = 1});
  Fight(2);
  EXPECT_THAT(Each(&Shot::time), AtTimes({1}));
  EXPECT_EQ(shots.at(0).entity->Get<ColliderComponent>()->radius, 3);
  EXPECT_EQ(shots.at(0).entity->Get<BulletComponent>()->team, 1);
}

TEST_F(SupportBuffsTest, TheDummyTakesOneLethalHitAndTheNextShotPushes) {
  Give("ShotAction", Attack());
  Give("Woodenhead", {.f5 = 2});
  for (const bool staysDead : {false, true}) {
    UnitOf(hero)->isDead = true;
    StrikeHero();
    EXPECT_EQ(std::exchange(UnitOf(hero)->isDead, false), staysDead);
  }
  EXPECT_THAT(Length(PosOf(hero)), testing::AllOf(testing::Ge(5), testing::Le(10)));
  Fight(2);
  EXPECT_THAT(Each(&Shot::Statuses), ElementsAre("Push 0.1 20 100%", ""));
}

TEST_F(SupportBuffsTest, AnInterruptedFearShotIsTriedAgain) {
  Give("ShotAction", Attack());
  Give("Woodenhead");
  Upgrade("Woodenhead", "Fear", {.f1 = 2, .f2 = 30, .f3 = 4});
  StrikeHero();
  MovePosOf(hero, {});
  Fight(0.1f);
  Interrupt();
  Fight(2);
  EXPECT_THAT(Each(&Shot::Name), ElementsAre(PrefabName::Base_MyUnits_10005_FearBullet, kArrow));
}

TEST_F(SupportBuffsTest, AlliesWhoComeLaterArePulledUpToTheStarsLimit) {
  for (const auto& [star, pulls] : {std::pair{3, 1}, {4, 2}}) {
    Restart();
    StandBeforeTheWall();
    UnitOf(hero)->star = star;
    Give("Transfer", {.f2 = 3, .f5 = 2});
    RunSeconds(0.5f);
    const UnitList allies{MakeFighter(0, {0, 0, -20}), MakeFighter(0, {1, 0, -20}), MakeFighter(0, {2, 0, -20})};
    RunSeconds(1.5f);
    EXPECT_EQ(std::ranges::count_if(allies, [](auto ally) { return Length(PosOf(ally)) <= 3; }), pulls);
    for (const Ptr<EcsEntity> ally : allies)
      EXPECT_FALSE(UnitOf(ally)->banAction != 0 || UnitOf(ally)->isActing || UnitOf(ally)->isTransferTarget);
    EXPECT_EQ(UnitOf(hero)->banAction, 0);
    EXPECT_FALSE(BuffUtility::GetBuff(hero, "Transfer"));
  }
}

TEST_F(SupportBuffsTest, WhoeverIsLeftOfABrokenPullGoesFree) {
  for (const bool pullerGoes : {false, true}) {
    Restart();
    StandBeforeTheWall();
    const Ptr<EcsEntity> ally = MakeFighter(0, {0, 0, -20});
    Give("Transfer", {.f2 = 3});
    RunSteps(pullerGoes ? 4 : 2);
    const Ptr<UnitComponent> survivor = UnitOf(pullerGoes ? ally : Ptr<EcsEntity>(hero));
    EXPECT_EQ(survivor->banAction, 1);
    (pullerGoes ? Ptr<EcsEntity>(hero) : ally)->Destory();
    RunSteps(2);
    EXPECT_EQ(survivor->banAction, 0);
    EXPECT_FALSE(survivor->isTransferTarget);
  }
}

}  // namespace
