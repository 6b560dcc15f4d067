// The skeleton of a system, to start a new one from. No mode runs it; docs/ecs.md shows a finished one.
#pragma once

#include "ecs/components/TransformComponent.h"
#include "ecs/core/EcsSystem.h"

class ExampleSystem : public EcsSystem {
 public:
  void Init() override { group.Init<TransformComponent>(world); }

 private:
  EcsMatcher group;
};
