// Keeps a piece's place while its unit is on the way.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct FormationRoleWaitUnitComponent : ComponentOf<ComponentId::FormationRoleWaitUnitComponent> {
  int targetid = -1;
  Vec3 targetPos{};
  float scale = 1;

  JSON_FIELDS(targetid, targetPos, scale)
};
