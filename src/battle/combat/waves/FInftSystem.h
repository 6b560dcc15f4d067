// Changes the endless field's scenery while an enemy wall stands.
#pragma once

#include "ecs/core/EcsSystem.h"

class FInftSystem : public EcsSystem {
 public:
  void Init() override;
  void Update() override;

 private:
  EcsMatcher walls;
  bool sceneryShowsEnemyWall = false;
};
