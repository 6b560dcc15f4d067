// Where a node is: its transform, in its parent's space and in the world.
#include "engine/scene/Node.h"

void Node::SetLocalAngles(Vec3 degrees) {
  // After SetLocalRotation the stored angles are stale, so equal angles alone do not prove that
  // nothing changes.
  if (anglesKnown && degrees == localAngles) return;
  localAngles = degrees;
  anglesKnown = true;
  localRotation = Rotation::FromAngles(degrees);
}

void Node::SetLocalRotation(Rotation rotation) {
  // Returning here keeps angles that were set, where they would otherwise be worked out from the
  // rotation.
  if (rotation == localRotation) return;
  localRotation = rotation;
  anglesKnown = false;
}

Transform Node::LocalTransform() const { return Transform::Of(localPosition, localRotation, localScale); }
Transform Node::WorldTransform() const {
  return Parent() ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Node::WorldPosition() const { return Parent() ? parent->WorldTransform().Point(localPosition) : localPosition; }

void Node::SetWorldPosition(Vec3 position) {
  // Under an unturned parent at x 10 with scale 2, a world x of 14 becomes (14 - 10) / 2 = 2. A
  // parent flattened to no volume gives 0.
  localPosition = Parent() ? parent->WorldTransform().Inverse().Point(position) : position;
}

Rotation Node::WorldRotation() const { return parent ? parent->WorldRotation() * localRotation : localRotation; }

void Node::SetWorldRotation(Rotation rotation) {
  SetLocalRotation(parent ? parent->WorldRotation().Inverse() * rotation : rotation);
}

Vec3 Node::WorldAngles() const {
  // Under an unturned parent the local angles are also the world's, and read back as set.
  return !parent || parent->WorldRotation() == Rotation{} ? LocalAngles() : WorldRotation().Angles();
}

void Node::SetWorldAngles(Vec3 degrees) {
  if (!parent || parent->WorldRotation() == Rotation{}) return SetLocalAngles(degrees);
  SetWorldRotation(Rotation::FromAngles(degrees));
}

// Multiplied axis by axis, without regard to turns between the nodes.
Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
