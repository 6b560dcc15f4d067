// A unit's state machine and the choices it has made.
#pragma once

#include <memory>
#include <string>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class FSMHandle;

struct AIComponent : ComponentOf<ComponentId::AIComponent> {
  std::string aiChoose;     ///< The action that the thinking node chose; the graph's lines test it.
  std::string aiOldChoose;  ///< The choice last acted on: a choice is new only when it differs.
  std::string fsmName;      ///< The graph to build when the component is added.
  std::shared_ptr<FSMHandle> fsmhandle;
  int followTarget = -1;
  Vec3 targetPos{};
  bool ban = false;  ///< Suspends the machine.
  int toGateIndex = 0;
  Vec3 inCityTargetPos{};
  bool moveOutCity = false;  ///< Must still march out of the castle before choosing targets.

  JSON_FIELDS(aiChoose, aiOldChoose, fsmName, followTarget, targetPos, ban, toGateIndex, inCityTargetPos, moveOutCity)
};
