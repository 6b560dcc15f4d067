// The stats and status of a hero, enemy, king, wall or machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct UnitComponent : ComponentOf<ComponentId::UnitComponent> {
  // Who it is.
  std::string heroId;
  int parent = -1;    ///< The board's entity; -1 for enemies.
  int roleuuid = -1;  ///< The piece that produced it.
  int level = 1;
  int star = 0;
  int normalSkinLevel = 1;
  int spSkinLevel = 1;  ///< The skin at star 4.
  bool isMelee = false;
  bool isKing = false;
  bool isObstacles = false;  ///< Charges stop at it.
  bool limitMap = true;

  // Classes and counters.
  std::string occupation;
  std::string restraint;         ///< The class it is strong against.
  std::string specialRestraint;  ///< A second tag, such as "CritImmune".
  float restraintDmgScale = 1;
  float maxBeRestraintDmgScale = -1;  ///< Caps the factor of those strong against it; -1 for no cap.

  // Base stats, and the entries from which `triggerCal` recomputes the current ones.
  float baseAtk = 1;
  float baseHp = 100;
  float baseCrit = 0;
  float baseCritDmg = 1;
  float baseSpeed = 1;
  float baseAtkSpeed = 1;
  float baseShotRange = 30;
  std::vector<std::string> entrys;
  std::vector<std::string> advRogue;
  std::vector<std::string> advRogueUnlock;  ///< Upgrades that use their advanced values.
  bool triggerCal = false;

  // Current stats.
  float hp = 100;
  float maxHp = 100;
  float shield = 0;     ///< Spent before `hp`.
  float dmgReduce = 0;  ///< The share taken off every hit.
  float atk = 10;
  float crit = 0;
  float critDmg = 1;
  float atkSpeed = 1;
  float shotRange = 30;
  float addAttkTargets = 0;
  float speed = 1;
  float speedScale = 1;

  // The king's skill.
  float skillBaseCd = 3;
  float skillCd = 0;
  float skillMaxCd = 0;
  float skillAtkScale = 0;
  float skillUseTime = 0;

  // What it is doing.
  Vec3 dir{};        ///< Where it walks: unit length or zero.
  Vec3 rotateDir{};  ///< Where it looks.
  bool isMoving = false;
  bool isActing = false;
  bool isSkilling = false;
  bool isTransfer = false;
  bool isTransferTarget = false;
  bool isDead = false;
  bool isWillDead = false;  ///< Killed, but kept standing by a last stand.

  // Effects raise and lower these in pairs, so that they nest.
  int invincible = 0;
  int ghost = 0;  ///< Cannot be targeted.
  int ignoreBullet = 0;
  int noEffectByBuff = 0;
  int banAction = 0;
  int banDirCtrl = 0;

  bool IsInvincible() const { return invincible > 0; }
  bool IsGhost() const { return ghost > 0; }
  bool IsIgnoreBullet() const { return ignoreBullet > 0; }
  bool IsNoEffectByBuff() const { return noEffectByBuff > 0; }
  bool IsBanAction() const { return banAction > 0; }
  bool IsBanDirCtrl() const { return banDirCtrl > 0; }
  bool IsObstacles() const { return isObstacles; }
  float GetSpeed() const { return speed * speedScale; }

  bool IsAdvGogueAdd(std::string_view rogueID) const;
  /// The damage of a king's skill; `baseSkillScale` is in percent of the attack.
  float GetKingSkillAtk(float baseSkillScale, float exSkillAtkScale) const {
    return atk * baseSkillScale * 0.01f * (1 + skillAtkScale + exSkillAtkScale);
  }

  JSON_FIELDS(heroId, parent, roleuuid, level, star, normalSkinLevel, spSkinLevel, isMelee, isKing, isObstacles,
              limitMap, occupation, restraint, specialRestraint, restraintDmgScale, maxBeRestraintDmgScale, baseAtk,
              baseHp, baseCrit, baseCritDmg, baseSpeed, baseAtkSpeed, baseShotRange, entrys, advRogue, advRogueUnlock,
              triggerCal, hp, maxHp, shield, dmgReduce, atk, crit, critDmg, atkSpeed, shotRange, addAttkTargets, speed,
              speedScale, skillBaseCd, skillCd, skillMaxCd, skillAtkScale, skillUseTime, dir, rotateDir, isMoving,
              isActing, isSkilling, isTransfer, isTransferTarget, isDead, isWillDead, invincible, ghost, ignoreBullet,
              noEffectByBuff, banAction, banDirCtrl)
};
