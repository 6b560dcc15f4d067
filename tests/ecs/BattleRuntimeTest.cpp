// The loop, the pools and the switch from one game to the next.
#include <gmock/gmock.h>

#include "ecs/authoring/EcsSceneComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/game/GameElementCreator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kernel/MyTime.h"
#include "tests/ecs/NodeLender.h"
#include "tests/support/BattleTest.h"
#include "tests/support/ConsoleLines.h"

namespace {

// Counts how often the loop calls each pass. onStep starts as an empty action, so FixedUpdate can
// call it without a check.
struct PassCounter : EcsSystem {
  int updates = 0, steps = 0, lateUpdates = 0;
  Action onStep = [] {};

  void Update() override { ++updates; }
  void FixedUpdate() override {
    ++steps;
    onStep();
  }
  void LateUpdate() override { ++lateUpdates; }
};

/// A mode that writes down how it ends.
struct RecordedGame : EcsGameBase {
  // Static, because the list is read after the game that filled it has been destroyed. A test has
  // to clear it first.
  inline static std::vector<std::string> steps;

  struct Witness : NodeLender {
    void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override {
      NodeLender::OnRemoveComponent(entity, component);
      // Only one component type is recorded, so an entity with several components writes a single
      // entry.
      if (component->Is<Render3DComponent>()) steps.push_back("entity");
    }
    void Destroy() override { steps.push_back("systems"); }
  };

  RecordedGame() : EcsGameBase("MainGame") {}
  void InitEcsSystem() override { systemMgr.AddSystem(std::make_unique<Witness>()); }
  void ExitGame() override {
    // By the time a mode exits, the nodes and the pools must both be gone. Any other state writes
    // a different text, which breaks the expected list.
    const bool cleared = !Scene::Find("GameRoot") && !gameElementCreator()->GetPool("Base_MyEffect_Base_Boom");
    steps.push_back(cleared ? "exit" : "exit before the pools and nodes were gone");
  }
};

class BattleRuntimeTest : public BattleTest {
 protected:
  BattleRuntimeTest() {
    // The template's own position, 1 2 3, disagrees with the 9 9 9 of its transform component on
    // purpose, so a test can tell which one wins.
    Templates::Define(R"({"Base_MyEffect_Base_Boom": {
      "at": [1, 2, 3], "scale": 2, "angles": [45, 0, 0],
      "TransformComponent_ECS": {"pos": [9, 9, 9]}, "Render3DComponent_ECS": {},
      "UnitComponent_ECS": {"entrys": ["Atk_5"]}, "HudComponent_ECS": {"offset": [0, 2, 0], "boss": true}}})");
    StartBattle();
    AddSystem<NodeLender>();
  }

  static constexpr char kBoom[] = "Base_MyEffect_Base_Boom";
};

TEST_F(BattleRuntimeTest, EachPassRunsAtMostOneFixedStep) {
  struct Case {
    int passes;
    double frameSeconds;
    int steps;
  };
  // 60 frames of 1/60 s make one second, or 50 fixed steps of 0.02 s, and two passes a frame
  // double that. Frames of 0.5 s would be worth 1,500 steps, but with one step a pass only 60 run.
  for (const auto [passes, frameSeconds, steps] : {Case{1, 1 / 60.0, 50}, {2, 1 / 60.0, 100}, {1, 0.5, 60}}) {
    // A new battle for each case, so counters of earlier cases are not part of this one.
    StartBattle();
    const Ptr<PassCounter> counter = AddSystem<PassCounter>();
    MyTime::updateTime = passes;
    for (int frame = 0; frame < 60; ++frame) Engine::Current()->Step(frameSeconds);
    EXPECT_EQ(counter->updates, 60 * passes);
    // One step either way is allowed, since adding up fractions of a second can push a step across
    // the last frame. LateUpdate below runs once a frame, however many passes there are.
    EXPECT_NEAR(counter->steps, steps, 1);
    EXPECT_EQ(counter->lateUpdates, 60);
  }
}

TEST_F(BattleRuntimeTest, AnEntityGetsItsOwnCopyOfTheAuthoredValues) {
  const Ptr<EcsEntity> first = EcsPrefabUtility::CreatPrefabEntity(kBoom);
  // The first entity is changed before the second is made. If both shared the template's list,
  // Hp_1 would turn up in the second.
  first->Get<UnitComponent>()->entrys.push_back("Hp_1");
  const Ptr<EcsEntity> second = EcsPrefabUtility::CreatPrefabEntity(kBoom, {7, 0, 0});

  EXPECT_THAT(second->Get<UnitComponent>()->entrys, testing::ElementsAre("Atk_5"));
  EXPECT_TRUE(second->Get<HudComponent>()->boss);
  EXPECT_EQ(second->Get<Render3DComponent>()->prefabName, kBoom);
  EXPECT_EQ(first->Get<TransformComponent>()->pos, Vec3(1, 2, 3));
  EXPECT_EQ(second->Get<TransformComponent>()->eulerAngles, Vec3(45, 0, 0));
  EXPECT_EQ(second->Get<TransformComponent>()->scale, Vec3(2));
  // The node was placed when the component was added, so the caller's position was there by then.
  EXPECT_EQ(second->Get<Render3DComponent>()->sp->localPosition, Vec3(7, 0, 0));
}

TEST_F(BattleRuntimeTest, AnUnknownTemplateMakesNoEntity) {
  const ConsoleLines console;
  EXPECT_FALSE(EcsPrefabUtility::CreatPrefabEntity("Base_Nothing"));
  EXPECT_TRUE(World()->GetAllEntity().empty());
  EXPECT_THAT(console.text, testing::HasSubstr("没有这个预制体资源Base_Nothing"));
}

TEST_F(BattleRuntimeTest, APoolHandsOutTheNodeThatCameBackFirstAndEachOnlyOnce) {
  const Ptr<GameElementCreator> elements = GameCore::Elements();
  const Ptr<Node> a = elements->Creat3DRender(kBoom, {});
  const Ptr<Node> b = elements->Creat3DRender(kBoom, {});
  // b is returned twice, but the pool must hold it once, or two later callers would receive the
  // same node. The pool works first in, first out, so b leaves before a.
  for (const Ptr<Node> node : {b, a, b}) elements->Remove3DRender(node);
  EXPECT_FALSE(a->IsActive());
  EXPECT_EQ(elements->GetPool(kBoom)->size(), 2);

  EXPECT_EQ(elements->Creat3DRender(kBoom, {4, 0, 0}), b);
  EXPECT_TRUE(b->IsActive());
  // A reused node is placed again, so the position from its last use does not survive.
  EXPECT_EQ(b->localPosition, Vec3(4, 0, 0));
  EXPECT_EQ(elements->Creat3DRender(kBoom, {}), a);
}

TEST_F(BattleRuntimeTest, ATemplateIsReadOnceAndItsCopiesCarryNoTwins) {
  const Ptr<GameElementCreator> elements = GameCore::Elements();
  const Ptr<const EcsPrefabData> record = elements->GetPrefabData(kBoom);
  EXPECT_EQ(elements->GetPrefabData(kBoom), record);
  EXPECT_EQ(record->coms.size(), 4u);
  // The single child is the template itself, which stays under GameRoot. Copies are made from it,
  // without its authoring components.
  EXPECT_EQ(Scene::Find("GameRoot")->ChildCount(), 1) << "The template was copied twice";

  const Ptr<Node> copy = elements->Creat3DRender(kBoom, {});
  EXPECT_TRUE(copy->GetAll<EcsSceneComponent>().empty());
  EXPECT_EQ(copy->localScale, Vec3(2));
}

TEST_F(BattleRuntimeTest, AnEndedGameIsTakenApartInOrderAndOnlyOnce) {
  RecordedGame::steps.clear();
  GameCore::EcsMgr()->StartGame<RecordedGame>();
  EcsPrefabUtility::CreatPrefabEntity(kBoom);

  // Entities go first, while the systems can still react to their removal, then the systems, then
  // the mode's exit.
  GameCore::EcsMgr()->DestoryGame();
  EXPECT_FALSE(GameCore::EcsMgr()->isLoadGame());
  EXPECT_TRUE(GameCore::World()->GetAllEntity().empty());
  // Starting a game ends the current one, but here it has already ended, so no step may be
  // recorded a second time.
  GameCore::EcsMgr()->StartGame<RecordedGame>();
  EXPECT_THAT(RecordedGame::steps, testing::ElementsAre("entity", "systems", "exit"));
}

TEST_F(BattleRuntimeTest, AGameMayBeEndedFromInsideOneOfItsSystems) {
  // These references turn empty once their object is destroyed, which the last line relies on.
  const Ref<EcsEntity> entity = EcsPrefabUtility::CreatPrefabEntity(kBoom);
  const Ref<Node> node = entity->Get<Render3DComponent>()->sp;
  const Ptr<PassCounter> quitter = AddSystem<PassCounter>();
  quitter->onStep = [&] {
    GameCore::Shutdown();
    // The shutdown comes from inside a running step, so the entity must stay readable until that
    // step is over.
    EXPECT_EQ(entity->Get<UnitComponent>()->hp, 100);
  };
  // This system comes after the one that quits, so it must not be stepped any more.
  AddSystem<PassCounter>()->onStep = [] { ADD_FAILURE(); };

  RunSteps();
  EXPECT_FALSE(entity || node || Scene::Find("GameRoot") || GameCore::World());
}

}  // namespace
