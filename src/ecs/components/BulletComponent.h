// A projectile. Every attack is one, melee blows included.
#pragma once

#include <string>
#include <vector>

#include "ecs/components/Trajectory.h"
#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct BulletComponent : ComponentOf<ComponentId::BulletComponent> {
  // Whose it is and what it deals.
  int team = 0;
  int group = 0;  ///< Its lane; see TeamComponent::GroupKnow.
  int creator = -1;
  bool isNoramlBullet = true;  ///< Clear on skill bullets, which set off no further bullets.
  bool ismelee = false;
  float dmg = 1;
  float crit = 0;
  float critDmgScale = 0;
  std::string restraint;  ///< The class it is strong against.
  float restraintDmgScale = 1;
  std::string dmgNature;  ///< "fire", "poison" or empty.

  // Flight.
  float keeptime = 0.5f;  ///< Seconds left; -1 until something ends it.
  float existTime = 0;
  float speed = 10;
  Vec3 dir{};
  Vec3 startpos{};
  int trajectoryType = Trajectory::kStraight;

  // Whom it may hit.
  float colliderKeepTime = -1;  ///< Seconds for which it can still hit; -1 for its whole life.
  int onlyHitTargetID = -1;     ///< -1 hits any unit (an area bullet); -2 is spent.
  bool onlyHitOnce = false;
  bool onlyHitTargetsOnce = false;  ///< Several units, but each once.
  std::vector<int> hitList;
  float resetCD = -1;  ///< Seconds after which the same units can be hit again; -1 never.
  float resetCDTime = 0;
  bool hitUnitDestory = true;

  // Templates of its effects; empty for none, or the common hit effect.
  std::string shootEffect;
  std::string hitUnitEffect;
  std::string destoryEffect;

  float t0 = 0;  ///< For buffs that mark their own bullets.

  JSON_FIELDS(team, group, creator, isNoramlBullet, ismelee, dmg, crit, critDmgScale, restraint, restraintDmgScale,
              dmgNature, keeptime, existTime, speed, dir, startpos, trajectoryType, colliderKeepTime, onlyHitTargetID,
              onlyHitOnce, onlyHitTargetsOnce, hitList, resetCD, resetCDTime, hitUnitDestory, shootEffect,
              hitUnitEffect, destoryEffect, t0)
};
