// The bar over a commander.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

// Holds what a commander's bar shows and where; the two references are not among the JSON fields,
// so reading those leaves them unset.
class Node;
class UI_CommanderBar;

struct CommanderHudComponent : ComponentOf<ComponentId::CommanderHudComponent> {
  Vec3 offset{};
  bool ban = false;
  int team = 0;
  int hp = 3;  ///< Pips shown.
  Ref<UI_CommanderBar> hpBar;
  Ref<Node> followTarget;

  JSON_FIELDS(offset, ban, team, hp)
};
