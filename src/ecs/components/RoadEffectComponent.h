// An effect that runs along a road. Templates may carry it; no system acts on it.
#pragma once

#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct RoadEffectComponent : ComponentOf<ComponentId::RoadEffectComponent> {
  std::vector<Vec3> points;
  int pointIndex = 0;
  float time = 0;
  bool isShow = false;

  JSON_FIELDS(points, pointIndex, time, isShow)
};
