// The state machine of something that is not a unit: the rules of a battle.
#pragma once

#include <memory>
#include <string>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class FSMHandle;

struct BTFSMComponent : ComponentOf<ComponentId::BTFSMComponent> {
  std::string fsmName;  ///< The graph to build when the component is added.
  std::shared_ptr<FSMHandle> fsmhandle;
  bool ban = false;  ///< Suspends the machine.

  JSON_FIELDS(fsmName, ban)
};
