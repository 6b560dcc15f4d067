// The finger that shows where to drag a piece.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct RoleMoveTagetComponent : ComponentOf<ComponentId::RoleMoveTagetComponent> {
  int followFingerTarget = -1;
  int followFingerEntity = -1;
  Vec3 fingerStartPos{};
  int fingerStep = 0;
  float fingerTime = 0;
  Vec3 dragFingger{};  ///< From the finger to the dragged piece.

  JSON_FIELDS(followFingerTarget, followFingerEntity, fingerStartPos, fingerStep, fingerTime, dragFingger)
};
