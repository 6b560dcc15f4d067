/*
 * Ages the bullets' timers in each fixed step, while contacts arrive separately through the
 * PhyEvents subscription that Init adds and Destroy removes. A contact must pass TakeContact and
 * the collider's time window before BulletUtility::HitTarget applies it, and only a hit that lands
 * enters hitList and uses up piercing. Contacts do not destroy a bullet themselves: they set
 * keeptime to 0, and the next AgeBullet destroys it.
 */
#include "battle/combat/bullets/BulletSystem.h"

#include "battle/combat/damage/BulletUtility.h"
#include "battle/combat/physics/PhyEvents.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/BulletMoveToTargetPenetrationComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(BulletSystem);

namespace {

// Marks a timer as switched off. It is compared exactly, so a running timer must not come to rest
// on this value.
constexpr float kNoLimit = -1;
constexpr int kAnyUnit = -1;
constexpr int kNoUnit = -2;

/// A lasting bullet forgets whom it has hit and touches, so that it hits them again.
void Rearm(EcsEntity& bullet, BulletComponent& shot) {
  shot.resetCDTime = 0;
  shot.hitList.clear();
  if (const Ptr<ColliderComponent> shape = bullet.Get<ColliderComponent>()) shape->hasTrigger.clear();
}

// The rearm timer restarts from 0 and drops any overshoot: with resetCD 0.05 and steps of 0.02 it
// fires at 0.06, on every third step.
void AgeBullet(EcsEntity& bullet, BulletComponent& shot, float delta) {
  shot.existTime += delta;
  if (shot.resetCD != kNoLimit && (shot.resetCDTime += delta) >= shot.resetCD) Rearm(bullet, shot);
  if (shot.keeptime != kNoLimit && (shot.keeptime -= delta) <= 0) bullet.Destory();
  // Stops at 0, because counting on down could reach -1, which means no limit.
  if (shot.colliderKeepTime != kNoLimit) shot.colliderKeepTime = std::max(0.0f, shot.colliderKeepTime - delta);
}

/// Whether the contact counts. A bullet that hits only once is spent by it, even on a unit of another lane.
bool TakeContact(BulletComponent& shot, const EcsEntity& unit) {
  const TeamComponent& team = *unit.Get<TeamComponent>();
  if (shot.team == team.teamId) return false;
  if (shot.onlyHitTargetID != kAnyUnit && shot.onlyHitTargetID != unit.id) return false;
  if ((shot.onlyHitOnce || shot.onlyHitTargetsOnce) && Contains(shot.hitList, unit.id)) return false;
  // Spent before HitTarget is asked, so an invincible unit uses the bullet up too. Rearm does not
  // restore this ID.
  if (shot.onlyHitOnce) shot.onlyHitTargetID = kNoUnit;
  return team.GroupKnow(shot.group);
}

void MirrorEffect(EcsEntity& effect) {
  TransformComponent& transform = *effect.Get<TransformComponent>();
  transform.Resize(transform.scale * Vec3(-1, 1, 1));
  if (const Ptr<Render3DComponent> picture = effect.Get<Render3DComponent>()) picture->SetScale(transform.scale);
}

}  // namespace

void BulletSystem::Init() {
  bullets.Init<BulletComponent>(world);
  PhyEvents::Bullet_Unit_TriggerEnter.Add(
      this, [this](Ptr<EcsEntity> bullet, Ptr<EcsEntity> unit) { Bullet_Unit_TriggerEnter(bullet, unit); });
}

void BulletSystem::Destroy() { PhyEvents::Bullet_Unit_TriggerEnter.Remove(this); }

void BulletSystem::FixedUpdate() {
  const float delta = MyTime::fixedDeltaTime();
  for (const Ptr<EcsEntity> bullet : bullets.GetEntitys()) AgeBullet(*bullet, *bullet->Get<BulletComponent>(), delta);
}

void BulletSystem::Bullet_Unit_TriggerEnter(Ptr<EcsEntity> bullet, Ptr<EcsEntity> unit) {
  BulletComponent& shot = *bullet->Get<BulletComponent>();
  if (!TakeContact(shot, *unit)) return;
  // Set ahead of the checks below, so a contact that deals no damage still ends the bullet.
  if (shot.hitUnitDestory) shot.keeptime = 0;
  if (shot.colliderKeepTime != kNoLimit && shot.colliderKeepTime <= 0) return;
  if (!BulletUtility::HitTarget(shot.creator, unit->id, bullet, false)) return;

  shot.hitList.push_back(unit->id);
  const auto piercing = bullet->Get<BulletMoveToTargetPenetrationComponent>();
  // count is the number of units passed through: with 2, the hits leave 1, 0 and -1, and the third
  // ends the bullet. The target ID stops further hits until the next step destroys it.
  if (piercing && --piercing->count < 0) {
    shot.keeptime = 0;
    shot.onlyHitTargetID = kNoUnit;
  }
}

void BulletSystem::OnAddComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<BulletComponent> shot = component->As<BulletComponent>();
  if (!shot || shot->shootEffect.empty()) return;
  const Ptr<EcsEntity> shooter = world->GetEntityByID(shot->creator);
  if (!shooter) return;

  const auto effect = world->GetEntityByID(GameEnetityFactory::CreatFollowEffect(shot->shootEffect, shooter, true));
  const Ptr<AnimatorComponent> animator = shooter->Get<AnimatorComponent>();
  if (effect && animator && animator->useXFlip) MirrorEffect(*effect);
}

void BulletSystem::OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<BulletComponent> shot = component->As<BulletComponent>();
  // Reads the position from the entity, so its TransformComponent must still be there when the
  // bullet component goes.
  if (shot && !shot->destoryEffect.empty())
    GameEnetityFactory::CreatEffect(shot->destoryEffect, entity->Get<TransformComponent>()->pos);
}
