// Flies guided bullets along their trajectory, and lets them end shortly after they arrive.
#pragma once

#include "ecs/core/EcsSystem.h"

class BulletMoveToTargetSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher guided;
};
