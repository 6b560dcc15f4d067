// The way of all damage: melee blows and skills are bullets too.
#pragma once

#include "ecs/core/EcsEntity.h"

/// The kinds of damage that the health bar shows in a colour of their own.
namespace BulletDmgNature {

inline constexpr char fire[] = "fire";
inline constexpr char poison[] = "poison";

}  // namespace BulletDmgNature

namespace BulletUtility {

/// Applies one hit of a bullet to a unit. False when the unit is gone, ignores bullets or is invincible; the creator
/// may be gone. `isPass` skips the victim's InjuryCalculationFront hooks, for a call from inside one of them.
bool HitTarget(int creator, int target, Ptr<EcsEntity> bullet, bool isPass);

}  // namespace BulletUtility
