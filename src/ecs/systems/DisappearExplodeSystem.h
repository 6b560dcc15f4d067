// Releases the explosion of a DisappearExplodeComponent when it is removed.
#pragma once

#include "ecs/core/EcsSystem.h"

class DisappearExplodeSystem : public EcsSystem {
 public:
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
};
