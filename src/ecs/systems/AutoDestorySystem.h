// Removes entities, and lets summoned units die, when their time is up.
#pragma once

#include "ecs/core/EcsSystem.h"

class AutoDestorySystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;

 private:
  EcsMatcher expiring;
  EcsMatcher summoned;
};
