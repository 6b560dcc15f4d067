// The builders of the level, gates, bullets and effects. Those of the units are in UnitBuilders.cpp.
#include "ecs/factory/GameEnetityFactory.h"

#include "battle/combat/BuffUtility.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/BulletAddBuffComponent.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/FollowComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/BuffString.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"

namespace {

// Replaces the speed of an archer's bullet; others keep the speed they have.
constexpr float kArrowSpeed = 13;

/// An entity at `pos`, whose component of kind T is filled in before the systems see it.
template <class T, class Fill>
Ptr<EcsEntity> CreatFilled(std::string_view prefab, Vec3 pos, Fill fill) {
  // When T is TransformComponent itself, both lines act on the same component, so `fill` runs
  // after the move and can still change the placing.
  return EcsPrefabUtility::CreatPrefabEntity(prefab, [&pos, &fill](Ptr<EcsComponent> component) {
    if (const Ptr<TransformComponent> transform = component->As<TransformComponent>()) transform->MoveTo(pos);
    if (const Ptr<T> wanted = component->As<T>()) fill(*wanted);
  });
}

}  // namespace

namespace GameEnetityFactory {

Ptr<EcsEntity> CreatLevel(std::string_view id, int degree, bool isInft) {
  // A level has no template. Its component is filled before it is added, so that whatever reacts
  // to the addition finds its fields set.
  auto level = std::make_unique<LevelComponent>();
  level->nowLevelID = id;
  level->levelDegree = degree;
  level->isInft = isInft;
  const Ptr<EcsEntity> entity = GameCore::World()->CreatEntity();
  entity->Add(std::move(level));
  return entity;
}

Ptr<EcsEntity> CreatGate(std::string_view prefab, Vec3 pos, int groupInd, Vec3 displayerPos) {
  return CreatFilled<GateComponent>(prefab, pos, [&](GateComponent& gate) {
    gate.groupInd = groupInd;
    gate.gatePos = pos;
    gate.displayerPos = displayerPos;
  });
}

Ptr<EcsEntity> CreatBullet(std::string_view id, int creatorID, int team, float dmg, Vec3 pos) {
  return CreatFilled<BulletComponent>(id, pos, [&](BulletComponent& bullet) {
    bullet.creator = creatorID;
    bullet.team = team;
    bullet.dmg = dmg;
    bullet.startpos = pos;
  });
}

// The bullet must carry a BulletComponent with its creator set, as CreatBullet does, because the
// creator decides how it flies.
void AddBulletMoveToTarget(Ptr<EcsEntity> bullet, int target, bool rotate, float delayDealTime) {
  const Ptr<BulletComponent> flight = bullet->Get<BulletComponent>();
  // The shooter may no longer have a unit by now; the bullet then keeps its trajectory and speed.
  const Ptr<UnitComponent> shooter = GameCore::World()->Get<UnitComponent>(flight->creator);
  if (shooter && HeroDataHandler::Instance().IsArcher(shooter->heroId)) {
    flight->trajectoryType = Trajectory::kArc;
    flight->speed = kArrowSpeed;
    // Buff parameters are floats, so the target's entity id is converted to travel as f1.
    BuffUtility::AddBuffToTarget(bullet, "BulletSizeGradual", true, BuffBase::kPermanent,
                                 {.f1 = static_cast<float>(target)});
  }

  auto homing = std::make_unique<BulletMoveToTargetComponent>();
  homing->target = target;
  homing->rotate = rotate;
  homing->delayDealTime = delayDealTime;
  // Copied from the flight component, so the arc has to be chosen above, before this line.
  homing->trajectoryType = flight->trajectoryType;
  bullet->Add(std::move(homing));
}

std::vector<std::shared_ptr<BuffBase>> AddBulletHitAddBuff(Ptr<EcsEntity> bullet, std::string_view buffinfo) {
  // The bullet's list and the returned one share their records, so a caller that changes a
  // returned record changes what the bullet carries.
  auto buffs = BuffString::Parse(buffinfo);
  // A second call adds to the earlier buffs instead of replacing them. The component is added even
  // when the string yields no buffs.
  Append(bullet->GetOrAdd<BulletAddBuffComponent>()->addBuffs, buffs);
  return buffs;
}

int CreatEffect(std::string_view prefab, Vec3 pos) {
  const Ptr<EcsEntity> effect = EcsPrefabUtility::CreatPrefabEntity(prefab, pos);
  return effect ? effect->id : -1;
}

int CreatFollowEffect(std::string_view prefab, Ptr<EcsEntity> target, bool followScale) {
  // The target must have a TransformComponent, since its position is read without a test.
  const Ptr<TransformComponent> followed = target->Get<TransformComponent>();
  const Ptr<EcsEntity> effect = CreatFilled<TransformComponent>(prefab, followed->pos, [&](TransformComponent& own) {
    // The scale is copied once, while the effect is being built; this does not track later changes
    // of the target's scale.
    if (followScale) own.Resize(followed->scale);
  });
  if (!effect) return -1;
  // The template may already bring a FollowComponent, which is then reused.
  effect->GetOrAdd<FollowComponent>()->followTarget = target->id;
  return effect->id;
}

void SetEffectScale(int id, Vec3 scale) {
  // An id that has no transform is passed over, so a caller may hold on to the id of an effect
  // that has ended.
  if (const Ptr<TransformComponent> transform = GameCore::World()->Get<TransformComponent>(id))
    transform->Resize(scale);
}

}  // namespace GameEnetityFactory
