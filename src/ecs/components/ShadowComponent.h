// A shadow under a unit: an entity of its own, made and removed with this component.
#pragma once

#include <string>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct ShadowComponent : ComponentOf<ComponentId::ShadowComponent> {
  int type = 0;  ///< 0 follows the unit; any other stays where it was made.
  bool ban = false;
  int shadow = -1;
  std::string shadowPrefab;
  Vec2 offset{0.1f, 0.1f};  ///< Along x and z.
  float shadowScale = 1;

  JSON_FIELDS(type, ban, shadow, shadowPrefab, offset, shadowScale)
};
