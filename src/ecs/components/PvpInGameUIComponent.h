// Ties a battle between players to its screen. Templates may carry it; no system acts on it.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class InGameTopUI;

struct PvpInGameUIComponent : ComponentOf<ComponentId::PvpInGameUIComponent> {
  bool triggerFreshWave = true;
  Ref<InGameTopUI> topUI;

  JSON_FIELDS(triggerFreshWave)
};
