/*
 * Follows the UnitComponent of each wall and shows what becomes of it. While the unit lives, its
 * health goes to the bar and picks the whole or the broken sprite; when it is marked dead,
 * Collapse hides the picture, plays the effects and sets a timer for the entity.
 */
#include "battle/combat/units/WallCtrlSystem.h"

#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/field/WallRender.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(WallCtrlSystem);

namespace {

constexpr float kFallenWallKeepTime = 3;

void CountTimeBelowHalf(WallComponent& wall) {
  wall.halfHptime += MyTime::fixedDeltaTime();
  // -1 means not yet stamped, so the system time of the first counted step is kept.
  if (wall.halfHptimeReal == -1) wall.halfHptimeReal = MyTime::SystemTime();
}

void Collapse(EcsEntity& entity, WallComponent& wall) {
  // Keeps the effects from being created again on each of the steps that the fallen wall still
  // stays.
  wall.isDead = true;
  if (const Ptr<HudComponent> hud = entity.Get<HudComponent>()) hud->ban = true;
  entity.GetOrAdd<AutoDestoryComponent>()->keepTime = kFallenWallKeepTime;
  if (const Ptr<Render3DComponent> picture = entity.Get<Render3DComponent>()) picture->render = false;

  const Vec3 pos = entity.Get<TransformComponent>()->pos;
  GameEnetityFactory::CreatEffect(PrefabName::Base_MyEffect_Base_WallBoom, pos);
  GameEnetityFactory::CreatEffect(
      wall.breakBody.empty() ? PrefabName::Base_MyEffect_Base_WallBreakBody : wall.breakBody, pos);
}

void ShowWallHealth(EcsEntity& entity, WallComponent& wall, const UnitComponent& unit) {
  if (const Ptr<HudComponent> hud = entity.Get<HudComponent>()) {
    hud->nowHp = unit.hp;
    hud->maxHp = unit.maxHp;
  }
  const bool isBroken = unit.hp <= unit.maxHp / 2;
  // The sprite is touched only when the state changes. With 100 health at most, it breaks at 50
  // and is whole again if health rises above that.
  if (std::exchange(wall.isBreak, isBroken) == isBroken) return;
  if (const Ptr<WallRender> look = PictureBehaviour<WallRender>(&entity)) look->SetSprite(isBroken);
}

}  // namespace

void WallCtrlSystem::Init() { walls.Init<WallComponent>(world); }

void WallCtrlSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : walls.GetEntitys()) {
    const Ptr<UnitComponent> unit = entity->Get<UnitComponent>();
    if (!unit) continue;  // It has died as a unit, and stands as a ruin.
    WallComponent& wall = *entity->Get<WallComponent>();
    if (wall.calTime) CountTimeBelowHalf(wall);
    if (unit->isDead && !wall.isDead) Collapse(*entity, wall);
    ShowWallHealth(*entity, wall, *unit);
  }
}
