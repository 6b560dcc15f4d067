// Finds, once, the behaviours of a unit's picture that hits and buffs flash, shake, grey and reskin.
#pragma once

#include "ecs/core/EcsSystem.h"

class CommonEffectSystem : public EcsSystem {
 public:
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
};
