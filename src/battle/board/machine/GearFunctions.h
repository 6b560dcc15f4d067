// What the function gears do. The caller keeps the gear alive: many of them remove or replace themselves.
#pragma once

#include "battle/board/machine/GearMachine.h"

namespace GearFunctions {

/// When a gear's cycle is complete. (CycleFunctions.cpp)
void FunGearCreatDeal(GearMachine& machine, FormatioRoleData& gear);
/// In every step, for the gears that go by the clock or the wave. (TimedFunctions.cpp)
void GearTriggerDeal(GearMachine& machine, FormatioRoleData& gear);
/// After every recalculation: manpower, and the gears that work on the gates. (PassiveFunctions.cpp)
void ApplyPassive(FormationComponent& board);

/// "CopyGateInfantry" and the four like it.
inline bool IsCopyGate(const FormatioRoleData& gear) { return gear.creatTargetFun.starts_with("CopyGate"); }

}  // namespace GearFunctions
