// Keeps an effect on another entity, and ends it when that one goes.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct FollowComponent : ComponentOf<ComponentId::FollowComponent> {
  int followTarget = -1;
  bool followRotation = true;
  bool followOrder = false;         ///< Takes the target's sorting order too.
  bool folllowUnactiveDes = false;  ///< Also ends when the target's node is inactive.

  JSON_FIELDS(followTarget, followRotation, followOrder, folllowUnactiveDes)
};
