/*
 * Converts between Euler angles and unit quaternions, and composes, applies and blends them.
 * Facing works out a pitch and a yaw and goes through FromAngles, so both share one order of
 * turns, which Angles undoes by turning the three axes and reading their components. Apart from
 * Slerp nothing here normalises a result, so inputs must already have unit length.
 */
#include "engine/core/Rotation.h"

Rotation Rotation::FromAngles(Vec3 degrees) {
  // A quaternion holds the sine and cosine of half the turn: 90 degrees about y gives y = w =
  // 0.707.
  const Vec3 half = degrees * (kDegToRad / 2);
  const Rotation pitch{std::sin(half.x), 0, 0, std::cos(half.x)};
  const Rotation yaw{0, std::sin(half.y), 0, std::cos(half.y)};
  const Rotation roll{0, 0, std::sin(half.z), std::cos(half.z)};
  return yaw * pitch * roll;
}

Rotation Rotation::Facing(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z)) * kRadToDeg;
  return FromAngles({pitch, YawOf(forward), 0});
}

Vec3 Rotation::Angles() const {
  constexpr float kNearlyVertical = 1e-4f;
  const Vec3 right = *this * Vec3(1, 0, 0);
  const Vec3 up = *this * Vec3(0, 1, 0);
  const Vec3 forward = *this * Vec3(0, 0, 1);
  const float level = std::hypot(forward.x, forward.z);

  // Looking straight up or down, yaw and roll are one turn: count it all as yaw.
  const bool vertical = level < kNearlyVertical;
  const float pitch = std::atan2(-forward.y, level);
  // Upright, `forward` has next to no level part to read yaw from, but `right` still lies level.
  const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
  // Both heights carry the same factor, the cosine of the pitch, which atan2 cancels.
  const float roll = vertical ? 0 : std::atan2(right.y, up.y);
  return {Repeat(pitch * kRadToDeg, 360), Repeat(yaw * kRadToDeg, 360), Repeat(roll * kRadToDeg, 360)};
}

Rotation Rotation::operator*(Rotation inner) const {
  return {w * inner.x + x * inner.w + y * inner.z - z * inner.y, w * inner.y + y * inner.w + z * inner.x - x * inner.z,
          w * inner.z + z * inner.w + x * inner.y - y * inner.x, w * inner.w - x * inner.x - y * inner.y - z * inner.z};
}

Vec3 Rotation::operator*(Vec3 vector) const {
  const Vec3 axis(x, y, z);
  const Vec3 across = 2.0f * glm::cross(axis, vector);
  return vector + w * across + glm::cross(axis, across);
}

Rotation Slerp(Rotation from, Rotation to, float t) {
  constexpr float kNearlyParallel = 0.9995f;
  if (from == to) return from;
  t = Clamp01(t);

  const Vec4 start(from.x, from.y, from.z, from.w);
  Vec4 end(to.x, to.y, to.z, to.w);
  // A quaternion and its negative are the same turn; a negative dot product means the longer way
  // round.
  if (glm::dot(start, end) < 0) end = -end;
  const float cosine = glm::dot(start, end);
  const float arc = std::acos(std::min(cosine, 1.0f));
  // The sine weights leave out their common division by sin(arc), since normalize makes up for it.
  // Nearly parallel ends would make both weights vanish, so those are mixed linearly.
  const Vec4 mixed = glm::normalize(
      cosine > kNearlyParallel ? start + (end - start) * t : start * std::sin((1 - t) * arc) + end * std::sin(t * arc));
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}
