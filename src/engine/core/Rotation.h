// A turn in space, kept as a unit quaternion.
#pragma once

#include "engine/core/Math.h"

struct Rotation {
  float x = 0, y = 0, z = 0, w = 1;

  /// From Euler angles in degrees: about z first, then x, then y. Pitch 90 takes +z to -y; yaw 90 takes +z to +x.
  static Rotation FromAngles(Vec3 degrees);
  /// Takes +z to `forward` and keeps +y as upright as it can. No turn for a zero vector.
  static Rotation Facing(Vec3 forward);
  /// Each from 0 to 360.
  Vec3 Angles() const;

  Rotation Inverse() const { return {-x, -y, -z, w}; }
  /// `inner` is applied first.
  Rotation operator*(Rotation inner) const;
  Vec3 operator*(Vec3 vector) const;
  bool operator==(const Rotation&) const = default;
};

/// Along the shorter arc, with `t` clamped to 0..1.
Rotation Slerp(Rotation from, Rotation to, float t);
