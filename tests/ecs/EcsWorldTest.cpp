/*
 * Exercises the entity world, its component groups and the system manager, above all when they are
 * changed while in use. Scripted systems turn notifications into callbacks, so a test can create,
 * remove or destroy things from inside a listener or a running pass. Groups have a defined order:
 * members keep their places and newcomers fill the holes. Destroyed entities leave the groups at
 * once but stay in memory until FreeDestroyedObjects runs, which the fixture also calls at the
 * end.
 */
#include <gmock/gmock.h>

#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/core/EcsSystemsMgr.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "tests/support/ConsoleLines.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the order of the list, so comparing the result also checks the order of the group.
std::vector<int> IdsOf(const EntityList& entities) {
  std::vector<int> ids;
  for (const Ptr<EcsEntity> entity : entities) ids.push_back(entity->id);
  return ids;
}

/// A system made of callbacks.
struct ScriptedSystem : EcsSystem {
  using Listener = std::function<void(Ptr<EcsEntity>, Ptr<EcsComponent>)>;
  Action step = [] {};
  Listener added = [](auto, auto) {};
  Listener removed = [](auto, auto) {};

  void FixedUpdate() override { step(); }
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override { added(entity, component); }
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override { removed(entity, component); }
};

class EcsWorldTest : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the world still exists while its dead entities are
  // freed.
  ~EcsWorldTest() override { FreeDestroyedObjects(); }

  Ptr<EcsEntity> NewUnit() {
    const Ptr<EcsEntity> entity = world.CreatEntity();
    entity->Add<TransformComponent>();
    entity->Add<UnitComponent>();
    return entity;
  }

  ScriptedSystem& NewSystem(std::string name = {}) {
    auto system = std::make_unique<ScriptedSystem>();
    // Taken before the pointer is moved away. The system itself stays where it is on the heap, so
    // the reference holds for as long as the manager keeps the system.
    ScriptedSystem& added = *system;
    system->systemName = std::move(name);
    systems.AddSystem(std::move(system));
    return added;
  }

  EcsWorld world;
  // Declared after the world it points to, and therefore destroyed before it.
  EcsSystemsMgr systems{&world};
};

TEST_F(EcsWorldTest, KindsKeepTheirIds) {
  EXPECT_EQ(kComponentCount, 63);
  EXPECT_EQ(TransformComponent::ID, 6);
  EXPECT_EQ(ComponentUtility::GetComponentName(55), "UnitComponentName");
  // Ids run from 0 to 62, so 63 and -1 lie just outside and give an empty name.
  EXPECT_EQ(ComponentUtility::GetComponentName(63), "");
  EXPECT_EQ(ComponentUtility::GetComponentName(-1), "");

  EcsBitSet mask;
  mask.Set(0);
  mask.Set(127);
  EXPECT_EQ(EcsBitSet::Stringify(mask), "1" + std::string(126, '0') + "1");
}

TEST_F(EcsWorldTest, ASecondComponentOfAKindIsRefused) {
  const Ptr<EcsEntity> entity = NewUnit();
  const Ptr<UnitComponent> first = entity->Get<UnitComponent>();
  // Registered after the unit is complete, so only a notification for the refused component could
  // reach it.
  NewSystem().added = [](auto, auto) { ADD_FAILURE(); };
  const ConsoleLines console;

  EXPECT_FALSE(entity->Add<UnitComponent>());
  EXPECT_EQ(entity->Get<UnitComponent>(), first);
  EXPECT_THAT(console.text, HasSubstr("已经有了该组件55无法再天加"));
}

TEST_F(EcsWorldTest, ANewcomerTakesThePlaceLastVacated) {
  EcsMatcher units;
  units.Init<UnitComponent, TransformComponent>(&world);
  for (int i = 0; i < 5; ++i) NewUnit();
  world.TryDestoryEntityByID(1);
  world.GetEntityByID(3)->Remove<UnitComponent>();
  // Places 1 and 3 are now vacant in this group, 3 being the latest. Of the newcomers, 5 takes
  // place 3, 6 takes place 1 and 7 goes to the end. The world's own list lost only entity 1, so
  // there 5 takes place 1 while 6 and 7 are appended.
  EXPECT_THAT(IdsOf(units.GetEntitys()), ElementsAre(0, 2, 4));

  for (int i = 0; i < 3; ++i) NewUnit();
  EXPECT_THAT(IdsOf(units.GetEntitys()), ElementsAre(0, 6, 2, 5, 4, 7));
  EXPECT_THAT(IdsOf(world.GetAllEntity()), ElementsAre(0, 5, 2, 3, 4, 6, 7));
  // A group that is first asked for now starts from the world's order.
  EXPECT_THAT(IdsOf(world.GetEntitys<UnitComponent>()), ElementsAre(0, 5, 2, 4, 6, 7));
}

// Many entities come and go, in runs: the members keep the places of a list with holes that newcomers fill, the last
// vacated first.
TEST_F(EcsWorldTest, ChurnKeepsTheOrderOfPlacesAndVacancies) {
  struct Places {
    std::vector<int> slots;  // -1 where vacant
    std::vector<std::size_t> vacancies;

    void Enter(int id) {
      if (vacancies.empty()) return slots.push_back(id);
      slots[vacancies.back()] = id;
      vacancies.pop_back();
    }
    void Leave(int id) {
      // The id must be present, since the result is written through unchecked. The callers below
      // make sure of it.
      const auto place = std::ranges::find(slots, id);
      *place = -1;
      vacancies.push_back(place - slots.begin());
    }
    std::vector<int> Members() const {
      std::vector<int> members;
      std::ranges::copy_if(slots, std::back_inserter(members), [](int id) { return id >= 0; });
      return members;
    }
  };
  // A fixed seed repeats the same sequence, so a failing round can be reproduced.
  Random::Seed(3);
  // Asks for the group while the world is empty, so that it lives through every change. A group
  // first requested later would start from the world's order and not match the model.
  world.GetEntitys<UnitComponent>();
  Places all, units;
  for (int round = 0; round < 300; ++round) {
    for (int born = Random::Range(0, 6); born > 0; --born) {
      const int id = NewUnit()->id;
      all.Enter(id);
      units.Enter(id);
    }
    for (int gone = Random::Range(0, 6); gone > 0 && !all.Members().empty(); --gone) {
      const std::vector<int> living = all.Members();
      const Ptr<EcsEntity> entity = world.GetEntityByID(living[Random::Range(0, Count(living))]);
      // The removal is tried in about three of ten turns. If the entity has no such component it
      // fails, and the turn falls through to the branches below.
      if (Random::Value() < 0.3f && entity->Remove<UnitComponent>()) {
        units.Leave(entity->id);
      } else if (!Random::Range(0, 3) && !entity->Has<UnitComponent>()) {
        // A returning component takes the group's last vacancy while the entity keeps its place in
        // the world, so the two orders drift apart.
        entity->Add<UnitComponent>();
        units.Enter(entity->id);
      } else {
        if (entity->Has<UnitComponent>()) units.Leave(entity->id);
        all.Leave(entity->id);
        entity->Destory();
      }
    }
    ASSERT_EQ(IdsOf(world.GetAllEntity()), all.Members()) << "round " << round;
    ASSERT_EQ(IdsOf(world.GetEntitys<UnitComponent>()), units.Members()) << "round " << round;
  }
}

TEST_F(EcsWorldTest, AListBeingWalkedNeverChanges) {
  for (int i = 0; i < 3; ++i) NewUnit();
  std::vector<int> visited;
  for (const Ptr<EcsEntity> entity : world.GetEntitys<UnitComponent>()) {
    visited.push_back(entity->id);
    // Entity 2 dies during the first step but is still visited and readable in the third; the
    // later calls find nothing to destroy. The units born here are not visited.
    world.TryDestoryEntityByID(2);
    NewUnit();
    EXPECT_FALSE(world.GetEntitys<UnitComponent>().empty());  // Rebuilds the group's list under our feet.
    EXPECT_EQ(entity->Get<UnitComponent>()->hp, 100);
  }
  EXPECT_THAT(visited, ElementsAre(0, 1, 2));
}

TEST_F(EcsWorldTest, ADestroyedEntityIsReadableUntilTheFrameEndsButInNoGroup) {
  const Ptr<EcsEntity> entity = NewUnit();
  const Ref<EcsEntity> handle = entity;
  std::vector<int> removedKinds;
  ScriptedSystem& system = NewSystem();
  system.added = [](auto, auto) { ADD_FAILURE(); };
  system.removed = [&](Ptr<EcsEntity> from, Ptr<EcsComponent> component) {
    removedKinds.push_back(component->componentId());
    EXPECT_TRUE(from->HasComponent(component->componentId()));
    // Asks again for the removal and destruction already under way. Neither may start a second
    // round, so each kind is reported once.
    from->RemoveComponent(component->componentId());
    from->Destory();
  };

  entity->Destory();
  // A dead entity still hands out a component, but no listener hears of it and the world's group
  // does not list it.
  EXPECT_TRUE(entity->Add<TeamComponent>());
  EXPECT_FALSE(entity->Remove<UnitComponent>());

  EXPECT_THAT(removedKinds, ElementsAre(TransformComponent::ID, UnitComponent::ID));
  EXPECT_TRUE(entity->Has<UnitComponent>());
  EXPECT_FALSE(world.GetEntityByID(entity->id));
  EXPECT_FALSE(world.GetSingleCompoent<TeamComponent>());
  // The handle reports the death at once, yet turns null only when the memory is freed below.
  EXPECT_FALSE(handle.IsAlive());
  FreeDestroyedObjects();
  EXPECT_FALSE(handle);
}

TEST_F(EcsWorldTest, TeardownAlsoEndsWhatItCreates) {
  int removals = 0;
  NewSystem().removed = [&](auto, Ptr<EcsComponent> component) {
    if (component->Is<UnitComponent>()) world.CreatEntity()->Add<TeamComponent>();
    if (component->Is<TeamComponent>()) ++removals;
  };
  NewUnit();
  NewUnit();
  world.DestoryAllEntitys();

  // Each of the two units left behind one new entity during its removal, and both of those were
  // ended too. Ids then start from 0 again.
  EXPECT_EQ(removals, 2);
  EXPECT_THAT(IdsOf(world.GetAllEntity()), IsEmpty());
  EXPECT_EQ(world.CreatEntity()->id, 0);
}

TEST_F(EcsWorldTest, TeardownEndsEvenIfEveryRemovalCreatesAnother) {
  // Removing the new component creates yet another entity, so a teardown that simply repeats until
  // the world is empty would never return.
  NewSystem().removed = [&](auto, auto) { world.CreatEntity()->Add<TeamComponent>(); };
  NewUnit();
  world.DestoryAllEntitys();
  EXPECT_FALSE(world.GetSingleCompoentEntity<TeamComponent>());
}

TEST_F(EcsWorldTest, SystemsMayChangeTheirListInMidPass) {
  std::string ran;
  NewSystem("a").step = [&] {
    ran += 'a';
    systems.RemoveSystem("a");
    // The step goes on after removing its own system, so that system has to outlive the call.
    NewSystem().step = [&] { ran += 'c'; };
  };
  NewSystem().step = [&] { ran += 'b'; };
  systems.FixedUpdateSystems();
  systems.FixedUpdateSystems();
  // The first pass runs a, b and the newly added c; the second runs only b and c.
  EXPECT_EQ(ran, "abcbc");

  // Destroying the manager has to stop the current pass before it reaches the next system.
  NewSystem().step = [&] { systems.DestroySystemMgr(); };
  NewSystem().step = [] { ADD_FAILURE(); };
  systems.FixedUpdateSystems();
}

TEST_F(EcsWorldTest, GroupsStayTrueUnderRandomChangesFromInsideListeners) {
  Random::Seed(7);
  int depth = 0;
  const auto meddle = [&] {
    const EntityList all = world.GetAllEntity();
    // Changes trigger the listener again, so nesting stops after four levels.
    if (all.empty() || depth > 3) return;
    ++depth;
    const Ptr<EcsEntity> entity = all[Random::Range(0, all.size())];
    const Action changes[] = {[&] { NewUnit(); }, [&] { entity->Destory(); },
                              [&] { entity->GetOrAdd<TeamComponent>(); }, [&] { entity->Remove<TeamComponent>(); },
                              [&] { entity->Remove<UnitComponent>(); }};
    changes[Random::Range(0, 5)]();
    --depth;
  };
  ScriptedSystem& system = NewSystem();
  system.added = system.removed = [&](auto, auto) { meddle(); };

  for (int frame = 0; frame < 200; ++frame) {
    NewUnit();
    // Entities are freed only here, between changes, when no listener is still holding one.
    FreeDestroyedObjects();
    std::vector<int> expected;
    for (const Ptr<EcsEntity> entity : world.GetAllEntity()) {
      // Works out the membership from the entities themselves, independently of the group. Both
      // lists are sorted because order is not the subject here.
      if (entity->Has<UnitComponent>() && entity->Has<TeamComponent>()) expected.push_back(entity->id);
    }
    std::vector<int> members = IdsOf(world.GetEntitys<UnitComponent, TeamComponent>());
    std::ranges::sort(expected);
    std::ranges::sort(members);
    ASSERT_EQ(members, expected);
  }
  // The listener refers to locals of this test, so the removals have to happen before those go out
  // of scope.
  world.DestoryAllEntitys();
}

}  // namespace
