// A camera that captures the battle into a picture.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class Camera;

struct ScreenShotComponent : ComponentOf<ComponentId::ScreenShotComponent> {
  bool trigerShot = false;
  int step = 0;  ///< 1 while capturing, 2 when done.
  Ref<Camera> camera;

  JSON_FIELDS(trigerShot, step)
};
