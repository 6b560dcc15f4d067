// The muzzle from which volleys leave.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct ShotPointComponent : ComponentOf<ComponentId::ShotPointComponent> {
  Vec3 shotpos{};

  JSON_FIELDS(shotpos)
};
