// Turns where a unit wants to go into a velocity and a clip, and carries out its death.
#pragma once

#include "ecs/core/EcsSystem.h"

class UnitCtrlSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  EcsMatcher units;
};
