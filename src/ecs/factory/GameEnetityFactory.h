// Builds the standard entities of a battle. Where a row or a template is missing, a builder warns and gives null or -1.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"

class BuffBase;
struct BuffParams;
struct RogueData;

/// What a unit is built from: CreatHero({.id = "10001", .team = 1, .pos = door, .level = 3}).
struct UnitOrder {
  std::string id;  ///< Its row in the hero table.
  int team = 0;
  Vec3 pos{};
  int level = 1;
  int star = 1;         ///< Ignored for a king, whose star is one below his rarity.
  int rare = -1;        ///< Heroes and kings; for a hero, -1 is the rarity that the player owns.
  bool addbuff = true;  ///< Gives it its row's skills, and a hero its upgrades.
  int parentid = -1;    ///< The board's entity.

  // Heroes only.
  bool addManpowerCom = false;
  std::vector<std::string> addRogueBuff;
  std::vector<std::string> advRogueUnlock;  ///< Those upgrades that use their advanced values.
};

namespace GameEnetityFactory {

Ptr<EcsEntity> CreatLevel(std::string_view id, int degree, bool isInft);

/// A hero, an enemy or a boss.
Ptr<EcsEntity> CreatHero(const UnitOrder& order);
Ptr<EcsEntity> CreatWall(const UnitOrder& order);
Ptr<EcsEntity> CreatKing(const UnitOrder& order);
Ptr<EcsEntity> CreatMachine(const UnitOrder& order);
Ptr<EcsEntity> CreatGate(std::string_view prefab, Vec3 pos, int groupInd, Vec3 displayerPos);
/// The parameters that an upgrade gives its buff, plain or advanced.
BuffParams UpgradeParams(const RogueData& row, bool advanced);

Ptr<EcsEntity> CreatBullet(std::string_view id, int creatorID, int team, float dmg, Vec3 pos);
/// Makes a bullet home on an entity. An archer's flies in an arc.
void AddBulletMoveToTarget(Ptr<EcsEntity> bullet, int target, bool rotate, float delayDealTime = 0);
/// Gives a bullet the on-hit buffs of a buff string (see BuffString.h), and returns their records.
std::vector<std::shared_ptr<BuffBase>> AddBulletHitAddBuff(Ptr<EcsEntity> bullet, std::string_view buffinfo);

// Effects are known by their entity id.
int CreatEffect(std::string_view prefab, Vec3 pos);
int CreatFollowEffect(std::string_view prefab, Ptr<EcsEntity> target, bool followScale = false);
void SetEffectScale(int id, Vec3 scale);

}  // namespace GameEnetityFactory
