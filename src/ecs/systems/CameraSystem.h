// Eases the battle camera towards its targets, and shakes it on request.
#pragma once

#include "ecs/core/EcsSystem.h"

class CameraSystem : public EcsSystem {
 public:
  void Init() override;
  void LateUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher group;
};
