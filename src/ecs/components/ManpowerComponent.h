// The manpower that a produced hero takes up; without it, the hero waits.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct ManpowerComponent : ComponentOf<ComponentId::ManpowerComponent> {
  int needManpower = 1;
  bool useManpower = false;  ///< Holds its manpower and may fight.
  int manpowerEffect = -1;   ///< The bubble over a waiting unit.
  bool useRenderer = false;  ///< Is waiting.

  JSON_FIELDS(needManpower, useManpower, manpowerEffect, useRenderer)
};
