// A battle with only the systems that a test asks for. See docs/ecs.md.
#pragma once

#include <string_view>
#include <vector>

#include "ecs/game/GameCore.h"
#include "ecs/modes/SystemOrder.h"
#include "engine/scene/templates/Templates.h"
#include "kernel/KernelContr.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

/// Mix it into the fixture that has what the systems need: `class HudTest : public GameTest, public BattleRig`.
class BattleRig {
 protected:
  ~BattleRig();

  /// Ends any running game, and starts an empty world with these registered systems, in this order.
  void StartBattle(const std::vector<std::string_view>& systems = {});
  /// The same with a mode's systems, less those named.
  void StartBattleOf(SystemOrder::Modes mode, const std::vector<std::string_view>& without = {});

  /// Appends and initialises a system of the test's own.
  template <class System>
  Ptr<System> AddSystem() {
    return static_cast<System*>(Append(std::make_unique<System>()));
  }

  static Ptr<EcsWorld> World() { return GameCore::World(); }

  /// A new entity with these components, at their defaults.
  template <class... Components>
  static Ptr<EcsEntity> Spawn() {
    const Ptr<EcsEntity> entity = World()->CreatEntity();
    (entity->Add<Components>(), ...);
    return entity;
  }

  /// Runs whole frames of one fixed step each. What is destroyed is freed: watch it by id or Ref.
  static void RunSteps(int steps = 1);
  static void RunSeconds(float seconds);

 private:
  EcsSystem* Append(std::unique_ptr<EcsSystem> system);
};

/// On the bare engine: no screens, no sound, no save.
class BattleTest : public EngineTest, public BattleRig {
 protected:
  /// The player owns nothing, so heroes have their table's stats.
  BattleTest();

 private:
  KernelContr playerModules;
};
