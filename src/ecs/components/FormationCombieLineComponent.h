// A line between two pieces that can merge.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct FormationCombieLineComponent : ComponentOf<ComponentId::FormationCombieLineComponent> {
  int followTargetID = -1;
  int connectID = -1;

  JSON_FIELDS(followTargetID, connectID)
};
