// Finds where bullets start or stop touching units of another team, and raises PhyEvents for each.
#pragma once

#include "battle/combat/physics/PackedDiscs.h"
#include "ecs/core/EcsGroup.h"

class BulletTriggers {
 public:
  /// Bullet by bullet, and for each unit by unit. Each pair sees what earlier listeners have changed.
  void Run(const EntityList& bullets, const EntityList& units);

 private:
  struct Target {
    EcsEntity* entity;
    const TransformComponent* transform;
    ColliderComponent* collider;
    const TeamComponent* team;
  };

  void Sweep(EcsEntity& bullet);
  /// The first target from `from` on that the bullet may be touching, or has been.
  int NextCandidate(const EcsEntity& bullet, const ColliderComponent& shape, int from);
  void UpdateContact(EcsEntity& bullet, ColliderComponent& shape, const Target& target);

  std::vector<Target> targets;
  std::vector<int> targetIds;
  PackedDiscs bounds;
  bool boundsAreStale = true;
};
