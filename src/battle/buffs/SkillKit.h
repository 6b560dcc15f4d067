// What skills need beyond shooting: a unit's body, bar and clips, and the effects that they show.
#pragma once

#include "battle/buffs/Shooting.h"
#include "battle/combat/units/EntityPicture.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "kernel/audio/AudioModule.h"

inline Ptr<BulletComponent> ShotOf(Ptr<EcsEntity> bullet) { return bullet->Get<BulletComponent>(); }
inline Ptr<FRigidComponent> BodyOf(Ptr<EcsEntity> unit) { return unit->Get<FRigidComponent>(); }
inline Ptr<AnimatorComponent> AnimatorOf(Ptr<EcsEntity> unit) { return unit->Get<AnimatorComponent>(); }
/// Null when it is gone.
inline Ptr<EcsEntity> EntityById(int id) { return GameCore::World()->GetEntityByID(id); }
inline bool IsLiving(Ptr<EcsEntity> entity) { return UnitOf(entity) && !UnitOf(entity)->isDead; }

/// The first buff of that class that an entity carries, or null.
template <class Buff>
Ptr<Buff> BuffOf(Ptr<EcsEntity> entity) {
  return As<Buff>(BuffUtility::GetBuff(entity, Buff::BuffName));
}

/// One buff's share in a counter of its unit, such as `banAction`. Taking or releasing it twice counts once.
class CounterHold {
 public:
  explicit CounterHold(int UnitComponent::*counter) : counter(counter) {}

  void Take(Ptr<EcsEntity> owner) { Set(owner, true); }
  void Release(Ptr<EcsEntity> owner) { Set(owner, false); }

 private:
  void Set(Ptr<EcsEntity> owner, bool hold);

  int UnitComponent::*counter;
  bool isHeld = false;
};

namespace Skills {

/// Whether the unit's AI is suspended, as it is until the unit may fight.
bool IsHalted(Ptr<EcsEntity> owner);
/// 1 for the player's units, which advance along z, and -1 for the others.
float Forward(Ptr<EcsEntity> owner);
Ptr<EcsEntity> NearestEnemy(Ptr<EcsEntity> owner);
/// The owner is not among them.
UnitList MatesWithin(Ptr<EcsEntity> owner, float range);
/// The direction from one point to another along the ground; zero when they coincide.
Vec3 GroundDirection(Vec3 from, Vec3 to);
/// Where a unit thrown over the line comes down: behind the farthest enemy out in the field that lacks `ownBuff`.
Vec3 LandingBehindEnemies(Ptr<EcsEntity> owner, std::string_view ownBuff);

void ShowHealthBar(Ptr<EcsEntity> owner, bool shown);
void SetIdleClip(Ptr<EcsEntity> owner, std::string_view clip);
void SetWalkClip(Ptr<EcsEntity> owner, std::string_view clip);
/// Plays the idle clip, with nothing queued after it.
void PlayIdle(Ptr<EcsEntity> owner);

/// Sets the angles of an entity and of its picture at once.
void SetAngles(Ptr<EcsEntity> entity, Vec3 degrees);
/// Makes a bullet fly straight to a point.
void SendToPoint(Ptr<EcsEntity> bullet, Vec3 point, bool rotate = true);
/// Makes a bullet pass through its victims, hurting each once.
void Pierce(Ptr<EcsEntity> bullet);
/// The template from which an entity was made.
std::string TemplateOf(Ptr<EcsEntity> entity);

/// Shows a passing effect on the owner, unless the one that `effectId` names still lasts.
void FlashEffect(int& effectId, std::string_view prefab, Ptr<EcsEntity> owner);
/// Destroys the entity, if it is still there, and forgets its id.
void Discard(int& entityId);
/// Has an entity destroyed after so many seconds.
void ExpireIn(Ptr<EcsEntity> entity, float seconds);

/// The first node of that name in the entity's picture, at any depth; null without one.
Ptr<Node> FindPart(Ptr<EcsEntity> entity, std::string_view name);
template <class T>
Ptr<T> PartBehaviour(Ptr<EcsEntity> entity, std::string_view name) {
  const Ptr<Node> part = FindPart(entity, name);
  return part ? part->Get<T>() : nullptr;
}
/// Plays a clip on the first clip player at or under a node, which may be null.
void PlayClip(Ptr<Node> node, std::string_view clip);

}  // namespace Skills
