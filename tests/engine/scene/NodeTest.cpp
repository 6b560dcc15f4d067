/*
 * Checks how nodes and behaviours live in a running engine: which hooks run and when, what
 * destroying and deactivating do, how places convert, and what a scene load removes. HookLog adds
 * a word for each hook, and TakeLog hands over the text and empties it, so an expectation covers
 * just the hooks since the last call. The tests move time on themselves with Step and Wait.
 */
#include "engine/core/Routine.h"
#include "engine/scene/BehaviourFields.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

class NodeTest : public EngineTest {};

class HookLog : public Behaviour {
 public:
  std::string TakeLog() { return std::exchange(log, {}); }
  Action onUpdate;

 private:
  void OnCreate() override { log += "create "; }
  void OnEnable() override { log += "enable "; }
  void OnStart() override { log += "start "; }
  void OnFixedUpdate() override { log += "fixed "; }
  void OnLateUpdate() override { log += "late "; }
  void OnDisable() override { log += "disable "; }
  void OnDestroy() override { log += "destroy "; }
  void OnUpdate() override {
    log += "update ";
    CallIfSet(onUpdate);
  }

  std::string log;
};

TEST_F(NodeTest, HooksFollowTheSwitches) {
  const Ptr<Node> parent = Node::Create("parent");
  parent->SetActive(false);
  const Ref<HookLog> hooks = Node::Create("child", parent)->Add<HookLog>();
  Step();
  EXPECT_EQ(hooks->TakeLog(), "create ");

  parent->SetActive(true);
  Step();
  EXPECT_EQ(hooks->TakeLog(), "enable start fixed update late ");

  // Switching off and on gives no second "start", and a step of 0.04 holds two fixed updates
  // before its single update.
  hooks->SetEnabled(false);
  hooks->SetEnabled(true);
  engine->Step(0.04);
  EXPECT_EQ(hooks->TakeLog(), "disable enable fixed fixed update late ");

  parent->Destroy();
  // Both hooks have run when Destroy returns, while the Ref still reaches the behaviour; after the
  // next step it is false.
  EXPECT_EQ(hooks->TakeLog(), "disable destroy ");
  EXPECT_FALSE(Scene::Find("parent"));
  Step();
  EXPECT_FALSE(hooks);
}

TEST_F(NodeTest, AnUpdateMayDestroyAnythingOrFailWithoutHarmingTheOthers) {
  const Ptr<HookLog> killer = Node::Create("killer")->Add<HookLog>();
  const Ptr<HookLog> victim = Node::Create("victim")->Add<HookLog>();
  const Ptr<HookLog> survivor = Node::Create("survivor")->Add<HookLog>();
  // The killer is created first and has to update first, so that the victim is gone before this
  // would run in the same step.
  victim->onUpdate = [] { FAIL(); };
  killer->onUpdate = [=] {
    victim->Destroy();
    killer->GetNode()->Destroy();
    // No node has this name, so the call fails and gives the one error expected below; it comes
    // last so that both destructions are done by then.
    Scene::Find("nobody")->Destroy();
  };
  Step();
  EXPECT_THAT(survivor->TakeLog(), testing::EndsWith("update late "));
  EXPECT_FALSE(Scene::Find("victim")->Get<HookLog>());
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(NodeTest, DeactivatingStopsRoutinesForGood) {
  const Ptr<Node> node = Node::Create("node");
  Delay(node->Add<HookLog>(), 0.1f, [] { FAIL(); });
  node->SetActive(false);
  node->SetActive(true);
  Wait(0.2);
}

TEST_F(NodeTest, PlacesConvertBetweenParentAndWorld) {
  const Ptr<Node> parent = Node::Create("parent");
  parent->localPosition = {10, 0, 0};
  parent->localScale = {2, 2, 2};
  parent->SetLocalAngles({0, 90, 0});
  const Ptr<Node> child = Node::Create("child", parent);
  child->localPosition = {0, 0, 1};
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved
  // by 10 to (12, 0, 0).
  EXPECT_LT(Distance(child->WorldPosition(), Vec3(12, 0, 0)), 1e-5f);

  child->SetWorldPosition({1, 2, 3});
  child->SetWorldAngles({20, 200, 40});
  child->SetParent(nullptr, Node::Keep::WorldPlace);
  EXPECT_LT(Distance(child->localPosition, Vec3(1, 2, 3)), 1e-4f);
  EXPECT_LT(Distance(child->LocalAngles(), Vec3(20, 200, 40)), 1e-3f);
  EXPECT_EQ(child->localScale, Vec3(2));

  parent->SetParent(child);
  EXPECT_THROW(child->SetParent(parent), Fault);
}

TEST(Rotation, TurnsTheShortWayRound) {
  // The short way from 340 to 60 is 80 degrees through 0, so halfway is 340 + 40 = 380, which is
  // 20; the long way would give 200.
  const Rotation half = Slerp(Rotation::FromAngles({0, 340, 0}), Rotation::FromAngles({0, 60, 0}), 0.5f);
  EXPECT_LT(Distance(half * Vec3(0, 0, 1), RotateYaw({0, 0, 1}, 20)), 1e-5f);
  EXPECT_LT(Distance(Rotation::Facing({1, -1, 0}).Angles(), Vec3(45, 90, 0)), 1e-3f);
}

TEST_F(NodeTest, LoadingASceneSparesOnlyKeptNodes) {
  Node::Create("kept")->KeepAcrossScenes();
  Node::Create("passing");
  EXPECT_FALSE(Scene::Load("Scenes/Nowhere"));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_TRUE(Scene::Find("passing"));

  EXPECT_TRUE(Scene::Load("Scenes/Sample"));
  EXPECT_TRUE(Scene::Find("kept"));
  EXPECT_TRUE(Scene::Find("Sample/Knight"));
  EXPECT_FALSE(Scene::Find("passing"));
}

}  // namespace
