// Extra attacks, what hits set off, and the skills that move their carrier.
#include "battle/buffs/SkillKit.h"
#include "battle/combat/stats/EntryUtility.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/WallComponent.h"
#include "tests/support/ArmedUnitTest.h"

// Skills are judged here by the shots they fire, by where they leave their carrier, and by whether
// they let go of him, which ExpectFree checks.
class StrikesAndRushesTest : public ArmedUnitTest {
 protected:
  /// A bullet of 100 damage, after the hero's buffs have heard of it.
  Ptr<EcsEntity> Announce() {
    const Ptr<EcsEntity> bullet = MakeBullet(100);
    BuffUtility::TriggerOnCreatNewBullet(hero, nullptr, bullet);
    return bullet;
  }

  // Relies on ids that grow as entities are made, so the highest belongs to the latest bullet.
  // With no bullet about, the result is null.
  static Ptr<EcsEntity> NewestBullet() {
    Ptr<EcsEntity> newest;
    for (const Ptr<EcsEntity> bullet : World()->GetEntitys<BulletComponent>()) {
      if (!newest || bullet->id > newest->id) newest = bullet;
    }
    return newest;
  }

  /// Sends the hero on a rush that a flurry follows, and has it meet an obstacle at once.
  void RushIntoAnObstacle() {
    // The flurry is given first, so that it is in place when the rush ends. After 0.1 seconds the
    // newest bullet is taken to be the rush's own, and its hit on an obstacle is reported by hand.
    // Emptying the list of shots leaves the caller with the flurry's blows alone.
    Give("MoreStrike", {.f1 = 5, .f2 = 999, .f3 = 80, .f4 = 3});
    Give("RushCurve", {.f1 = 20});
    Fight(0.1f);
    UnitOf(enemy)->isObstacles = true;
    BulletUtility::HitTarget(hero->id, enemy->id, NewestBullet(), false);
    shots.clear();
  }

  // Holds that are counted must be back at zero and the plain flags off, or the carrier would stay
  // stuck after his skill.
  void ExpectFree() {
    const UnitComponent& unit = *UnitOf(hero);
    EXPECT_EQ(std::tuple(unit.banAction, unit.banDirCtrl, unit.invincible, unit.isActing), std::tuple(0, 0, 0, false));
    EXPECT_FALSE(hero->Get<HudComponent>()->ban || hero->Get<BuffComponent>()->banActionBuff || Skills::IsHalted(hero));
  }
};

TEST_F(StrikesAndRushesTest, SkillsFireWhatTheirNumbersSayAndThenFreeTheirCarrier) {
  struct Case {
    const char* name;
    BuffParams params;
    float seconds;
    std::vector<float> damage, times;
  };
  const std::string bullet = kArrow;
  // FarthestThrow needs the enemy, who is 3 away, within its f2: 9 reaches him and 2 does not. The
  // beams last f4 seconds and strike at intervals of f5: 1 and 0.4 give three blows about 0.4
  // apart, while 0.3 and 1 leave room for one.
  for (const Case& c : std::vector<Case>{
           {"FarthestThrow", {.f1 = 180, .f2 = 9, .f3 = 0.2f}, 3, {180}, {0.52f}},
           {"FarthestThrow", {.f1 = 180, .f2 = 2}, 1, {}, {}},
           {"ShotRowArrow", {.f1 = 3}, 4, {100, 100, 100}, {3, 3, 3}},
           {"Stomp", {.f1 = 2, .f3 = 130, .f8 = bullet}, 5.5f, {130, 130}, {2.8f, 4.8f}},
           {"RollingWood",
            {.f1 = 2, .f2 = 1, .f3 = 70, .f5 = 1, .f6 = 0.5f, .f8 = bullet},
            5.5f,
            {70, 70},
            {1.5f, 4.48f}},
           {"BigLazer", {.f1 = 9, .f2 = 1, .f3 = 35, .f4 = 1, .f5 = 0.4f}, 3, {35, 35, 35}, {1.26f, 1.67f, 2.08f}},
           {"BigLFire", {.f1 = 9, .f2 = 1, .f3 = 35, .f4 = 0.3f, .f5 = 1}, 3, {35}, {1.14f}},
           {"BigLWater", {.f1 = 9, .f2 = 1, .f3 = 35, .f4 = 0.3f, .f5 = 1}, 3, {35}, {1.26f}}}) {
    SCOPED_TRACE(c.name);
    Restart();
    Spawn<TransformComponent, WallComponent>();
    // A beam needs room in front of the hero; 12 is beyond the 11 that the next test finds to be
    // enough.
    MovePosOf(hero, {PosOf(hero).x, PosOf(hero).y, 12});
    MovePosOf(enemy, {PosOf(enemy).x, PosOf(enemy).y, 15});
    Give(c.name, c.params);
    Fight(c.seconds);
    EXPECT_THAT(Each(&Shot::Damage), Near(c.damage));
    EXPECT_THAT(Each(&Shot::time), AtTimes(c.times));
    ExpectFree();
  }
}

TEST_F(StrikesAndRushesTest, ABeamNeedsRoomAndReachesTheWall) {
  Spawn<TransformComponent, WallComponent>();
  // At 10.8 there is too little room, and two seconds bring no beam. At 11 one comes within half a
  // second, so the time spent waiting was not lost, and it is 12 long.
  MovePosOf(hero, {PosOf(hero).x, PosOf(hero).y, 10.8f});
  Give("BigLazer", {.f1 = 9, .f3 = 35, .f4 = 1, .f5 = 1});
  Fight(2);
  EXPECT_TRUE(shots.empty());
  MovePosOf(hero, {PosOf(hero).x, PosOf(hero).y, 11});
  Fight(0.5f);
  EXPECT_FLOAT_EQ(ScaleOf(shots.at(0).entity).z, 12);
}

TEST_F(StrikesAndRushesTest, MovementSkillsEndWhereTheyShouldAndFreeTheirCarrier) {
  struct Case {
    const char* name;
    BuffParams params;
    Vec3 end;
    float tolerance;
  };
  // The enemy stands at z 8. A jump with a reach of 9 lands one short of him, and with 6 it does
  // not take place. The throws end half a unit beyond him. The two rushes get 0.01 of slack, while
  // the others must land exactly.
  for (const Case& c : std::vector<Case>{{"JumpFront", {.f1 = 9}, {0, 0, 7}, 0},
                                         {"JumpFront", {.f1 = 6}, {}, 0},
                                         {"SendBack", {.f1 = 1, .f2 = 1.8f}, {0, 0, 8.5f}, 0},
                                         {"HumanCannons", {}, {0, 0, 8.5f}, 0},
                                         {"StraightRush", {}, {0, 0, 7}, 0.01f},
                                         {"RushCurve", {.f1 = 4}, {-1, 0, 4}, 0.01f}}) {
    SCOPED_TRACE(c.name);
    Restart();
    // Fixes the dice, so that random parts of a path come out the same in each run.
    AlwaysRoll(0.5);
    MovePosOf(enemy, {PosOf(enemy).x, PosOf(enemy).y, 8});
    UnitOf(hero)->speed = 10;
    hero->Get<AIComponent>()->inCityTargetPos = {1, 0, 0};
    // Held as a Ref, since a buff may be gone by the end; one that is still there must have given
    // back its extra entries and its effect.
    const Ref<BuffBase> buff = Give(c.name, c.params);
    RunSeconds(6);
    EXPECT_LE(Distance(PosOf(hero), c.end), c.tolerance);
    EXPECT_TRUE(!buff || (buff->exEntry.empty() && buff->effectId == -1));
    ExpectFree();
  }
}

TEST_F(StrikesAndRushesTest, AnEnemyThrownOverTheArmyComesDownInTheFieldAndNotInAGate) {
  struct Case {
    const char* skill;
    BuffParams params;
    std::string_view farthest;  ///< The player's unit that is farthest from the thrower.
    float heroZ, landingZ;
  };
  constexpr float kWallZ = -2.3f;
  constexpr char kKing[] = "11002";
  const BuffParams sendBack{.f1 = 1, .f2 = 1.8f};
  // The enemy lands half a unit past the one he is thrown over, coming from z 10: 3 gives 2.5. The
  // hero inside the castle and the king are farther off, but are not chosen. Past the hero at -4
  // he would come down at -4.5, behind the wall, so he is held at the wall's -2.3.
  for (const Case& c : std::vector<Case>{{"SendBack", sendBack, "a hero inside the castle", 3, 2.5f},
                                         {"SendBack", sendBack, "the king", 3, 2.5f},
                                         {"HumanCannons", {}, "a hero inside the castle", 3, 2.5f},
                                         {"SendBack", sendBack, "a hero just out of its gate", -4, kWallZ}}) {
    SCOPED_TRACE(fmt::format("{} over {}", c.skill, c.farthest));
    Restart();
    AlwaysRoll(0.5);
    MovePosOf(enemy, {0, 0, 10});
    MovePosOf(hero, {0, 0, c.heroZ});
    enemy->Get<AIComponent>()->followTarget = hero->id;
    if (c.farthest == "the king") GameEnetityFactory::CreatKing({.id = kKing, .pos = {0, 0, kWallZ}, .rare = 2});
    // A raised ghost count marks this unit as one inside the castle.
    if (c.farthest == "a hero inside the castle") ++UnitOf(MakeFighter(TeamComponent::kPlayer, {0, 0, -19}))->ghost;
    if (c.farthest == "a hero just out of its gate")
      MakeUnit(TeamComponent::kPlayer, {0, 0, kWallZ})->Add<WallComponent>();
    BuffUtility::AddBuffToTarget(enemy, c.skill, true, BuffBase::kPermanent, c.params, enemy->id);
    RunSeconds(6);
    EXPECT_FLOAT_EQ(PosOf(enemy).z, c.landingZ);
    EXPECT_FLOAT_EQ(PosOf(enemy).x, 0);
  }
}

TEST_F(StrikesAndRushesTest, AnEnemyInLineWithTheKingAimsAtTheWallForNoShotHurtsHim) {
  constexpr float kWallZ = -2.3f;
  // Made before the wall, he comes first of the two at the same distance.
  const Ptr<EcsEntity> king = GameEnetityFactory::CreatKing({.id = "11002", .pos = {2, 0, kWallZ}, .rare = 2});
  const Ptr<EcsEntity> wall = MakeUnit(TeamComponent::kPlayer, {0, 0, kWallZ});
  wall->Add<WallComponent>();
  // Takes the hero out of the choice, which leaves the king and the wall.
  ++UnitOf(hero)->ghost;
  MovePosOf(enemy, {2, 0, 6});
  // The king is to be passed over because bullets ignore him, so without this the result would
  // prove nothing.
  ASSERT_TRUE(UnitOf(king)->IsIgnoreBullet());
  EXPECT_EQ(Skills::NearestEnemy(enemy), wall);
}

TEST_F(StrikesAndRushesTest, ARushEndsAtAnObstacleAndInItsFlurry) {
  RushIntoAnObstacle();
  // Long enough for the flurry's three blows (f4) of 80 (f3) and for the hero to be let go.
  Fight(0.75f);
  EXPECT_THAT(Each(&Shot::Damage), Near({80, 80, 80}));
  ExpectFree();
}

TEST_F(StrikesAndRushesTest, AFlurryThatIsTakenAwayLetsItsCarrierGo) {
  RushIntoAnObstacle();
  Fight(0.3f);
  ASSERT_EQ(UnitOf(hero)->banAction, 1) << "In the middle of the flurry";
  // The flurry still has its hold on the hero, so its removal has to undo both that hold and the
  // changed speed of his animation.
  BuffUtility::ClearBuffByName(hero, "MoreStrike");
  RunSteps(2);
  ExpectFree();
  EXPECT_EQ(AnimatorOf(hero)->unitSpeedScale, 1);
}

TEST_F(StrikesAndRushesTest, AChargeGoesIntoTheNextBulletOnly) {
  struct Case {
    const char* name;
    BuffParams params;
    float damage;
    const char* statuses;
  };
  // The bullet starts at 100. StraightRush and RushDamage bring it to the 180 and 200 in their
  // numbers, and their last number sets the push: 2 gives 20, 1 gives 10. RapidDamage multiplies
  // by its f3, so 3 gives 300.
  for (const Case& c : std::vector<Case>{{"StraightRush", {.f4 = 180, .f5 = 2}, 180, "Push 0.1 20 100%"},
                                         {"RushDamage", {.f1 = 7, .f3 = 200, .f4 = 1}, 200, "Push 0.1 10 100%"},
                                         {"RapidDamage", {.f1 = 1, .f2 = 0.4f, .f3 = 3}, 300, ""}}) {
    Restart();
    hero->Get<AIComponent>()->aiChoose = "AIMoveToTarget";
    Give(c.name, c.params);
    RunSeconds(3.2f);
    const Shot charged{0, Announce()};
    EXPECT_FLOAT_EQ(charged.Damage(), c.damage) << c.name;
    EXPECT_EQ(charged.Statuses(), c.statuses);
    // The bullet before has used up the charge, so this one must be plain again.
    EXPECT_EQ(ShotOf(Announce())->dmg, 100) << c.name;
  }
}

TEST_F(StrikesAndRushesTest, AGallopTakesBackOnlyWhatARecalculationHasLeft) {
  hero->Get<AIComponent>()->aiChoose = "AIMoveToTarget";
  Give("RapidDamage", {.f1 = 1, .f2 = 2});
  RunSeconds(1);
  // The gallop adds its f2 of 2 to the usual 1. The recalculation drops that bonus, so when the
  // hero stops, the buff must not take 2 off again, which would leave -1.
  EXPECT_NEAR(UnitOf(hero)->speedScale, 3, 1e-4);
  EntryUtility::RecalUnitEntry(hero);
  hero->Get<AIComponent>()->aiChoose.clear();
  RunSteps();
  EXPECT_FLOAT_EQ(UnitOf(hero)->speedScale, 1);
}

TEST_F(StrikesAndRushesTest, AComboRepeatsAShotButNotItsOwn) {
  Give("ChanceCombo");
  // The combo repeats this shot after 0.15 seconds. Were the copy repeated in its turn, more shots
  // would follow within the second of fighting.
  Announce()->Destory();
  Fight(1);
  EXPECT_THAT(Each(&Shot::time), AtTimes({0.15f}));
}

TEST_F(StrikesAndRushesTest, LightningJumpsToEachEnemyOnceAndWeakens) {
  Templates::Define(fmt::format(
      R"({{"{}": {{"TransformComponent_ECS": {{}}, "Render3DComponent_ECS": {{}}, "BulletComponent_ECS": {{}}}}}})",
      kArrow));
  // With f1 at 3 the lightning strikes four enemies, the first and three more by jumps, and the
  // fifth takes nothing. A loss of 30 weakens it from jump to jump: 100, 70, 40, 10.
  for (const auto& [loss, damage] : {std::pair(30.0f, std::vector<float>{100, 70, 40, 10, 0}),
                                     std::pair(40.0f, std::vector<float>{100, 60, 20, 80, 0})}) {
    Restart();
    UnitList enemies{enemy};
    for (const float z : {4.0f, 5.0f, 6.0f, 7.0f}) enemies.push_back(MakeFighter(1, {0, 0, z}));
    const auto lightning = Give("Lightning", {.f1 = 3, .f2 = loss, .f3 = 1.5f, .f8 = kArrow});
    const auto first = lightning->CreatBullet(kArrow, hero, 100, {});
    Shooting::LockOn(first, enemy->id);
    BuffUtility::TriggerOnCreatNewBullet(hero, lightning, first);

    std::vector<float> taken;
    for (const Ptr<EcsEntity> victim : enemies) {
      // Hits are delivered by hand, and only to the enemy on whose spot the newest bullet lies. A
      // hit makes the bullet for the next enemy, so the list has to run in the order of the jumps.
      if (PosOf(NewestBullet()) == PosOf(victim)) BulletUtility::HitTarget(hero->id, victim->id, NewestBullet(), false);
      taken.push_back(100 - UnitOf(victim)->hp);
    }
    EXPECT_THAT(taken, Near(damage));
    RunSteps(2);
    // Half way between the last two enemies struck, at z 5 and z 6.
    EXPECT_EQ(PosOf(NewestBullet()), Vec3(0, 0, 5.5f)) << "The last link";
  }
}

TEST_F(StrikesAndRushesTest, AHitExplodesOnceAndSparesItsVictim) {
  // A hit of 50 blasts for f2, 30% of it, which is 15. There are two blast bullets, and the second
  // carries Burning with a chance of 25%, 20 damage and 3 seconds, from f5 to f7.
  Give("BulletHitExpo", {.f1 = 2, .f2 = 30, .f5 = 25, .f6 = 20, .f7 = 3});
  const auto bullet = MakeBullet(50);
  BulletUtility::HitTarget(hero->id, enemy->id, bullet, false);
  bullet->Destory();
  // Lets a blast hit somebody else. That must not set off another blast, so the count stays at
  // two.
  BulletUtility::HitTarget(hero->id, MakeFighter(1, {})->id, NewestBullet(), false);
  Fight(0.01f);
  EXPECT_THAT(Each(&Shot::Damage), Near({15, 15}));
  EXPECT_THAT(Each(&Shot::Statuses), testing::ElementsAre("", "Burning 3 20 25%"));
  // The first victim is entered as already hit, so the blast passes him by.
  EXPECT_THAT(ShotOf(shots.at(0).entity)->hitList, testing::ElementsAre(enemy->id));
}

TEST_F(StrikesAndRushesTest, OnlyTheLeadersAngerBuildsUpToOneFuriousShot) {
  const std::string furious = PrefabName::Base_MyUnits_20605_Bullet2;
  for (const char* name : {"OutburstOfAnger", "OutburstOfAngerDragon"}) {
    for (const bool leads : {true, false}) {
      Restart();
      const BuffParams params{.f1 = 2, .f4 = 2, .f8 = furious};
      // The enemy gets the buff before the hero does, so the hero is not the leader and his anger
      // must come to nothing.
      if (!leads) BuffUtility::AddBuffToTarget(enemy, name, true, -1, params);
      Give("ShotAction", Attack());
      Give(name, params);
      const auto bullet = MakeBullet(1);
      for (int hit = 0; hit < 2; ++hit) BulletUtility::HitTarget(-1, hero->id, bullet, false);
      bullet->Destory();
      Fight(3.5f);
      // With two shots or more, a single furious one shows that the anger is spent after it.
      ASSERT_GE(Count(shots), 2);
      EXPECT_EQ(std::ranges::count(Each(&Shot::Name), furious), leads ? 1 : 0) << name;
    }
  }
}

TEST_F(StrikesAndRushesTest, ABossThrowsAtTheBoardByTheClockOrForEachStepOfHealthLost) {
  struct Case {
    const char *name, *strike;
    BuffParams params;
    int thrown;
  };
  // The last two rows go by health: 60 of 100 is lost, which holds two full steps of 25 but only
  // one of 55.
  for (const Case& c : std::vector<Case>{{"DiciFall", "DiciOneGear", {.f1 = 2, .f2 = 1}, 2},
                                         {"FengFall", "FengOneGear", {.f1 = 9, .f2 = 1}, 1},
                                         {"IceRockFall", "IceDestoryOneGear", {.f1 = 9, .f3 = 1, .f4 = 2.5f}, 3},
                                         {"GearLevelDownFall", "LevelDownOneGear", {.f1 = 25}, 2},
                                         {"RockFall", "RockDestoryOneGear", {.f1 = 55, .f8 = kArrow}, 1}}) {
    Restart();
    Spawn<TransformComponent, WallComponent>();
    Spawn<FormationComponent>();
    Give(c.name, c.params);
    UnitOf(hero)->hp = 40;
    int thrown = 0;
    for (int step = 0; step < RoundToInt(5 / MyTime::fixedDeltaTime()); ++step) {
      RunSteps();
      // A throw shows as an entity that carries the strike. The search runs after each single step
      // so as not to miss a short-lived one, and removing the carrier at once makes it count only
      // once.
      for (const Ptr<EcsEntity> carrier : World()->GetEntitys<BuffComponent>()) {
        if (!BuffUtility::GetBuff(carrier, c.strike)) continue;
        ++thrown;
        carrier->Destory();
      }
    }
    EXPECT_EQ(thrown, c.thrown) << c.name;
    ExpectFree();
  }
}
