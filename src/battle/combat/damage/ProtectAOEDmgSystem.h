// Counts the cover against area damage down, and drops it when its last protector has run out.
#pragma once

#include "ecs/core/EcsSystem.h"

class ProtectAOEDmgSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;

 private:
  EcsMatcher shielded;
  EcsMatcher blessed;
};
