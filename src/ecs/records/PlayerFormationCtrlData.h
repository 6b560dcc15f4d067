// A battle recorded round by round.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/records/BoardRecords.h"
#include "ecs/records/FormatioRoleData.h"
#include "ecs/records/FormationGridData.h"
#include "engine/core/Json.h"

struct PlayerOneRoundFormationCtrlData {
  std::vector<std::shared_ptr<FormationGridData>> gridList;
  std::vector<std::shared_ptr<FormatioRoleData>> roleList;

  JSON_FIELDS(gridList, roleList)
};

struct PlayerFormationCtrlData {
  std::string time;  ///< Its label, and the key under which it is stored.
  std::string uuid;
  std::string levelid;
  int level = 0;  ///< The sum of the heroes' levels.
  std::string playerId;
  std::string playerName;
  std::vector<std::shared_ptr<PlayerHerosData>> heroList;
  std::vector<PlayerOneRoundFormationCtrlData> roundList;

  JSON_FIELDS(time, uuid, levelid, level, playerId, playerName, heroList, roundList)
};

/// The keys of all stored recordings.
struct AiSaveList {
  std::vector<std::string> list;

  JSON_FIELDS(list)
};
