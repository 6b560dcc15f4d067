// Pushes overlapping units apart: one pass over all pairs, in which each pair sees what the earlier ones have moved.
#pragma once

#include "battle/combat/physics/PackedDiscs.h"
#include "ecs/core/EcsGroup.h"

class UnitSeparation {
 public:
  void Run(const EntityList& units);

 private:
  struct Body {
    TransformComponent* transform;
    const FRigidComponent* rigid;
  };

  static Disc DiscOf(const Body& body);
  static void Separate(const Body& a, const Body& b);

  std::vector<Body> bodies;
  PackedDiscs discs;
};
