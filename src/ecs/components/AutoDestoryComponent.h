// Destroys its entity when the time is up, also during a pause.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct AutoDestoryComponent : ComponentOf<ComponentId::AutoDestoryComponent> {
  float keepTime = 3;  ///< Seconds left; -1 never.

  JSON_FIELDS(keepTime)
};
