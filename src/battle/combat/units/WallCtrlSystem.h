// Runs a wall: how long it has been below half health, its broken look, and its fall.
#pragma once

#include "ecs/core/EcsSystem.h"

class WallCtrlSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;

 private:
  EcsMatcher walls;
};
