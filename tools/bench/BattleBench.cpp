// One step of a crowded fight: target search, stats, buffs, steering, physics, bullets and hits. The units have no
// pictures, and a plain rule stands in for their state machines.
#include <benchmark/benchmark.h>

#include "battle/combat/BuffKit.h"
#include "config/tables/upgrades/EntryData.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "engine/core/Random.h"
#include "engine/scene/templates/Templates.h"
#include "engine/window/Engine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr char kSkirmishTemplates[] = R"({
  "Base_MyEffect_Base_Boom": {"TransformComponent_ECS": {}, "ColliderComponent_ECS": {"radius": 0.2},
                              "BulletComponent_ECS": {"keeptime": 3}},
  "Base_MyEffect_CommonHitEffect_HitEffect": {"TransformComponent_ECS": {},
                                              "AutoDestoryComponent_ECS": {"keepTime": 0.3}},
  "Base_MyEffect_Buff_Fear_Effect": {"TransformComponent_ECS": {}}})";
constexpr char kSkirmishEntries[] = R"({"EntryDataList": [
  {"ID": "Atk", "IsCombine": true}, {"ID": "Hp", "IsCombine": true}, {"ID": "AtkSpeed", "IsCombine": true},
  {"ID": "Range"}, {"ID": "Speed"}, {"ID": "SkillCd"}, {"ID": "AddAttkTargets"}]})";

/// Every unit looks for its nearest enemy in every step, closes in and shoots, up to three bullets for two units.
class SkirmishRule : public EcsSystem {
 public:
  void FixedUpdate() override {
    const EntityList units = world->GetEntitys<TeamComponent, UnitComponent>();
    int bulletsToFire = units.size() * 3 / 2 - world->GetEntitys<BulletComponent>().size();
    for (const Ptr<EcsEntity> unit : units) {
      const Vec3 way = PosOf(UnitUtility::GetNestEnemy(unit, TeamOf(unit), 0)) - PosOf(unit);
      UnitOf(unit)->dir = Length(way) > kRange ? Normalized(way) : Vec3();
    }
    for (; bulletsToFire > 0; --bulletsToFire) Shoot(units[Random::Range(0, units.size())]);
  }

 private:
  static constexpr float kRange = 6;

  static void Shoot(Ptr<EcsEntity> unit) {
    const auto bullet =
        GameEnetityFactory::CreatBullet(PrefabName::Base_MyEffect_Base_Boom, unit->id, TeamOf(unit), 1, PosOf(unit));
    GameEnetityFactory::AddBulletMoveToTarget(bullet, UnitUtility::GetNestEnemy(unit, TeamOf(unit), 0)->id, true);
    if (Random::Value() < 0.1f) GameEnetityFactory::AddBulletHitAddBuff(bullet, "Fear,1,0.5,30");
  }
};

struct Skirmish : EcsGameBase {
  Skirmish() : EcsGameBase("MainGame") {}

  void Populate(int unitCount) {
    systemMgr.AddSystem(std::make_unique<SkirmishRule>());
    for (const char* name : {"EntrySystem", "BuffSystem", "ProtectAOEDmgSystem", "UnitCtrlSystem", "PhySystem",
                             "BulletMoveToTargetSystem", "BulletSystem", "AutoDestorySystem", "FollowSystem"})
      systemMgr.AddSystem(SystemRegistry::Create(name));
    systemMgr.InitSystems();
    for (int i = 0; i < unitCount; ++i) AddFighter(i % 2);
  }

  void AddFighter(int team) {
    const Ptr<EcsEntity> entity = GetWorld()->CreatEntity();
    entity->Add<TransformComponent>()->Resize(Vec3(1));
    MovePosOf(entity, {Random::Range(-9.0f, 9.0f), 0, Random::Range(-4.0f, 8.0f) + static_cast<float>(team) * 18});
    entity->Add<TeamComponent>()->teamId = team;
    const Ptr<UnitComponent> unit = entity->Add<UnitComponent>();
    unit->hp = unit->maxHp = unit->baseHp = 1e9f;
    const Ptr<FRigidComponent> body = entity->Add<FRigidComponent>();
    body->useCollider = true;
    body->radius = 0.7f;
    entity->Add<ColliderComponent>();
    entity->Add<AnimatorComponent>();
    entity->Add<UnitCtrlComponent>();
    entity->Add<BuffComponent>();
  }

  void Step() {
    FixedUpdate();
    FreeDestroyedObjects();
  }
};

void BattleStep(benchmark::State& state) {
  const TemporaryFolder folder;
  Engine engine({.dataFolder = folder.Path(), .headless = true});
  Random::Seed(1);
  Templates::Define(kSkirmishTemplates);
  EntryDataHandler::Instance().Parse(kSkirmishEntries);
  GameCore::CreateIdle();
  GameCore::EcsMgr()->StartGame<Skirmish>();
  const Ptr<Skirmish> game = Cast<Skirmish>(GameCore::EcsMgr()->nowGame());
  const int unitCount = static_cast<int>(state.range(0));
  game->Populate(unitCount);

  const int settlingSteps = static_cast<int>(state.range(1));
  for (int settling = 0; settling < settlingSteps; ++settling) game->Step();
  for ([[maybe_unused]] auto _ : state) game->Step();
  state.SetLabel(fmt::format("{} units, {} bullets; budget 0.8 ms for 200 and 300", unitCount, unitCount * 3 / 2));
  GameCore::Shutdown();
}

// Each crowd is measured over a fixed number of steps after those that settle it, so that a comparison can skip as
// many and take as many. The crowd starts on top of itself and out of range; its cost a step is steady once the
// armies are engaged and most bullets hit, which at 800 units takes some 1,000 steps, and at 1,600, packed closer,
// some 400.
BENCHMARK(BattleStep)->ArgNames({"units", "settling"})->Args({50, 200})->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleStep)
    ->ArgNames({"units", "settling"})
    ->Args({200, 200})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BattleStep)
    ->ArgNames({"units", "settling"})
    ->Args({800, 1000})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BattleStep)
    ->ArgNames({"units", "settling"})
    ->Args({1600, 400})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
