/*
 * Lets the player's units out through the gates and keeps each gate's gears and look current. A
 * fixed step passes the units first, going by the banPass flags that the previous refresh left,
 * and then refreshes the gates: gears cool, the look is worked out, and the flags follow from it.
 * Without a FormationComponent the whole step is skipped, cooling included. All gates share one
 * crossing line, gatePosZ, taken from the gate added last.
 */
#include "battle/combat/gates/GateSystem.h"

#include "battle/combat/gates/GatePassage.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(GateSystem);

namespace {

void CoolGears(GateComponent& gate, float delta) {
  // A charge is used up by time and dropped once freeF1 reaches zero, whereas an illusion gear
  // stays fitted and rests at zero, ready again.
  for (const PiecePtr& charge : gate.doorGearCdData) charge->freeF1 -= delta;
  std::erase_if(gate.doorGearCdData, [](const PiecePtr& charge) { return charge->freeF1 <= 0; });
  for (const PiecePtr& gear : gate.doorGearData) {
    if (GateGears::IsIllusion(*gear)) gear->freeF1 = std::max(0.0f, gear->freeF1 - delta);
  }
}

}  // namespace

void GateSystem::Init() {
  units.Init<UnitComponent, TeamComponent>(world);
  gates.Init<GateComponent>(world);
}

void GateSystem::OnAddComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<GateComponent> gate = component->As<GateComponent>();
  if (!gate) return;
  gatePosZ = gate->gatePos.z;
  const Ptr<LevelComponent> level = world->GetSingleCompoent<LevelComponent>();
  // A gate may be added before there is a level; the global flag then decides.
  if (level ? level->isInft : GameKnowledgeData::isInft) GateLook::CreateMarkers(*gate);
}

void GateSystem::FixedUpdate() {
  const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>();
  if (!board) return;
  PassGates(*board);
  for (const Ptr<EcsEntity> gate : gates.GetEntitys()) Refresh(*gate, *board);
}

void GateSystem::PassGates(FormationComponent& board) {
  for (const Ptr<EcsEntity> unit : units.GetEntitys()) {
    TeamComponent& team = *unit->Get<TeamComponent>();
    if (team.exitGate || team.teamId != TeamComponent::kPlayer || unit->Has<WallComponent>()) continue;
    const Vec3 pos = unit->Get<TransformComponent>()->pos;
    if (pos.z <= gatePosZ) continue;
    // Set before the gears run and even when no open gate is found, so a unit gets one passage and
    // is not looked at again.
    team.exitGate = true;
    if (const Ptr<GateComponent> gate = GetNearDoor(pos)) GatePassage(unit, *gate, board).ApplyGears();
  }
}

Ptr<GateComponent> GateSystem::GetNearDoor(Vec3 pos) const {
  Ptr<GateComponent> nearest;
  for (const Ptr<EcsEntity> entity : gates.GetEntitys()) {
    const Ptr<GateComponent> gate = entity->Get<GateComponent>();
    // The strict comparison keeps the earlier gate when two are equally near.
    if (!gate->banPass && (!nearest || Distance(gate->gatePos, pos) < Distance(nearest->gatePos, pos))) nearest = gate;
  }
  return nearest;
}

void GateSystem::Refresh(EcsEntity& entity, const FormationComponent& board) {
  GateComponent& gate = *entity.Get<GateComponent>();
  CoolGears(gate, MyTime::fixedDeltaTime());
  const GateLook look = GateLook::Of(gate, board);
  gate.banPass = look.isBlocked;
  gate.canHeroPass = look.isFed;

  // try_emplace leaves an existing entry alone. A new gate is drawn at once; for a known one the
  // exchange stores the new look and compares the old one with it, so an unchanged look costs no
  // drawing.
  const auto [drawn, isNew] = drawnLooks.try_emplace(entity.id, look);
  if (isNew || std::exchange(drawn->second, look) != look) look.Draw(gate);
}
