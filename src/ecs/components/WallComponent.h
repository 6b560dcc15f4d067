// A castle wall. Its health is in the entity's UnitComponent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct WallComponent : ComponentOf<ComponentId::WallComponent> {
  bool isDead = false;
  bool isBreak = false;  ///< At half health or below.
  bool calTime = false;  ///< `halfHptime` is counting.
  float halfHptime = 0;
  int64_t halfHptimeReal = -1;   ///< The system time at which the count began.
  std::vector<int> blockUpGate;  ///< Gates blocked by a gear.
  float dmgReduceWallScale = 0;  ///< The share taken off hits along a blocked lane.
  std::string breakBody;         ///< The template of the debris; empty for the usual one.

  JSON_FIELDS(isDead, isBreak, calTime, halfHptime, halfHptimeReal, blockUpGate, dmgReduceWallScale, breakBody)
};
