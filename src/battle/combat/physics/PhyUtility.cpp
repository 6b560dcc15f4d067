/*
 * Decides whether two trigger shapes overlap on the ground plane; the y of positions and offsets
 * plays no part. DetectTrigger fetches both entities' components and picks the test by the pair of
 * types, always handing the rectangle over first. Both tests place a circle through CircleCentre,
 * so its offset grows with the entity's scale in either. Nothing is kept between calls, and shapes
 * that only graze each other do not count.
 */
#include "battle/combat/physics/PhyUtility.h"

#include "ecs/components/ColliderComponent.h"
#include "ecs/components/TransformComponent.h"

namespace {

Vec2 FromAbove(Vec3 v) { return {v.x, v.z}; }

Vec2 CircleCentre(const TransformComponent& transform, const ColliderComponent& circle) {
  return FromAbove(transform.pos + circle.offset * transform.scale);
}

}  // namespace

namespace PhyUtility {

// Both entities must carry a transform and a collider, as these are dereferenced at once.
bool DetectTrigger(Ptr<EcsEntity> collider1Entity, Ptr<EcsEntity> collider2Entity) {
  const TransformComponent& placeA = *collider1Entity->Get<TransformComponent>();
  const TransformComponent& placeB = *collider2Entity->Get<TransformComponent>();
  const ColliderComponent& a = *collider1Entity->Get<ColliderComponent>();
  const ColliderComponent& b = *collider2Entity->Get<ColliderComponent>();
  constexpr int kCircle = ColliderComponent::kCircle;
  constexpr int kRectangle = ColliderComponent::kRectangle;
  if (a.type == kCircle && b.type == kCircle) return DetectCircleAndCircle(placeA, a, placeB, b);
  if (a.type == kCircle && b.type == kRectangle) return DetectRectAndCircle(placeB, b, placeA, a);
  if (a.type == kRectangle && b.type == kCircle) return DetectRectAndCircle(placeA, a, placeB, b);
  return false;
}

bool DetectCircleAndCircle(const TransformComponent& c1Transform, const ColliderComponent& c1Collider,
                           const TransformComponent& c2Transform, const ColliderComponent& c2Collider) {
  const float radius1 = c1Collider.radius * std::max(c1Transform.scale.x, c1Transform.scale.z);
  const float radius2 = c2Collider.radius * std::max(c2Transform.scale.x, c2Transform.scale.z);
  return Distance(CircleCentre(c1Transform, c1Collider), CircleCentre(c2Transform, c2Collider)) < radius1 + radius2;
}

bool DetectRectAndCircle(const TransformComponent& rectTransform, const ColliderComponent& rect,
                         const TransformComponent& circleTransform, const ColliderComponent& circle) {
  // With a yaw of 90 degrees, c is 0 and s is -1, so an offset of (1, 0) lands at (0, -1) from the
  // entity.
  const float angle = -rectTransform.eulerAngles.y * kDegToRad;
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const Vec2 offset = FromAbove(rect.offset * rectTransform.scale);
  const Vec2 centre{rectTransform.pos.x + c * offset.x - s * offset.y,
                    rectTransform.pos.z + s * offset.x + c * offset.y};
  // A mirrored, negative scale must not turn the half size negative, or `low` would lie above
  // `high`.
  const Vec2 half = rect.size * glm::abs(FromAbove(rectTransform.scale)) / 2.0f;
  const Vec2 low = centre - half;
  const Vec2 high = centre + half;

  // The circle's centre, turned about the rectangle's so that the rectangle lies square.
  const Vec2 d = CircleCentre(circleTransform, circle) - centre;
  const Vec2 point{centre.x + c * d.x + s * d.y, centre.y + c * d.y - s * d.x};
  // This matters for a circle of radius 0: inside the rectangle its squared distance is 0, which
  // the strict comparison below would refuse.
  if (low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y) return true;

  const Vec2 nearest{Clamp(point.x, low.x, high.x), Clamp(point.y, low.y, high.y)};
  const float radius = circle.radius * std::max(circleTransform.scale.x, circleTransform.scale.y);
  // For a point 1 beyond the edge and a radius of 1.5, 1 < 2.25 holds and the shapes touch.
  return SqrLength(nearest - point) < radius * radius;
}

}  // namespace PhyUtility
