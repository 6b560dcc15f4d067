// Keeps a shadow, which is an entity of its own, under each unit that has one.
#pragma once

#include "ecs/core/EcsSystem.h"

class ShadowSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher group;
};
