// The arrival of a commander's units. Templates may carry it; no system acts on it.
#pragma once

#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct CallUnitAniComponent : ComponentOf<ComponentId::CallUnitAniComponent> {
  int targetFomationID = -1;
  int step = 0;
  float waitTime = 0;
  int fjID = -1;
  int commanderID = -1;
  std::vector<int> roleList;
  bool setCamera = true;
  Vec3 cameraOldPos{};
  Vec3 cameraOldRot{};
  int cameraOldTarget = -1;

  JSON_FIELDS(targetFomationID, step, waitTime, fjID, commanderID, roleList, setCamera, cameraOldPos, cameraOldRot,
              cameraOldTarget)
};
