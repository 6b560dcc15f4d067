/*
 * Moves overlapping units apart on the ground plane. Run gathers the units whose collider is in
 * use, copies their outlines into `discs` for a quick search, and lets Separate settle each pair
 * found there. The discs are copies, so they have to follow whenever a body that will be searched
 * again has moved.
 */
#include "battle/combat/physics/UnitSeparation.h"

#include "ecs/components/BossComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/TransformComponent.h"
#include "engine/core/List.h"

void UnitSeparation::Run(const EntityList& units) {
  bodies.clear();
  for (const Ptr<EcsEntity> unit : units) {
    const Ptr<FRigidComponent> rigid = unit->Get<FRigidComponent>();
    // StandsFirm dereferences the rigid component, so the check for it has to come first.
    if (rigid && rigid->useCollider) bodies.push_back({&*unit->Get<TransformComponent>(), rigid, StandsFirm(*unit)});
  }
  const int count = Count(bodies);
  discs.Reset(count);
  for (int i = 0; i < count; ++i) discs.Set(i, DiscOf(bodies[i]));

  for (int i = 0; i < count; ++i) {
    // The disc of i is worked out anew for each search because Separate may just have moved it.
    // Its packed copy may go stale, as later searches start beyond i.
    for (int j = i; (j = discs.NextOverlap(DiscOf(bodies[i]), j + 1)) < count;) {
      Separate(bodies[i], bodies[j]);
      discs.Set(j, DiscOf(bodies[j]));
    }
  }
}

/// A boss is not jostled either: a crowd pressing on him would shove him up the field, out of the castle's reach.
bool UnitSeparation::StandsFirm(const EcsEntity& unit) {
  return unit.Get<FRigidComponent>()->isCanNotPush || unit.Has<BossComponent>();
}

Disc UnitSeparation::DiscOf(const Body& body) {
  const Vec3 centre = body.transform->pos + body.rigid->offset;
  return {centre.x, centre.z, body.rigid->GetFinalRadius()};
}

void UnitSeparation::Separate(const Body& a, const Body& b) {
  const Vec3 apart = (a.transform->pos + a.rigid->offset) - (b.transform->pos + b.rigid->offset);
  const float overlap = a.rigid->GetFinalRadius() + b.rigid->GetFinalRadius() - Length(apart);
  // The discs ignore height but this distance includes it, so a pair found there can still be
  // apart here.
  if (!(overlap > 0)) return;

  // The push points from b to a. With radii of 0.5 each and centres 0.8 apart on the plane, the
  // overlap is 0.2: each moves 0.1, or the yielding one 0.2.
  const Vec3 push = Normalized(Vec3(apart.x, 0, apart.z)) * overlap;
  if (a.standsFirm == b.standsFirm) {
    a.transform->MoveBy(push / 2.0f);
    b.transform->MoveBy(-(push / 2.0f));
  } else if (b.standsFirm) {
    a.transform->MoveBy(push);
  } else {
    b.transform->MoveBy(-(push));
  }
}
