/*
 * Registers the markers, which hold at most one field each.
 */
#include "battle/presentation/scene/Markers.h"

REGISTER_BEHAVIOUR(HudPoint);
REGISTER_BEHAVIOUR(AtkEffectPoint);
REGISTER_BEHAVIOUR(StartAppSceneTrigger);
REGISTER_BEHAVIOUR(ButtonEvent);
