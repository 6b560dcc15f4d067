/*
 * Advances the physics by one step in a fixed order: bodies move, units are pushed apart, units
 * are brought back within the field and their lanes, and then bullet contacts are tested. Contacts
 * thus see corrected positions, and pushing cannot leave a limited body outside its bounds.
 * Contacts outlive the step in the colliders, so a bullet's removal has to clear it from the units
 * it touches.
 */
#include "battle/combat/physics/PhySystem.h"

#include "battle/combat/physics/PhyUtility.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(PhySystem);

namespace {

constexpr float kFastestFall = -50;

/// Returns whether the body has just landed.
bool RestOnGround(FRigidComponent& body, Vec3& pos) {
  // A body exactly at ground height keeps its flag and does not land again; only one below it is
  // lifted and reported.
  if (pos.y > body.groundYPos) body.isGround = false;
  if (!(pos.y < body.groundYPos)) return false;
  pos.y = body.groundYPos;
  body.isGround = true;
  body.vec.y = 0;
  return true;
}

float KeptInLane(float x, int lane) {
  using namespace PhyUtility;
  // The outer lanes are bounded on their inner side only; their far side is left to the scene
  // limit. Any other number means no lane.
  if (lane == 1) return std::min(x, mapSizeTrackLeft1);
  if (lane == 2) return Clamp(x, mapSizeTrackLeft2, mapSizeTrackRight1);
  if (lane == 3) return std::max(x, mapSizeTrackRight2);
  return x;
}

}  // namespace

void PhySystem::Init() {
  PhyUtility::mapSizeYTop = PhyUtility::kUsualMapTop;  // A duel must not inherit the last wave's field.
  bodies.Init<TransformComponent, FRigidComponent>(world);
  units.Init<UnitComponent, ColliderComponent>(world);
  bullets.Init<BulletComponent, ColliderComponent>(world);
}

void PhySystem::FixedUpdate() {
  RigidDeal(MyTime::fixedDeltaTime());
  ColliderWithDeal();
  ColliderWithMap();
  DealCollider();
}

void PhySystem::RigidDeal(float deltaTime) {
  for (const Ptr<EcsEntity> entity : bodies.GetEntitys()) {
    FRigidComponent& body = *entity->Get<FRigidComponent>();
    TransformComponent& transform = *entity->Get<TransformComponent>();
    // Falling is negative, so max caps its speed: at -49.9 with a gravity of -10 and a step of
    // 0.02, -50.1 becomes -50.
    if (body.useGravity && !body.isGround) body.vec.y = std::max(body.vec.y + body.gravity * deltaTime, kFastestFall);
    Vec3 pos = transform.pos + body.vec * deltaTime;
    const bool landed = body.useGround && RestOnGround(body, pos);
    transform.MoveTo(pos);
    // Removed last, because body refers to this very component.
    if (landed && body.landAndRemoveRigid) entity->Remove<FRigidComponent>();
  }
}

void PhySystem::ColliderWithDeal() {
  if (useEnemyColliderDeal) separation.Run(units.GetEntitys());
}

void PhySystem::ColliderWithMap() {
  for (const Ptr<EcsEntity> entity : units.GetEntitys()) {
    const Ptr<FRigidComponent> body = entity->Get<FRigidComponent>();
    if (!body) continue;
    TransformComponent& transform = *entity->Get<TransformComponent>();
    Vec3 pos = transform.pos;
    if (body->useSceneLimit) {
      pos.x = Clamp(pos.x, PhyUtility::mapSizeXLeft, PhyUtility::mapSizeXRight);
      pos.z = Clamp(pos.z, PhyUtility::mapSizeYBottom, PhyUtility::mapSizeYTop);
    }
    // Applied after the scene limit and also without it, so the lane has the final word.
    pos.x = KeptInLane(pos.x, body->useTrack);
    transform.MoveTo(pos);
  }
}

void PhySystem::DealCollider() { triggers.Run(bullets.GetEntitys(), units.GetEntitys()); }

/// Most bullets end while they touch a unit; a wall would otherwise list every one that ever hit it.
void PhySystem::OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<ColliderComponent> shape = component->As<ColliderComponent>();
  if (!shape || !entity->Has<BulletComponent>()) return;
  for (const int id : shape->hasTrigger) {
    // The unit may have gone before the bullet, so its collider is looked up by id and may be
    // null.
    if (const Ptr<ColliderComponent> touched = world->Get<ColliderComponent>(id))
      std::erase(touched->hasTrigger, entity->id);
  }
}
