// The commander of a board.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct CommanderComponent : ComponentOf<ComponentId::CommanderComponent> {
  int targetFomationID = -1;

  JSON_FIELDS(targetFomationID)
};
