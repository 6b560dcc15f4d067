// One source of enemies in a wave: it fills up, and each time it is full queues a batch.
#pragma once

#include <string>

#include "engine/core/Json.h"

struct LevelEvoEnemyCreatorData {
  std::string enemyID;
  int level = 0;
  float speed = 0;     ///< Fill a second.
  float nowValue = 0;  ///< Full at 1.
  int creatTime = 0;   ///< Batches still to come.
  int oneTimeCreatCount = 0;
  float hpScale = 1;
  float atkScale = 1;
  float critScale = 1;  ///< Added to the enemy's critical chance.
  bool isBoss = false;
  bool isWall = false;
  int groupTrack = 0;  ///< In endless, lane 1 to 3 or -1 for a wall; 0 in the campaign.

  JSON_FIELDS(enemyID, level, speed, nowValue, creatTime, oneTimeCreatCount, hpScale, atkScale, critScale, isBoss,
              isWall, groupTrack)
};
