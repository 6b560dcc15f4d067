// What the rule states of a battle tell each other.
#pragma once

#include <string>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct RuleComponent : ComponentOf<ComponentId::RuleComponent> {
  std::string choose;  ///< The verdict that the graph's lines test.
  bool roundIsWin = false;
  bool isWin = false;
  bool isSettled = false;          ///< The battle has been paid.
  bool inInterInvincible = false;  ///< The wall holds one level of invincibility until the next wave.

  JSON_FIELDS(choose, roundIsWin, isWin, inInterInvincible)
};
