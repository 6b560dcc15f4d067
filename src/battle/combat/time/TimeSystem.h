// Sets the game's clock from the chosen battle speed, and stops it behind the screens that pause.
#pragma once

#include "ecs/core/EcsSystem.h"

class TimeSystem : public EcsSystem {
 public:
  void FixedUpdate() override;
  void Destroy() override;
};
