// The waves of a battle and how far they have got. One per battle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "ecs/records/LevelEvoEnemyCreatorData.h"
#include "engine/core/Json.h"

struct LevelEvoData;
struct UserItemData;

struct LevelComponent : ComponentOf<ComponentId::LevelComponent> {
  std::string nowLevelID;
  int levelDegree = 0;
  bool isInft = false;  ///< Endless.
  bool isFury = false;
  float totalAtkScale = 1;
  float totalHpScale = 1;
  float totalAtkSpeedScale = 1;

  // Progress.
  int nowWave = 0;
  int maxWave = 0;
  int nowStep = 0;  ///< 1 while a wave spawns.
  float time = 0;
  float nowWaveTime = 0;
  bool triggerLevel = false;  ///< Asks for the next wave.
  bool triggerStop = false;
  bool roundIsOver = false;  ///< The wave has spawned everything.
  bool isOver = false;       ///< No waves are left.

  // Spawning.
  std::vector<std::shared_ptr<LevelEvoData>> levelEvoDatas;  ///< Copies of the stage's rows; in endless, this wave's.
  std::vector<std::shared_ptr<LevelEvoEnemyCreatorData>> nowEnemyCreatDatas;
  std::vector<std::shared_ptr<LevelEvoEnemyCreatorData>> willCreatEnemys;  ///< The queue: one entry for each enemy.
  std::vector<std::shared_ptr<LevelEvoEnemyCreatorData>> gmAddEnemys;
  float willCreatEnemysCD = 0;
  float willCreatEnemysMaxCD = 1;
  int nowWaveMaxEnemys = 0;
  std::vector<int> wayInftDoorEmenys{0, 0, 0};  ///< Enemies in each lane.
  std::vector<std::string> hasCreatedEnemyID;
  std::vector<std::string> thisRoundEnemyIDs;
  bool haveWall = false;
  int wallID = -1;  ///< The wave's enemy wall.

  // The preview of the coming wave.
  bool showEmenyComingTip = false;
  int bossComingEffect = -1;
  std::vector<int> bossInftComingEffect;

  // Yield.
  int count = 0;  ///< Enemies spawned.
  int kill = 0;
  int addExp = 0;      ///< Not yet handed to the board.
  int canGetCoin = 0;  ///< Paid when the wave is won.
  std::vector<int> enemyCoins;
  std::vector<int> bossCoins;
  std::vector<int> enemyExps;
  std::vector<int> bossExps;
  std::vector<std::shared_ptr<UserItemData>> waveWinRw;  ///< Collected from won endless waves.

  // Only carried along in snapshots.
  int oldWave = -1;
  int groupEnemyIndex = 0;
  int nowGroupIndex = 0;
  bool isBossWave = false;
  int frenzyRate = 1;

  /// The row of the current wave; null when there is none.
  std::shared_ptr<LevelEvoData> nowWaveEvoData() const;
  /// Takes over a snapshot's waves, sharing its records. A campaign keeps the rows it has loaded itself.
  void CopyFrom(Ptr<const LevelComponent> other);

  JSON_FIELDS(nowLevelID, levelDegree, isInft, isFury, totalAtkScale, totalHpScale, totalAtkSpeedScale, nowWave,
              maxWave, nowStep, time, nowWaveTime, triggerLevel, triggerStop, roundIsOver, isOver, levelEvoDatas,
              nowEnemyCreatDatas, willCreatEnemys, gmAddEnemys, willCreatEnemysCD, willCreatEnemysMaxCD,
              nowWaveMaxEnemys, wayInftDoorEmenys, hasCreatedEnemyID, thisRoundEnemyIDs, haveWall, wallID,
              showEmenyComingTip, bossComingEffect, bossInftComingEffect, count, kill, addExp, canGetCoin, enemyCoins,
              bossCoins, enemyExps, bossExps, waveWinRw, oldWave, groupEnemyIndex, nowGroupIndex, isBossWave,
              frenzyRate)
};
