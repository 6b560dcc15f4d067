// A unit's current stats follow from its base stats and from entries such as "Atk_20%". See docs/combat.md.
#pragma once

#include "ecs/core/EcsEntity.h"

namespace EntryUtility {

/// Recomputes the stats from the entries of the unit, its buffs, its upgrades and its board, and applies the upgrades
/// to its buffs. Setting UnitComponent::triggerCal has this done in the next step.
void RecalUnitEntry(Ptr<EcsEntity> entity);

}  // namespace EntryUtility
