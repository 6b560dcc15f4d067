/*
 * Turns the triggerCal flag of a unit into one call of RecalUnitEntry per step.
 */
#include "battle/combat/stats/EntrySystem.h"

#include "battle/combat/stats/EntryUtility.h"
#include "ecs/components/UnitComponent.h"

REGISTER_SYSTEM(EntrySystem);

void EntrySystem::Init() { units.Init<UnitComponent>(world); }

void EntrySystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : units.GetEntitys()) {
    const Ptr<UnitComponent> unit = entity->Get<UnitComponent>();
    // The flag is cleared before the work, so a request raised during it survives until the next
    // step.
    if (unit && std::exchange(unit->triggerCal, false)) EntryUtility::RecalUnitEntry(entity);
  }
}
