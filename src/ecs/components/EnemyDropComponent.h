// What killing an enemy is worth.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct EnemyDropComponent : ComponentOf<ComponentId::EnemyDropComponent> {
  int coin = 0;
  int exp = 0;
  bool isCanGet = false;  ///< Set by the killing hit, cleared once the kill is booked.

  JSON_FIELDS(coin, exp, isCanGet)
};
