// The player's board, and all that a battle keeps about the player's side. One per battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "ecs/records/BoardRecords.h"
#include "ecs/records/FormatioRoleData.h"
#include "ecs/records/FormationGridData.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct FormationComponent : ComponentOf<ComponentId::FormationComponent> {
  // Brought into the battle.
  std::vector<std::shared_ptr<PlayerHerosData>> heroList;
  std::vector<std::shared_ptr<PlayerHerosData>> exHeroList;  ///< Heroes from outside the collection.
  std::vector<std::shared_ptr<PlayerFunGearData>> funGearList;
  std::vector<std::string> helpHeroList;  ///< The heroes that the king supports.
  KingMainSkill kingSkill;
  int64_t inGameTime = 0;  ///< System time at the start.
  int hp = 500;            ///< The wall's health at the start.
  bool isLocal = false;

  // Cells and pieces.
  std::vector<std::shared_ptr<FormationGridData>> gridList;
  std::vector<std::shared_ptr<FormatioRoleData>> roleList;
  std::vector<std::shared_ptr<FormatioRoleData>> exAddRoleList;      ///< Extra pieces beside the board.
  std::vector<std::shared_ptr<FormationGridData>> newAddSpTileList;  ///< Upgraded since the last wave.
  int roleuuid = 0;                                                  ///< The next piece's uuid.
  float Impetus = 1;                                                 ///< Factor on the power source's speed.

  // Layout and phase.
  Vec3 pos{};
  int dir = 1;
  float zOffset = 0;
  bool isReady = false;
  bool isEditorMode = true;       ///< Between waves.
  bool isEditorMoreGear = false;  ///< Six offers in place of three.
  bool banCreate = false;         ///< Producers make no units.
  bool banShowInfo = false;
  int flashTargetGrid = -1;

  // Requests, cleared by the system that serves them.
  bool triggerGearCal = true;
  bool triggerFreshGearCal = true;
  bool triggerPowerGearScale = false;
  bool triggerKingAddBuffAni = false;
  bool triggerFreshKingBuffList = false;

  // Manpower.
  int baseManpower = 2;
  int addManpower = 0;  ///< From gears.
  int maxManpower = 2;
  int manpower = 0;    ///< In use.
  int unManpower = 0;  ///< Units waiting for some.
  int maxUnManpower = 2;

  // Coins and experience.
  int coin = 22;
  int combieAddCoin = 0;  ///< Earned by each merge.
  int buyHeroCount = 0;
  int exp = 0;
  int oldExp = 0;
  int level = 0;

  // Re-rolls and repairs.
  int reRollNeedCoin = 5;
  int reRollNeedAddCoin = 0;
  int reRollNeedNoAdCoupon = 1;
  int reRollNeedNoAdCouponAdd = 1;
  int reRollRefrestTime = 0;  ///< Video re-rolls used.
  int reRollRefrestMaxTime = 1;
  int reRoll6NeedGem = 0;
  int predictAdto6GearGem = 0;
  bool videoFresh = false;        ///< The video refresh is on offer in this phase.
  bool gemFresh = false;          ///< It costs gems in place of a video.
  bool flashCreatSpItem = false;  ///< It also brings the special item.
  bool startCreatSpItem = false;  ///< The phase opens with the special item.
  int repairWallTime = 0;         ///< Repairs left.
  int repairWallMaxTime = 0;

  // Upgrades.
  std::vector<std::shared_ptr<RogueChooseData>> hasChooseList;
  std::vector<std::string> entryList;         ///< Stat entries for all the player's units.
  std::vector<std::string> advManpowerHero;   ///< Heroes that need no manpower.
  std::vector<std::string> advGearSpeedHero;  ///< Heroes whose gears turn faster.
  std::vector<std::string> advRogue;
  std::vector<std::string> advRogueHero;
  std::vector<std::string> advRogueType;  ///< An upgrade id, "_" and its kind.

  // The castle's entities.
  std::vector<Vec3> doorPos;
  std::vector<int> doorsID;
  int KingPrefabId = -1;
  int WallID = -1;
  int trackWallID = -1;
  int fenceID = -1;

  // Only carried along in snapshots.
  std::vector<int> newAddRoleList;
  bool ShowNewGirdAni = true;
  int showGridTime = 0;
  int nowRound = 0;
  float luck = 0;

  /// Whether a gear may produce this hero now, given the units that already wait for manpower.
  bool ProduceHero(std::string_view nowCreatHero) const;
  /// The kind in the first entry of `advRogueType` that contains this id; 0 without one.
  int GetAdvBuffType(std::string_view rogueId) const;
  /// Takes over a snapshot's board, sharing its records. The ids of this run's entities stay as they are.
  void CopyFrom(Ptr<const FormationComponent> other);

  JSON_FIELDS(heroList, exHeroList, funGearList, helpHeroList, kingSkill, inGameTime, hp, isLocal, gridList, roleList,
              exAddRoleList, newAddSpTileList, roleuuid, Impetus, pos, dir, zOffset, isReady, isEditorMode,
              isEditorMoreGear, banCreate, banShowInfo, flashTargetGrid, triggerGearCal, triggerFreshGearCal,
              triggerPowerGearScale, triggerKingAddBuffAni, triggerFreshKingBuffList, baseManpower, addManpower,
              maxManpower, manpower, unManpower, maxUnManpower, coin, combieAddCoin, buyHeroCount, exp, oldExp, level,
              reRollNeedCoin, reRollNeedAddCoin, reRollNeedNoAdCoupon, reRollNeedNoAdCouponAdd, reRollRefrestTime,
              reRollRefrestMaxTime, reRoll6NeedGem, predictAdto6GearGem, videoFresh, gemFresh, flashCreatSpItem,
              startCreatSpItem, repairWallTime, repairWallMaxTime, hasChooseList, entryList, advManpowerHero,
              advGearSpeedHero, advRogue, advRogueHero, advRogueType, doorPos, doorsID, KingPrefabId, WallID,
              trackWallID, fenceID, newAddRoleList, ShowNewGirdAni, showGridTime, nowRound, luck)
};
