/*
 * Runs the systems that show things in a battle: timed removal, blasts, the camera and skeleton
 * animation. The fixture defines three prefab templates, starts a battle with two systems by name
 * and adds three by type, NodeLender among them so that rendered entities get their nodes. The
 * tests then spawn entities, let time run and read the components back.
 */
#include <gmock/gmock.h>

#include "battle/combat/BuffBase.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/BulletAddBuffComponent.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/CameraSmallShakeComponent.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/systems/AnimatorSystem.h"
#include "ecs/systems/CameraSystem.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/visuals/Camera.h"
#include "kernel/MyTime.h"
#include "tests/ecs/NodeLender.h"
#include "tests/support/BattleTest.h"

namespace {

class PresentationSystemsTest : public BattleTest {
 protected:
  PresentationSystemsTest() {
    // Keys that begin with a slash are child nodes and the others are components. The unit's
    // findChildName must match its "/Root" child, where the Skeleton sits.
    Templates::Define(R"({
      "Base_MyCommonBullet_ExpoBullet": {"TransformComponent_ECS": {}, "Render3DComponent_ECS": {}, "BulletComponent_ECS": {}},
      "Base_MyGameCamera": {"TransformComponent_ECS": {}, "Render3DComponent_ECS": {}, "CameraComponent_ECS": {},
                            "/Root": {"/Camera": {"Camera": {}}}},
      "Base_MyUnits_10001_Unit1": {"TransformComponent_ECS": {}, "Render3DComponent_ECS": {},
                                   "AnimatorComponent_ECS": {"isSkeleton": true, "findChildName": "Root", "findBoneName": "arm"},
                                   "/Root": {"Skeleton": {"rig": "TestFigure"}}}})");
    StartBattle({"AutoDestorySystem", "DisappearExplodeSystem"});
    AddSystem<NodeLender>();
    AddSystem<AnimatorSystem>();
    AddSystem<CameraSystem>();
  }

  static Ptr<EcsEntity> SpawnBomb() {
    // A keepTime of 0 makes the bomb due for removal at once, and its removal is what sets off the
    // blast, made from the prefab named here.
    const Ptr<EcsEntity> bomb = Spawn<TransformComponent, DisappearExplodeComponent, AutoDestoryComponent>();
    bomb->Get<DisappearExplodeComponent>()->PrefabName = "Base_MyCommonBullet_ExpoBullet";
    bomb->Get<AutoDestoryComponent>()->keepTime = 0;
    return bomb;
  }
};

TEST_F(PresentationSystemsTest, DuringAPauseEffectsExpireButSummonedUnitsLive) {
  // A Ref turns false when its entity is destroyed, which is how the test sees the expiry.
  const Ref<EcsEntity> effect = Spawn<AutoDestoryComponent>();
  const Ref<EcsEntity> lasting = Spawn<AutoDestoryComponent>();
  // A keepTime of -1 means that the entity does not expire.
  lasting->Get<AutoDestoryComponent>()->keepTime = -1;
  const Ptr<UnitComponent> summoned = Spawn<UnitComponent, AutoDeathComponent>()->Get<UnitComponent>();

  // At time scale 0 the effect still goes between 2.9 and 3.1 seconds, so its countdown ignores
  // the pause. The unit's countdown stands still meanwhile and takes its full 3 seconds from the
  // moment the scale is 1 again.
  MyTime::timeScale = 0;
  RunSeconds(2.9f);
  EXPECT_TRUE(effect);
  RunSeconds(0.2f);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(lasting);

  MyTime::timeScale = 1;
  RunSeconds(2.9f);
  EXPECT_FALSE(summoned->isDead);
  RunSeconds(0.2f);
  EXPECT_TRUE(summoned->isDead);
}

TEST_F(PresentationSystemsTest, EachBombLeavesOneBlastWithItsBuffs) {
  const Ptr<DisappearExplodeComponent> charge = SpawnBomb()->Get<DisappearExplodeComponent>();
  charge->scale = 3;
  // Bars separate the buffs. The first two take their chances by position from buffInfoChances,
  // 0.1 and 0.2; the third has none there and brings its own after the dash, 0.9.
  charge->buffinfo = "A,1,2|B,1,2|C,1,2-0.9";
  charge->buffInfoChances = {0.1f, 0.2f};
  SpawnBomb();
  RunSteps();

  EXPECT_EQ(World()->GetEntitys<BulletComponent>().size(), 2);
  // Both bombs leave a bullet, but the second was given no buffs, so its bullet has no
  // BulletAddBuffComponent.
  ASSERT_EQ(World()->GetEntitys<BulletAddBuffComponent>().size(), 1);
  const Ptr<EcsEntity> blast = World()->GetSingleCompoentEntity<BulletAddBuffComponent>();
  std::vector<float> chances;
  for (const auto& buff : blast->Get<BulletAddBuffComponent>()->addBuffs) chances.push_back(buff->bulletTriggerChance);
  EXPECT_THAT(chances, testing::ElementsAre(0.1f, 0.2f, 0.9f));
  EXPECT_EQ(blast->Get<TransformComponent>()->scale, Vec3(3));
}

TEST_F(PresentationSystemsTest, BombsThatGoOffDuringTeardownLeaveNothing) {
  SpawnBomb();
  // Tearing down the game removes the bomb as well, and a blast made at that moment would outlive
  // the world as a stray entity or a root node.
  GameCore::EcsMgr()->DestoryGame();
  EXPECT_TRUE(World()->GetAllEntity().empty());
  EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(PresentationSystemsTest, TheCameraSettlesOnItsTargetAndShakesOnRequest) {
  const Ptr<EcsEntity> rig = EcsPrefabUtility::CreatPrefabEntity("Base_MyGameCamera");
  const Ptr<CameraComponent> camera = rig->Get<CameraComponent>();
  camera->followTargetId = EcsPrefabUtility::CreatPrefabEntity("Base_MyCommonBullet_ExpoBullet", {10, 0, 0})->id;
  camera->targetOffset = {0, 0, 2};
  RunSteps();
  // The camera closes in by degrees: the first run covers a tenth of the 10 units to its target.
  EXPECT_FLOAT_EQ(rig->Get<TransformComponent>()->pos.x, 1);
  // With the target gone, the camera still settles on the last place it had: (10, 0, 0) plus the
  // offset (0, 0, 2).
  World()->TryDestoryEntityByID(camera->followTargetId);
  RunSeconds(3);
  EXPECT_LT(Distance(rig->Get<TransformComponent>()->pos, {10, 0, 2}), 0.01f);
  EXPECT_NEAR(rig->Get<TransformComponent>()->eulerAngles.x, 45, 0.01f);
  EXPECT_NEAR(camera->cameraTransformRoot->localPosition.z, -30, 0.01f);

  // The shake moves the camera's own node, not the rig that follows the target, and must leave it
  // at exactly zero when it ends.
  const Ptr<Node> lens = camera->camera->GetNode();
  Spawn<CameraSmallShakeComponent>();
  RunSteps(2);
  EXPECT_NE(lens->localPosition, Vec3(0));
  RunSeconds(0.5f);
  EXPECT_EQ(lens->localPosition, Vec3(0));
}

TEST_F(PresentationSystemsTest, ASkeletonQueuesClipsFreezesAndIsPooledAtRest) {
  Rig::Library().Define(R"({"TestFigure": {"parts": {"arm": {}},
                            "clips": {"Ready": {"length": 1}, "Attack": {"length": 1}, "Death": {"length": 1}}}})");
  const Ptr<EcsEntity> unit = EcsPrefabUtility::CreatPrefabEntity("Base_MyUnits_10001_Unit1");
  const Ptr<AnimatorComponent> animator = unit->Get<AnimatorComponent>();
  const Ptr<Skeleton> skeleton = animator->skeletalAnim;

  // The first clip plays once and the second follows in a loop. Attack is 1 second long, so it is
  // still current at 0.9 and Ready has taken over at 1.1.
  animator->Play("Attack", "Ready");
  RunSeconds(0.9f);
  EXPECT_EQ(skeleton->Current()->Name(), "Attack");
  EXPECT_FALSE(skeleton->Current()->loop);
  RunSeconds(0.2f);
  EXPECT_EQ(skeleton->Current()->Name(), "Ready");
  EXPECT_TRUE(skeleton->Current()->loop);

  animator->Play("Death");
  // Frames count at 60 a second, so the clip freezes at 28 / 60 = 0.467 seconds. Without the
  // freeze, 2 seconds would have carried it to the end of its 1-second length.
  animator->stopFrame = 28;
  RunSeconds(2);
  EXPECT_NEAR(skeleton->Current()->time, 28 / 60.0f, 0.021f);

  const Ptr<Bone> arm = animator->bone;
  // A turn made by the game must be undone when the unit gives its node back, or the next unit to
  // use the node would start with a bent arm.
  arm->rotation = 70;
  unit->Destory();
  EXPECT_EQ(arm->rotation, 0);
}

}  // namespace
