/*
 * Turns every listed node on at each enable, skipping empty entries.
 */
#include "battle/presentation/scene/UnitAwakeControl.h"

#include "battle/presentation/scene/Switches.h"

REGISTER_BEHAVIOUR(UnitAwakeControl);

void UnitAwakeControl::OnEnable() { SetAllShown(ControlLists, true); }
