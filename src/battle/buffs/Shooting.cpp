/*
 * Small steps shared by code that makes units shoot: finding targets, turning and animating the
 * shooter, and fitting out its bullets. The functions keep no state of their own; they read and
 * write the components of the entity passed in. BeginActing and EndActing form a pair around an
 * action. Except where a check is made, the components used must be present.
 */
#include "battle/buffs/Shooting.h"

#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/UnitCtrlComponent.h"

namespace Shooting {

bool HasFourStars(Ptr<EcsEntity> owner) { return UnitOf(owner)->star > 3; }

Vec3 BodyPoint(Ptr<EcsEntity> owner) {
  const Ptr<TransformComponent> transform = owner->Get<TransformComponent>();
  // Only scale.x is applied, so the point is right for evenly scaled bodies.
  return transform->pos + owner->Get<ColliderComponent>()->offset * transform->scale.x;
}

Ptr<EcsEntity> TargetOf(Ptr<EcsEntity> owner) {
  const Ptr<AIComponent> ai = owner->Get<AIComponent>();
  return ai ? GameCore::World()->GetEntityByID(ai->followTarget) : nullptr;
}

UnitList EnemiesWithin(Ptr<EcsEntity> owner, float range) {
  return UnitUtility::GetNestEnemyListByRange(owner, TeamOf(owner), range, GroupOf(owner));
}

std::vector<int> FirstIds(const UnitList& units, float count) {
  std::vector<int> ids;
  // A fraction rounds up, so 1.2 asks for 2 ids. There are never more than there are units, and
  // zero or less gives none.
  for (int i = 0; i < std::min(CeilToInt(count), Count(units)); ++i) ids.push_back(units[i]->id);
  return ids;
}

// 150 percent of an attack of 20 gives 30.
float AttackShare(Ptr<EcsEntity> owner, float percent) { return percent * 0.01f * UnitOf(owner)->atk; }

void Face(Ptr<EcsEntity> owner, Ptr<EcsEntity> other) {
  if (!other) return;
  const Vec3 direction = Normalized(PosOf(other) - PosOf(owner));
  Vec3& look = UnitOf(owner)->rotateDir;
  // The height of the look is kept, so the owner turns without tilting towards a target above or
  // below it.
  look = {direction.x, look.y, direction.z};
}

void ShowClip(Ptr<EcsEntity> owner, std::string_view clip) { owner->Get<AnimatorComponent>()->nowClip = clip; }

void ShowIdle(Ptr<EcsEntity> owner) {
  if (const Ptr<UnitCtrlComponent> clips = owner->Get<UnitCtrlComponent>()) ShowClip(owner, clips->IdleClip);
}

void BeginActing(Ptr<EcsEntity> owner, std::string_view clip) {
  UnitOf(owner)->isActing = true;
  ShowClip(owner, clip);
}

void EndActing(Ptr<EcsEntity> owner) {
  const Ptr<UnitComponent> unit = UnitOf(owner);
  // The unit may be gone by the time its action ends; then there is nothing to reset.
  if (!unit) return;
  unit->isActing = false;
  ShowIdle(owner);
}

void ReplayAttack(Ptr<EcsEntity> owner) {
  const Ptr<UnitCtrlComponent> clips = owner->Get<UnitCtrlComponent>();
  const Ptr<AnimatorComponent> animator = owner->Get<AnimatorComponent>();
  // Cleared so that it differs from nowClip even if the attack clip was showing already; idle is
  // lined up to follow.
  animator->oldClip.clear();
  animator->nowClip = clips->attackClip;
  animator->nextClip = clips->IdleClip;
}

void SendTo(Ptr<EcsEntity> bullet, int targetId) { GameEnetityFactory::AddBulletMoveToTarget(bullet, targetId, true); }

void LockOn(Ptr<EcsEntity> bullet, int targetId) {
  // Beyond steering the bullet as SendTo does, this ties its hits to that one target.
  bullet->Get<BulletComponent>()->onlyHitTargetID = targetId;
  SendTo(bullet, targetId);
}

void SetYaw(Ptr<EcsEntity> bullet, float degrees) {
  Vec3& angles = bullet->Get<TransformComponent>()->eulerAngles;
  angles.y = degrees;
  // The angle is written to the transform and, where there is one, handed to the renderer too, so
  // the two agree.
  if (const Ptr<Render3DComponent> render = bullet->Get<Render3DComponent>()) render->SetAngle(angles);
}

void AddHitBuffs(Ptr<EcsEntity> bullet, std::string_view buffs) {
  if (!buffs.empty()) GameEnetityFactory::AddBulletHitAddBuff(bullet, buffs);
}

void WeakenOnce(Ptr<EcsEntity> bullet, float percent, std::vector<int>& weakened) {
  // Drops the ids of bullets that are gone, so the caller's list does not grow without end. This
  // bullet's own id is kept even if the world does not find it, or it could be weakened twice.
  std::erase_if(weakened, [&](int id) { return id != bullet->id && !GameCore::World()->GetEntityByID(id); });
  // Applies on the first call for a bullet: at 80 percent a damage of 50 becomes 40, and a second
  // call leaves it at 40.
  if (AddUnique(weakened, bullet->id)) bullet->Get<BulletComponent>()->dmg *= percent * 0.01f;
}

std::string Status(std::string_view name, std::initializer_list<float> keepTimeAndNumbers) {
  // The name and a fixed 1 come first, then the numbers in order, keep time leading: "Push" with 2
  // and 5 gives "Push,1,2,5".
  std::string text = std::string(name) + ",1";
  for (const float number : keepTimeAndNumbers) text += "," + ToText(number);
  return text;
}

std::string PushStatus(float speed) { return Status("Push", {0.1f, speed}); }

bool BurstInto(Ptr<EcsEntity> bullet, Ptr<EcsEntity> owner, const Cloud& cloud) {
  // The first cloud wins: a bullet that already has an explosion is left alone, and false tells
  // the caller so.
  if (bullet->Has<DisappearExplodeComponent>()) return false;
  const Ptr<DisappearExplodeComponent> explosion = bullet->Add<DisappearExplodeComponent>();
  explosion->PrefabName = cloud.prefab;
  explosion->scale = cloud.scale;
  explosion->creatid = owner->id;
  explosion->teamId = TeamOf(owner);
  explosion->buffinfo = cloud.status;
  // One chance, to go with the one status in buffinfo.
  explosion->buffInfoChances = {cloud.chance};
  return true;
}

}  // namespace Shooting
