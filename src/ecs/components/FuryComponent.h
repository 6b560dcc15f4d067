// The timer that enrages the enemies of a slow endless wave.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct FuryComponent : ComponentOf<ComponentId::FuryComponent> {
  float nowWaveTime = 0;
  float addFuryTime = 0;  ///< Towards the next increase.
  bool isFury = false;
  float furyAddRate = 1;
  bool furyStart = false;

  JSON_FIELDS(nowWaveTime, addFuryTime, isFury, furyAddRate, furyStart)
};
