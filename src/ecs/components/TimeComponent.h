// The speed of the battle: the product of the player's choice and the developer's. One per battle.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct TimeComponent : ComponentOf<ComponentId::TimeComponent> {
  float speedScale = 1;
  float gmspeedScale = 1;

  JSON_FIELDS(speedScale)
};
