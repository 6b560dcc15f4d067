/*
 * Compares each bullet with the units of other teams and raises an event when a contact begins or
 * ends. Run lists the units for this step, Sweep takes a bullet through its candidates in list
 * order, and UpdateContact makes the exact test. Bounding discs spare most of the exact tests and
 * are worked out again after a listener has changed a watched transform. Contacts are remembered
 * between steps in hasTrigger, on both colliders.
 */
#include "battle/combat/physics/BulletTriggers.h"

#include "battle/combat/physics/PhyEvents.h"
#include "battle/combat/physics/PhyUtility.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "engine/core/List.h"

namespace {

/// A disc that holds the whole shape, however it is turned.
Disc BoundsOf(const TransformComponent& transform, const ColliderComponent& collider) {
  // A mirrored shape has a negative scale, which must not shrink its size.
  const Vec3 scale = glm::abs(transform.scale);
  const Vec3 offset = collider.offset * transform.scale;
  if (collider.type == ColliderComponent::kCircle) {
    return {transform.pos.x + offset.x, transform.pos.z + offset.z,
            collider.radius * std::max({scale.x, scale.y, scale.z})};
  }
  // The disc is centred on the transform rather than on the box, so it holds the box at any angle.
  // A box of 6 by 8 at scale 1 has a half diagonal of 5; with an offset of length 2 the radius is
  // 7.
  const float halfDiagonal = Length(collider.size * Vec2(scale.x, scale.z)) / 2;
  return {transform.pos.x, transform.pos.z, Length(offset) + halfDiagonal};
}

}  // namespace

void BulletTriggers::Run(const EntityList& bullets, const EntityList& units) {
  targets.clear();
  targetIds.clear();
  for (const Ptr<EcsEntity> unit : units) {
    const Ptr<TransformComponent> transform = unit->Get<TransformComponent>();
    // Lets UpdateContact notice through WatchedChanges that a listener has altered this transform.
    transform->Watch();
    targets.push_back({unit, &*transform, unit->Get<ColliderComponent>(), &*unit->Get<TeamComponent>()});
    targetIds.push_back(unit->id);
  }
  bounds.Reset(Count(targets));
  // Reset only makes room; the discs are filled in when the first bullet asks for a candidate.
  boundsAreStale = true;
  for (const Ptr<EcsEntity> bullet : bullets) Sweep(*bullet);
}

void BulletTriggers::Sweep(EcsEntity& bullet) {
  const Ptr<BulletComponent> shot = bullet.Get<BulletComponent>();
  const Ptr<ColliderComponent> shape = bullet.Get<ColliderComponent>();
  if (!shot || !shape) return;
  // Each search resumes just behind the last candidate, so discs renewed in mid-sweep apply to the
  // units still to come.
  for (int i = -1; (i = NextCandidate(bullet, *shape, i + 1)) < Count(targets);) {
    if (targets[i].team->teamId != shot->team) UpdateContact(bullet, *shape, targets[i]);
  }
}

int BulletTriggers::NextCandidate(const EcsEntity& bullet, const ColliderComponent& shape, int from) {
  if (std::exchange(boundsAreStale, false)) {
    for (int i = 0; i < Count(targets); ++i) bounds.Set(i, BoundsOf(*targets[i].transform, *targets[i].collider));
  }
  const auto first = targetIds.begin();
  auto next = first + bounds.NextOverlap(BoundsOf(*bullet.Get<TransformComponent>(), shape), from);
  // Units touched before are candidates even when their discs lie apart, or their exit would be
  // missed. Each find can only bring the result forward: from 2 with an overlap at 7, a touched
  // unit at 4 gives 4, and an id no longer listed leaves 7.
  for (const int touched : shape.hasTrigger) next = std::find(first + from, next, touched);
  return static_cast<int>(next - first);
}

void BulletTriggers::UpdateContact(EcsEntity& bullet, ColliderComponent& shape, const Target& target) {
  const bool touches = PhyUtility::DetectTrigger(&bullet, target.entity);
  // Contact as before, so there is nothing to report.
  if (touches == Contains(shape.hasTrigger, target.entity->id)) return;
  if (touches) {
    shape.hasTrigger.push_back(target.entity->id);
    AddUnique(target.collider->hasTrigger, bullet.id);
  } else {
    std::erase(shape.hasTrigger, target.entity->id);
    std::erase(target.collider->hasTrigger, bullet.id);
  }

  const auto& event = touches ? PhyEvents::Bullet_Unit_TriggerEnter : PhyEvents::Bullet_Unit_TriggerExit;
  // Both lists are already updated here, so listeners see the new state.
  if (event.IsEmpty()) return;
  // A hit may move or resize any unit; the shapes of units are set when they are made.
  const std::uint64_t changesBefore = TransformComponent::WatchedChanges();
  event.Emit(&bullet, target.entity);
  if (TransformComponent::WatchedChanges() != changesBefore) boundsAreStale = true;
}
