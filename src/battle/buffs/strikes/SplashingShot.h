// The base of buffs that make every normal hit explode.
#pragma once

#include "battle/buffs/SkillKit.h"
#include "ecs/components/WallComponent.h"

/// The explosion has scale f1, and deals f2 percent of the hit.
class SplashingShot : public BuffBase {
 protected:
  /// It is no normal bullet, so it sets off no further one.
  Ptr<EcsEntity> Burst(std::string_view prefab, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity> bullet) {
    const Vec3 point = victim->Has<WallComponent>() ? PosOf(bullet) : Shooting::BodyPoint(victim);
    const Ptr<EcsEntity> burst = CreatBullet(prefab, owner, ShotOf(bullet)->dmg * f2 * 0.01f, point, true);
    BulletComponent& shot = *ShotOf(burst);
    shot.ismelee = shot.isNoramlBullet = false;
    shot.onlyHitTargetID = -1;
    ResizeOf(burst, Vec3(f1));
    return burst;
  }

  /// The burst that spares the unit just hit. A fourth star has its own look.
  Ptr<EcsEntity> Explode(Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity> bullet,
                         std::string_view look = {}) {
    if (look.empty()) look = PrefabName::Base_MyUnits_10008_ExpoBullet;
    if (Shooting::HasFourStars(owner)) look = PrefabName::Base_MyUnits_10008_ExpoBullet2;
    const Ptr<EcsEntity> explosion = Burst(look, owner, victim, bullet);
    ShotOf(explosion)->hitList.push_back(victim->id);
    return explosion;
  }
};
