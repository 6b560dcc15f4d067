// Keeps an effect on the entity that it follows, and ends it when that one goes.
#pragma once

#include "ecs/core/EcsSystem.h"

class FollowSystem : public EcsSystem {
 public:
  void Init() override;
  void FixedUpdate() override;

 private:
  /// False when there is nothing to follow any more.
  bool Follow(EcsEntity& follower, const FollowComponent& follow);

  EcsMatcher followers;
};
