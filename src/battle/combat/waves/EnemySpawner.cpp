/*
 * Turns a creator of the wave into an entity on the field. SpawnEnemy picks a point, has the unit
 * made and multiplies its stats by the creator's and the level's scales. BuildWall and ClearWall
 * switch the level between the open and the walled field, and the `haveWall` that they set decides
 * where later enemies appear. The top of the field is shared through PhyUtility, so it has to
 * change together with that flag.
 */
#include "battle/combat/waves/EnemySpawner.h"

#include "battle/combat/physics/PhyUtility.h"
#include "ecs/components/EnemyDropComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/game/GameCore.h"
#include "ecs/progress/InGameTaskStatisUtility.h"
#include "engine/core/List.h"
#include "engine/input/Screen.h"

namespace {

using EnemySpawner::kLaneCount;

/// The far end of the field.
struct EnemySide {
  // The two tops are the field's length without and with a wall; the wall stands at `wallZ`, and
  // enemies step out at `doorZ`, a little in front of it.
  float openTop;
  float walledTop;
  float wallZ;
  float doorZ;
  float doorSpacing;
};
constexpr EnemySide kCampaignSide{PhyUtility::kUsualMapTop, 17.5f, 19.12f, 17.6f, 5.25f};
constexpr EnemySide kEndlessSide{35, 21.6f, 23.4f, 21.4f, 7.8f};
constexpr float kSpawnHalfWidth = 9;

const EnemySide& SideOf(const LevelComponent& level) { return level.isInft ? kEndlessSide : kCampaignSide; }

/// Within one unit of the middle of door 0, 1 or 2.
Vec3 PointAtDoor(const EnemySide& side, int door) {
  // In the campaign door 0 has its middle at -5.25, so x falls between -6.25 and -4.25.
  return {static_cast<float>(door - 1) * side.doorSpacing - 1 + 2 * GameCore::Random(), 0, side.doorZ};
}

Vec3 DrawSpawnPoint(LevelComponent& level, int lane) {
  const float x = GameCore::Random(-kSpawnHalfWidth, kSpawnHalfWidth);  // Drawn even where a door decides.
  if (level.isInft) {
    // Lanes count from 1 and doors from 0; a lane outside 1 to 3 is moved to the nearest door.
    const int door = Clamp(lane - 1, 0, kLaneCount - 1);
    ++level.wayInftDoorEmenys.at(door);
    Vec3 point = PointAtDoor(kEndlessSide, door);
    // Without a wall the enemy still keeps to its lane's x, and only the depth changes.
    if (!level.haveWall) point.z = PhyUtility::kUsualMapTop;
    return point;
  }
  if (!level.haveWall) return {x, 0, PhyUtility::mapSizeYTop};
  // The campaign ignores the lane and picks any of the three doors.
  return PointAtDoor(kCampaignSide, std::min(FloorToInt(GameCore::Random() * kLaneCount), kLaneCount - 1));
}

UnitOrder OrderFor(const LevelEvoEnemyCreatorData& creator, Vec3 pos) {
  UnitOrder order;
  order.id = creator.enemyID;
  order.team = TeamComponent::kEnemy;
  order.pos = pos;
  order.level = creator.level;
  return order;
}

// Writes the base values too, so that they agree with the current ones. It starts from those base
// values, so it must run once per unit: base attack 10 with scales 1.5 and 2 becomes 30, and a
// second call would make it 90. Crit is added, not multiplied.
void Strengthen(UnitComponent& unit, const LevelComponent& level, const LevelEvoEnemyCreatorData& creator) {
  unit.atk = unit.baseAtk = creator.atkScale * (level.totalAtkScale * unit.baseAtk);
  unit.hp = unit.maxHp = unit.baseHp = creator.hpScale * (level.totalHpScale * unit.baseHp);
  unit.crit = unit.baseCrit = creator.critScale + unit.baseCrit;
}

/// A screen taller than 16:9 shows more behind the wall, and the bar moves up into it.
void LiftBarOnTallScreens(HudComponent& hud) {
  const float extraHeight = Screen::Size().y / Screen::Size().x - 1.777f;
  // A height-to-width ratio of 2.222 is 0.445 over, which lifts the bar by about 0.75.
  if (extraHeight > 0) hud.offset.z += extraHeight * 1.68f;
}

}  // namespace

namespace EnemySpawner {

void SpawnEnemy(LevelComponent& level, const LevelEvoEnemyCreatorData& creator) {
  const Vec3 pos = DrawSpawnPoint(level, creator.groupTrack);
  if (!level.isInft) InGameTaskStatisUtility::AddTaskTypeValueBySp(creator.enemyID, InGameTaskStatisType::Meet, 1);
  const Ptr<EcsEntity> enemy = GameEnetityFactory::CreatHero(OrderFor(creator, pos));
  if (!enemy) return;
  ++level.count;
  AddUnique(level.hasCreatedEnemyID, creator.enemyID);

  UnitComponent& unit = *enemy->Get<UnitComponent>();
  Strengthen(unit, level, creator);
  // The level's attack scales include what a running fury has added, so late arrivals get their
  // share here and not from FuryMapEnemy.
  unit.atkSpeed = unit.baseAtkSpeed = level.totalAtkSpeedScale * unit.baseAtkSpeed;
  // Faces down the field, towards lower z.
  unit.rotateDir = {0, unit.rotateDir.y, -1};
  enemy->Get<HudComponent>()->showRare = false;
  if (level.isInft) enemy->Get<TeamComponent>()->group = enemy->Get<FRigidComponent>()->useTrack = creator.groupTrack;
  enemy->GetOrAdd<EnemyDropComponent>();
  // FurySystem shows the effect only on enemies present when the fury begins.
  if (level.isFury) GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyEffect_Buff_Fury_FuryEffect, enemy, true);
}

void BuildWall(LevelComponent& level, LevelEvoEnemyCreatorData& creator) {
  const Ptr<EcsEntity> wall = GameEnetityFactory::CreatWall(OrderFor(creator, {0, 0, SideOf(level).wallZ}));
  // If no wall was made, the field keeps its length and enemies go on arriving as before.
  if (!wall) return;
  Strengthen(*wall->Get<UnitComponent>(), level, creator);
  PhyUtility::mapSizeYTop = SideOf(level).walledTop;
  creator.isWall = true;
  level.haveWall = true;
  level.wallID = wall->id;
  if (!level.isInft) return;

  wall->Get<TeamComponent>()->group = -1;
  LiftBarOnTallScreens(*wall->Get<HudComponent>());
  if (const auto hud = GameCore::World()->GetSingleCompoent<MainInGameUIComponent>()) hud->triggerFreshWave = true;
}

void ClearWall(LevelComponent& level) {
  // Not by `wallID`: in a resumed battle that is an id of the earlier run.
  for (const Ptr<EcsEntity> wall : GameCore::World()->GetEntitys<WallComponent, TeamComponent, UnitComponent>()) {
    // A wall that is already dead is left to its own fall.
    if (wall->Get<TeamComponent>()->teamId == TeamComponent::kEnemy && !wall->Get<UnitComponent>()->isDead)
      wall->Destory();
  }
  PhyUtility::mapSizeYTop = SideOf(level).openTop;
  level.haveWall = false;
  level.wallID = -1;
}

}  // namespace EnemySpawner
