// A map from one node's space to another's: where its three axes and its origin land.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rotation.h"

struct Transform {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin{0, 0, 0};

  /// Scales, then turns, then moves.
  static Transform Of(Vec3 position, Rotation rotation, Vec3 scale);

  Vec3 Direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
  Vec3 Point(Vec3 local) const { return Direction(local) + origin; }
  /// `inner` is applied first.
  Transform operator*(const Transform& inner) const;
  /// A transform that flattens space has no inverse: it gives one that sends everything to the origin.
  Transform Inverse() const;
};
