// For screens, which may be shown while no game runs.
#pragma once

#include "ecs/game/GameCore.h"

/// The running game's one component of that kind, or null.
template <class T>
Ptr<T> SingleComponent() {
  const Ptr<EcsWorld> world = GameCore::World();
  return world ? world->GetSingleCompoent<T>() : nullptr;
}
