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
    bool standsFirm;  ///< Gives way to nobody; two such bodies give way half each.
  };

  static bool StandsFirm(const EcsEntity& unit);
  static Disc DiscOf(const Body& body);
  static void Separate(const Body& a, const Body& b);

  std::vector<Body> bodies;
  PackedDiscs discs;
};
