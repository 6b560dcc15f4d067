// Makes a guided bullet pierce.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct BulletMoveToTargetPenetrationComponent : ComponentOf<ComponentId::BulletMoveToTargetPenetrationComponent> {
  int count = 1;  ///< Further hits allowed; the bullet ends below 0.

  JSON_FIELDS(count)
};
