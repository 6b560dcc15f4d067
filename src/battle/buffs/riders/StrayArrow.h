// The archer's extra arrow, which goes to any enemy in range.
#pragma once

#include "battle/buffs/Shooting.h"
#include "engine/core/Random.h"

namespace StrayArrow {

/// Null when there is none.
inline Ptr<EcsEntity> PickEnemy(Ptr<EcsEntity> owner, float range) {
  const UnitList enemies = Shooting::EnemiesWithin(owner, range);
  return enemies.empty() ? nullptr : Random::Pick(enemies);
}

inline void Fire(BuffBase& firingBuff, Ptr<EcsEntity> owner, int enemyId, float dmg, Vec3 from) {
  const Ptr<EcsEntity> arrow = firingBuff.CreatBullet(PrefabName::Base_MyUnits_10003_Hero3Bullet2, owner, dmg, from);
  if (!arrow) return;
  if (Shooting::HasFourStars(owner))
    arrow->Get<BulletComponent>()->hitUnitEffect = PrefabName::Base_MyUnits_10003_ExpoHitEffect;
  Shooting::SendTo(arrow, enemyId);
  Shooting::ReplayAttack(owner);
}

}  // namespace StrayArrow
