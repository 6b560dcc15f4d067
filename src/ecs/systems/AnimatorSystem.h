// Plays the clip that each AnimatorComponent asks for.
#pragma once

#include "ecs/core/EcsSystem.h"

class AnimatorSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher group;
};
