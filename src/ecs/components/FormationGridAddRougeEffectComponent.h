// The animation of an upgrade tile landing on a cell.
#pragma once

#include <memory>

#include "ecs/core/EcsComponent.h"
#include "ecs/records/FormationGridData.h"
#include "engine/core/Json.h"

struct FormationGridAddRougeEffectComponent : ComponentOf<ComponentId::FormationGridAddRougeEffectComponent> {
  std::shared_ptr<FormationGridData> gridData;
  int step = 0;
  int effectId = -1;
  float time = 0;

  JSON_FIELDS(step, effectId, time)
};
