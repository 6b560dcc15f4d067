// Something that a buff has put in the world, found again by owner and tag.
#pragma once

#include <string>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct BuffObjectComponent : ComponentOf<ComponentId::BuffObjectComponent> {
  int belongTargetID = -1;
  std::string uuid;  ///< The tag.
  int targetId = -1;
  Vec3 pos{};
  float t1 = 0;

  JSON_FIELDS(belongTargetID, uuid, targetId, pos, t1)
};
