/*
 * Builds a battle world that holds only chosen systems, and steps it frame by frame. StartBattle
 * makes an idle core, starts EmptyBattle in it, adds the systems by registered name and
 * initialises them together once all are in. The game core is global, so Append and RunSteps act
 * on the battle started last, and the rig's destructor shuts it down.
 */
#include "tests/support/BattleTest.h"

#include "config/DataModule.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "engine/window/Engine.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"

namespace {

struct EmptyBattle : EcsGameBase {
  EmptyBattle() : EcsGameBase("MainGame") {}
  using EcsGameBase::systemMgr;
};

EcsSystemsMgr& RunningSystems() { return Cast<EmptyBattle>(GameCore::EcsMgr()->nowGame())->systemMgr; }

}  // namespace

BattleTest::BattleTest() {
  playerModules.AddModule(std::make_unique<DataModule>());
  playerModules.Start();
  DataModule::Instance()->GetUser()->SetData(std::make_shared<UserData>());
}

BattleRig::~BattleRig() { GameCore::Shutdown(); }

void BattleRig::StartBattle(const std::vector<std::string_view>& systems) {
  GameCore::CreateIdle();
  GameCore::EcsMgr()->StartGame<EmptyBattle>();
  for (const std::string_view name : systems) {
    auto system = SystemRegistry::Create(name);
    ASSERT_TRUE(system) << "No system is registered as " << name;
    RunningSystems().AddSystem(std::move(system));
  }
  RunningSystems().InitSystems();
}

void BattleRig::StartBattleOf(SystemOrder::Modes mode, const std::vector<std::string_view>& without) {
  std::vector<std::string_view> systems;
  for (const auto& [name, modes] : SystemOrder::kBattle) {
    // The table's order is kept, whatever order `without` has.
    if ((modes & mode) && !Contains(without, name)) systems.push_back(name);
  }
  StartBattle(systems);
}

EcsSystem* BattleRig::Append(std::unique_ptr<EcsSystem> system) {
  EcsSystem* const added = system.get();
  RunningSystems().AddSystem(std::move(system));
  added->Init();
  return added;
}

void BattleRig::RunSteps(int steps) {
  for (int step = 0; step < steps; ++step) Engine::Current()->Step(Time::kFixedStep);
}

// Rounds to the nearest step, so a quotient of 49.9999 gives 50 steps where truncation would give
// 49.
void BattleRig::RunSeconds(float seconds) { RunSteps(RoundToInt(seconds / Time::kFixedStep)); }
