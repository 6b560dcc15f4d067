/*
 * Builds, chains and inverts maps that are held as three axes and an origin.
 */
#include "engine/scene/Transform.h"

Transform Transform::Of(Vec3 position, Rotation rotation, Vec3 scale) {
  Transform result{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
  if (rotation == Rotation{}) return result;
  return {rotation * result.x, rotation * result.y, rotation * result.z, position};
}

Transform Transform::operator*(const Transform& inner) const {
  return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
}

Transform Transform::Inverse() const {
  const float volume = glm::dot(x, glm::cross(y, z));
  if (volume == 0) return {Vec3(0), Vec3(0), Vec3(0), Vec3(0)};

  // For a scale of 2 on each axis, volume is 8 and rowX is (4, 0, 0) / 8, which halves x.
  const Vec3 rowX = glm::cross(y, z) / volume;
  const Vec3 rowY = glm::cross(z, x) / volume;
  const Vec3 rowZ = glm::cross(x, y) / volume;
  // Lays the rows out as columns, the form in which a Transform holds its axes.
  Transform inverse{{rowX.x, rowY.x, rowZ.x}, {rowX.y, rowY.y, rowZ.y}, {rowX.z, rowY.z, rowZ.z}};
  // The old origin must land on zero, so its image is subtracted.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}
