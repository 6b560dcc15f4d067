// Recomputes the stats of every unit that asks for it.
#pragma once

#include "ecs/core/EcsSystem.h"

class EntrySystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;

 private:
  EcsMatcher units;
};
