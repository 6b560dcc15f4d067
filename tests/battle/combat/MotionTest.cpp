/*
 * Runs the movement, collision and bullet systems on small scenes and checks where things end up
 * and what they touched. Crowd separation and contacts are compared with a plain loop over all
 * pairs, so a faster search in the engine must give the same answer as the slow one. The other
 * tests set positions, directions or rules by hand, let time pass, and read back velocity,
 * position, hit points or existence. The last two need no time at all: they call the UnitUtility
 * searches on a fixed layout.
 */
#include "battle/combat/physics/PhyEvents.h"
#include "battle/combat/physics/PhyUtility.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/BulletMoveToTargetPenetrationComponent.h"
#include "ecs/components/FollowComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "tests/support/CombatTest.h"

namespace {

class CombatMotionTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    StartBattle({"TimeSystem", "UnitCtrlSystem", "WallCtrlSystem", "PhySystem", "BulletMoveToTargetSystem",
                 "BulletSystem", "AutoDestorySystem", "FollowSystem"});
  }

  // The area is small on purpose: dozens of bodies in 10 by 8 units are bound to overlap.
  static Vec3 RandomPoint() { return {Random::Range(-5.0f, 5.0f), 0, Random::Range(0.0f, 8.0f)}; }
  // Looks the entity up by id, so callers must note the id while the entity still exists.
  static bool Exists(int id) { return World()->GetEntityByID(id); }

  // A plain unit has neither of these components. The control component is what turns dir and
  // speed into motion, and the animator holds the clip and colour that the tests read.
  static Ptr<EcsEntity> MakeWalker() {
    const auto unit = MakeUnit(0);
    unit->Add<AnimatorComponent>();
    unit->Add<UnitCtrlComponent>();
    return unit;
  }
};

TEST_F(CombatMotionTest, ACrowdIsSeparatedExactlyAsByTryingEveryPair) {
  UnitList units;
  std::vector<Vec3> expected;
  for (int i = 0; i < 61; ++i) {
    // The same random point goes into the unit and into the expected list, so both calculations
    // start from identical values.
    const auto body = units.emplace_back(MakeUnit(0, expected.emplace_back(RandomPoint())))->Get<FRigidComponent>();
    body->useCollider = true;
    // Keeps the field's edges out of it; a clamp there would move bodies in a way that the loop
    // below does not model.
    body->useSceneLimit = false;
    body->radius = 0.5f;
    body->isCanNotPush = i % 7 == 0;
  }
  // Pairs are taken in order and positions are changed in place, so a later pair sees the pushes
  // of the earlier ones. The comparison is exact, so the engine has to resolve its pairs in this
  // same order.
  for (int i = 0; i < Count(units); ++i) {
    for (int j = i + 1; j < Count(units); ++j) {
      // Two radii of 0.5 touch at a distance of 1. At a distance of 0.6 the overlap is 0.4, and
      // two equal bodies move 0.2 each.
      const float overlap = 1 - Distance(expected[i], expected[j]);
      if (overlap <= 0) continue;
      const Vec3 push = Normalized(expected[i] - expected[j]) * overlap;
      // The part that i takes. Equal bodies share evenly, even two that cannot be pushed, such as
      // 0 and 7. Against a fixed j, i takes it all; a fixed i takes nothing and j moves the whole
      // way.
      const float share = (i % 7 == 0) == (j % 7 == 0) ? 0.5f : j % 7 == 0 ? 1.0f : 0.0f;
      expected[i] += push * share;
      expected[j] -= push * (1 - share);
    }
  }
  RunSteps();
  for (int i = 0; i < Count(units); ++i) EXPECT_EQ(PosOf(units[i]), expected[i]) << i;
}

TEST_F(CombatMotionTest, ABossGivesWayToNoCrowdButHalfWayToWhatCannotBeShovedEither) {
  const auto body = [](Ptr<EcsEntity> unit) {
    FRigidComponent& rigid = *unit->Get<FRigidComponent>();
    rigid.useCollider = true;
    rigid.radius = 0.7f;
    return unit;
  };
  const Vec3 bossAt{0, 0, 10};
  const auto boss = body(MakeUnit(1, bossAt));
  boss->Add<BossComponent>();
  for (const bool otherIsBoss : {false, true}) {
    // The round before has pushed him up by 0.2, so he has to be put back for the next overlap to
    // be the same.
    MovePosOf(boss, bossAt);
    const auto other = body(MakeUnit(0, bossAt - Vec3(0, 0, 1)));
    if (otherIsBoss) other->Add<BossComponent>();
    // Set only for the unit that is not a boss: being a boss must be enough by itself to count as
    // immovable.
    other->Get<FRigidComponent>()->isCanNotPush = !otherIsBoss;
    RunSteps();
    // The radii add up to 1.4 and the centres are 1 apart, so the overlap is 0.4 and each side
    // gives 0.2.
    EXPECT_NEAR(PosOf(boss).z, bossAt.z + 0.2f, 1e-4f) << otherIsBoss;
    other->Destory();
  }

  // Heroes walk into him from below, one behind another.
  MovePosOf(boss, bossAt);
  for (int i = 0; i < 12; ++i) {
    const auto hero = body(MakeWalker());
    // Three columns 0.3 apart, from z = 9 down to 0.2. The front ones overlap him at once, and the
    // rest press on from behind.
    MovePosOf(hero, {0.3f * (i % 3 - 1), 0, 9 - 0.8f * i});
    UnitOf(hero)->dir = {0, 0, 1};
    UnitOf(hero)->speedScale = 3;
  }
  RunSeconds(3);
  // Exact on purpose: even a tiny push per step would add up over three seconds of crowding.
  EXPECT_EQ(PosOf(boss), bossAt);
}

TEST_F(CombatMotionTest, ContactsAreThoseOfTryingEveryPairAndEndWhenTheShapesPart) {
  // Starts again with physics alone, so that nothing acts on a contact or moves a body between the
  // step and the check below.
  StartBattle({"PhySystem"});
  UnitList units, bullets;
  for (int i = 0; i < 30; ++i) {
    for (const auto entity : {units.emplace_back(MakeUnit(i % 2)), bullets.emplace_back(MakeBullet(1))}) {
      // The scale may be negative, so mirrored shapes are covered too; with the offset and the
      // random turn, the shape's centre lies away from the entity's position.
      entity->Get<TransformComponent>()->Resize({Random::Range(-2.0f, 2.0f), 1.5f, 1});
      entity->Get<TransformComponent>()->eulerAngles.y = Random::Range(0.0f, 360.0f);
      entity->Get<ColliderComponent>()->type = Random::Range(0, 2);
      entity->Get<ColliderComponent>()->offset = {0.5f, 0, 1};
      entity->Get<ColliderComponent>()->size = {3, 1};
    }
  }
  // Everything is moved anew each round while the entities stay, so a contact left over from the
  // round before would show as an extra id.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 30; ++i) {
      MovePosOf(units[i], RandomPoint());
      MovePosOf(bullets[i], RandomPoint());
    }
    RunSteps();
    for (const auto bullet : bullets) {
      std::vector<int> touched;
      for (const auto unit : units) {
        // Bullets record only units of team 1; an overlap with one of team 0 must not appear.
        if (TeamOf(unit) == 1 && PhyUtility::DetectTrigger(bullet, unit)) touched.push_back(unit->id);
      }
      EXPECT_THAT(bullet->Get<ColliderComponent>()->hasTrigger, testing::UnorderedElementsAreArray(touched));
    }
  }
}

TEST_F(CombatMotionTest, AUnitThatAHitMovesIsTestedWhereItNowStands) {
  const auto first = MakeUnit(1), second = MakeUnit(1, {8, 0, 0});
  MakeBullet(10);
  // The handler runs in the middle of the step, after the first unit is found and before the
  // second is tested. The second starts 8 units away and can be hit only if its position is read
  // afresh.
  PhyEvents::Bullet_Unit_TriggerEnter.Add(scope, [&] { MovePosOf(second, {}); });
  RunSteps();
  EXPECT_EQ(UnitOf(second)->hp, 90);
  EXPECT_TRUE(first->Get<ColliderComponent>()->hasTrigger.empty());
}

TEST_F(CombatMotionTest, ATurnedRectangleReachesAlongItsOwnAxes) {
  const auto box = MakeBullet(1), dot = MakeUnit(1);
  box->Get<ColliderComponent>()->type = ColliderComponent::kRectangle;
  box->Get<ColliderComponent>()->size = {2, 1};
  // The quarter turn swaps the reaches: half of 2 now lies along z and half of 1 along x. So 0.9
  // is inside on z, where the reach is 1, and outside on x, where it is 0.5.
  box->Get<TransformComponent>()->eulerAngles.y = 90;
  dot->Get<ColliderComponent>()->radius = 0.01f;
  MovePosOf(dot, {0, 0, 0.9f});
  EXPECT_TRUE(PhyUtility::DetectTrigger(dot, box));
  MovePosOf(dot, {0.9f, 0, 0});
  EXPECT_FALSE(PhyUtility::DetectTrigger(dot, box));
}

TEST_F(CombatMotionTest, UnitsStayOnTheFieldAndInTheirLane) {
  // Lane 0 is bound by the field alone, here at x = 9.5 and z = 26. In lanes 1 and 2 the
  // right-hand edge pulls the unit back to -5.25 and 2.7, while lane 3 leaves x = 9 as it is.
  const std::tuple<int, Vec3, Vec3> cases[] = {{0, {12, 0, 30}, {9.5f, 0, 26}},
                                               {1, {-3, 0, -6}, {-5.25f, 0, -4}},
                                               {2, {4, 0, 0}, {2.7f, 0, 0}},
                                               {3, {9, 0, 0}, {9, 0, 0}}};
  for (const auto& [lane, from, to] : cases) {
    const auto unit = MakeUnit(0, from);
    unit->Get<FRigidComponent>()->useTrack = lane;
    RunSteps();
    EXPECT_EQ(PosOf(unit), to) << lane;
  }
}

TEST_F(CombatMotionTest, DebrisLandsAndItsFollowerGoesWithIt) {
  const auto debris = Spawn<TransformComponent, FRigidComponent>();
  const auto follower = Spawn<TransformComponent, FollowComponent>();
  const int followerId = follower->id;
  follower->Get<FollowComponent>()->followTarget = debris->id;
  MovePosOf(debris, {1, 2, 3});
  // Landing removes this component, so the reference must not be used after the run.
  FRigidComponent& body = *debris->Get<FRigidComponent>();
  body.useGravity = body.useGround = body.landAndRemoveRigid = true;
  RunSeconds(1);
  EXPECT_FALSE(debris->Has<FRigidComponent>());
  EXPECT_EQ(PosOf(follower), Vec3(1, 0, 3));
  debris->Destory();
  RunSteps();
  // The follower does not outlive its target: one step after the debris is destroyed it is gone as
  // well.
  EXPECT_FALSE(Exists(followerId));
}

TEST_F(CombatMotionTest, ABulletsRulesDecideHowMuchOfACrowdItHits) {
  using Setup = void (*)(EcsEntity&, BulletComponent&);
  // The last number is the total of hits on four units. "piercing" passes through 2 and ends on
  // the next, which makes 3. "ticking" strikes all four at the start, at 0.5 s and at 1 s, which
  // makes 12.
  const std::tuple<const char*, Setup, float> cases[] = {
      {"area", [](EcsEntity&, BulletComponent&) {}, 4},
      {"once", [](EcsEntity&, BulletComponent& shot) { shot.onlyHitOnce = true; }, 1},
      {"spent", [](EcsEntity&, BulletComponent& shot) { shot.colliderKeepTime = 0; }, 0},
      {"other lane", [](EcsEntity&, BulletComponent& shot) { shot.group = 2; }, 0},
      {"piercing", [](EcsEntity& e, BulletComponent&) { e.Add<BulletMoveToTargetPenetrationComponent>()->count = 2; },
       3},
      {"ticking", [](EcsEntity&, BulletComponent& shot) { shot.resetCD = 0.5f; }, 12}};
  for (const auto& [name, setup, hits] : cases) {
    // Clears the last case's crowd and bullet, which stand in the same place and would add hits of
    // their own.
    World()->DestoryAllEntitys();
    UnitList crowd;
    for (int i = 0; i < 4; ++i) crowd.emplace_back(MakeUnit(1))->Get<TeamComponent>()->group = 1;
    const auto bullet = MakeBullet(1);
    // Otherwise the bullet would go with its first hit, and the rules under test would have no
    // crowd left to work on.
    bullet->Get<BulletComponent>()->hitUnitDestory = false;
    setup(*bullet, *bullet->Get<BulletComponent>());
    RunSeconds(1.2f);
    float lost = 0;
    for (const auto unit : crowd) lost += 100 - UnitOf(unit)->hp;
    EXPECT_EQ(lost, hits) << name;
  }
}

TEST_F(CombatMotionTest, EveryHomingBulletArrivesAndEndsEvenFromItsTargetsOwnPlace) {
  for (const int trajectory : {Trajectory::kStraight, Trajectory::kArc, Trajectory::kArcThroughPoint}) {
    // The second goal is where the bullet already is, so the path has no length and no direction;
    // it must still end rather than hang there.
    for (const Vec3& goal : {Vec3(6.3f, 0, 4.1f), Vec3(0, 0, 0)}) {
      const auto target = MakeUnit(0, goal), bullet = MakeBullet(1);
      const int id = bullet->id;
      bullet->Get<BulletComponent>()->trajectoryType = trajectory;
      GameEnetityFactory::AddBulletMoveToTarget(bullet, target->id, true, 0.1f);
      RunSteps(4);
      // The 0.1 s given above holds the bullet back, so after four steps it has not left its
      // place.
      EXPECT_EQ(PosOf(bullet), Vec3());
      RunSeconds(3);
      EXPECT_FALSE(Exists(id)) << trajectory << " to " << goal.x;
    }
  }
}

TEST_F(CombatMotionTest, AUnitWalksUntilItDiesAndThenLeavesItsBodyForASecond) {
  const auto unit = MakeWalker();
  const int id = unit->id;
  UnitOf(unit)->dir = {1, 0, 0};
  UnitOf(unit)->speedScale = 3;
  RunSteps();
  EXPECT_EQ(unit->Get<FRigidComponent>()->vec, Vec3(3, 0, 0));
  UnitOf(unit)->isDead = true;
  // The body outlasts the unit: by now UnitComponent is gone, so UnitOf can no longer be used on
  // it, while the entity stays until a full second has passed.
  RunSeconds(0.9f);
  EXPECT_FALSE(unit->Has<UnitComponent>());
  EXPECT_EQ(unit->Get<AnimatorComponent>()->nowClip, "Death");
  RunSeconds(0.2f);
  EXPECT_FALSE(Exists(id));
}

TEST_F(CombatMotionTest, APathIsWalkedAtPlainSpeedAndABodyThatStaysIsGreyAndUnseen) {
  const auto unit = MakeWalker();
  UnitComponent& walker = *UnitOf(unit);
  walker.speed = 2;
  walker.speedScale = 3;
  UnitCtrlComponent& control = *unit->Get<UnitCtrlComponent>();
  control.path = {{0, 0, 10}};
  control.followPath = true;
  RunSteps();
  // Speed 2 alone; a walk steered by dir would be scaled by 3 to a speed of 6.
  EXPECT_EQ(unit->Get<FRigidComponent>()->vec, Vec3(0, 0, 2));
  EXPECT_EQ(unit->Get<AnimatorComponent>()->nowClip, control.walkClip);

  // Put half a unit short of the goal, close enough to count as arrived, instead of walking the 5
  // seconds that 10 units take at speed 2.
  MovePosOf(unit, {0, 0, 9.5f});
  RunSteps(2);
  EXPECT_FALSE(control.followPath);
  // Arriving resets the index and the direction as well as the velocity, so a new path starts from
  // its first point and the unit does not drift on.
  EXPECT_EQ(std::tuple(control.pathIndex, walker.dir, unit->Get<FRigidComponent>()->vec),
            std::tuple(0, Vec3(), Vec3()));
  EXPECT_EQ(unit->Get<AnimatorComponent>()->nowClip, control.IdleClip);

  const int id = unit->id;
  const auto enemy = MakeUnit(1);
  // Keeps the body after death; without it the entity would be gone after one second, long before
  // the check at two.
  control.deadDestroy = false;
  walker.isDead = true;
  RunSeconds(2);
  ASSERT_TRUE(Exists(id));
  const AnimatorComponent& body = *unit->Get<AnimatorComponent>();
  EXPECT_EQ(std::tuple(body.stopFrame, body.color, body.triggerChangedColor),
            std::tuple(28, Color(0.5f, 0.5f, 0.5f, 1), true));
  // A body that stays is still in the world but must not draw fire: both searches from the other
  // side come back empty.
  EXPECT_FALSE(UnitUtility::GetNestEnemy(enemy, 1, 0));
  EXPECT_TRUE(UnitUtility::GetNestEnemyList(enemy, 1, 0).empty());
}

TEST_F(CombatMotionTest, AWallBreaksAtHalfHealthAndIsGoneThreeSecondsAfterItsFall) {
  const auto wall = MakeUnit(0);
  const int id = wall->id;
  const auto state = wall->Add<WallComponent>();
  // Exactly half counts as broken. Going from 50 back to 51 also shows that the state follows the
  // hit points and clears after a repair.
  for (const float hp : {50.0f, 51.0f}) {
    UnitOf(wall)->hp = hp;
    RunSteps();
    EXPECT_EQ(state->isBreak, hp == 50);
  }
  UnitOf(wall)->isDead = true;
  RunSeconds(3.1f);
  EXPECT_FALSE(Exists(id));
}

TEST_F(CombatMotionTest, PauseAndSpeedScaleTheWalk) {
  const auto time = Spawn<TimeComponent>()->Get<TimeComponent>();
  const auto unit = MakeWalker();
  UnitOf(unit)->dir = {0, 0, 1};
  for (const auto& [speed, paused, walked] : {std::tuple{1.0f, false, 1.0f}, {2, false, 2}, {2, true, 0}}) {
    time->speedScale = speed;
    GameKnowledgeData::InGameManualPause = paused;
    // Lets the new speed or pause take hold before the position is reset, so the measured second
    // holds no motion from the case before.
    RunSteps(2);
    MovePosOf(unit, {});
    RunSeconds(1);
    EXPECT_NEAR(PosOf(unit).z, walked, 0.05f) << speed << paused;
  }
}

TEST_F(CombatMotionTest, SearchesFilterBySideLaneAndState) {
  using namespace UnitUtility;
  using testing::ElementsAre;
  const auto me = MakeUnit(0, {0, 0, 5.1f}), behind = MakeUnit(0, {0, 0, 4.9f}), waiting = MakeUnit(0);
  waiting->Add<ManpowerComponent>();
  MakeUnit(0)->Add<KingComponent>();
  const auto wall = MakeUnit(1, {9, 0, 7}), ghost = MakeUnit(1, {0, 0, 6}), soldier = MakeUnit(1, {0, 0, 8});
  wall->Add<WallComponent>();
  UnitOf(ghost)->ghost = 1;
  soldier->Get<TeamComponent>()->group = 2;
  // A dead enemy on the very spot where the search starts: it would win each search for the
  // nearest if bodies were counted.
  UnitOf(MakeUnit(1, PosOf(me)))->isDead = true;

  // A wall is measured along z only: 7 - 5.1 = 1.9, nearer than the soldier's 2.9, although it
  // lies 9 to the side. The ghost at 0.9 is passed over.
  EXPECT_EQ(GetNestEnemy(me, 0, 0), wall);
  EXPECT_EQ(GetNestEnemyByfilterHit(me, 0, wall->id, 0), soldier);
  // The soldier is in lane 2, so asking for lane 1 finds nobody; lane 0 in the line before accepts
  // him.
  EXPECT_FALSE(GetNestEnemyByfilterHit(me, 0, wall->id, 1));
  // Unlike the search for one enemy, this list includes the ghost. The wall is in range 2 by its z
  // distance of 1.9.
  EXPECT_THAT(GetNestEnemyListByRange(me, 0, 2, 0), ElementsAre(ghost, wall));
  // Here the wall counts with its full distance, about 9.2, which puts it ahead of the soldier; by
  // z alone it would come second.
  EXPECT_THAT(GetFarthestEnemyList(me, 0, 0), ElementsAre(wall, soldier, ghost));
  EXPECT_THAT(GetFirendList(me, 0, 0, false), ElementsAre(me, behind, waiting));
  // The waiting unit is only 4.9 away, well within 9, and is still left out, as is the king beside
  // it.
  EXPECT_THAT(GetNestFirendListByRange(behind, 0, 9, 0, true), ElementsAre(behind, me));
  EXPECT_THAT(GetOuterFirendListByRange(me, 0, 0, 0, false), ElementsAre(behind));

  Spawn<FormationComponent>()->Get<FormationComponent>()->WallID = MakeUnit(0, {0, 0, 5})->id;
  // The wall now stands at z = 5, which parts the two: 4.9 is inside and 5.1 outside.
  EXPECT_THAT(GetInWallFirendList(me, 0, 0), ElementsAre(behind));
}

TEST_F(CombatMotionTest, TheNearestGateOrPointIsTheFirstOfTheClosestThatIsThere) {
  using namespace UnitUtility;
  std::vector<int> gates;
  for (const float x : {-4.0f, 3.0f, 3.0f}) {
    const auto gate = Spawn<GateComponent>();
    gate->Get<GateComponent>()->gatePos = {x, 0, 0};
    gates.push_back(gate->id);
  }
  // From x = 1 the gates are 5, 2 and 2 away. The tie goes to the one listed first.
  EXPECT_EQ(GetNearPosDoor(gates, {1, 0, 0})->id, gates[1]);
  World()->GetEntityByID(gates[1])->Destory();
  // The destroyed gate's id is still in the list; ids that lead to nothing are skipped.
  EXPECT_EQ(GetNearPosDoor(gates, {1, 0, 0})->id, gates[2]);
  EXPECT_FALSE(GetNearPosDoor({}, {}));

  const std::vector<Vec3> points{{0, 0, 0}, {5, 0, 0}, {6, 0, 0}};
  // The distances are 5.4, 0.4 and 0.6. The last argument names the indexes to leave out, so
  // without 1 the answer is 2.
  EXPECT_EQ(GetNestPos(points, {5.4f, 0, 0}).index, 1);
  EXPECT_EQ(GetNestPos(points, {5.4f, 0, 0}, {1}).index, 2);
  // With all points left out the index falls back to 0, so a caller cannot tell from it alone that
  // nothing was found.
  EXPECT_EQ(GetNestPos(points, {5.4f, 0, 0}, {0, 1, 2}).index, 0);
}

}  // namespace
