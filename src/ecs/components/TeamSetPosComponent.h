// A team taking its places. Templates may carry it; no system acts on it.
#pragma once

#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct TeamSetPosComponent : ComponentOf<ComponentId::TeamSetPosComponent> {
  std::vector<int> roleList;
  int commander = -1;
  int step = 0;
  float waitTime = 0;
  bool init = false;
  int targetID = 0;

  JSON_FIELDS(roleList, commander, step, waitTime, init, targetID)
};
