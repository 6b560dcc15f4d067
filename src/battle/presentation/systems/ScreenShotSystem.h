// Captures one frame of the main camera's view into a texture. No mode runs it at present.
#pragma once

#include "ecs/core/EcsSystem.h"

class ScreenShotSystem : public EcsSystem {
 public:
  void Init() override;
  void LateUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher group;
};
