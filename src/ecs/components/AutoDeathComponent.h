// A summoned unit, which dies when its time is up.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct AutoDeathComponent : ComponentOf<ComponentId::AutoDeathComponent> {
  float keepTime = 3;  ///< Seconds left; -1 never.

  JSON_FIELDS(keepTime)
};
