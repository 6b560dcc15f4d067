#pragma once

#include "config/tables/TableHandler.h"

/// A wave of the spawner's plain mode, which sends fixed groups.
struct LevelData {
  std::string ID;                  ///< The stage id and three characters.
  std::vector<std::string> Group;  ///< Rows of EGroupData.
  std::vector<float> Interval;     ///< The wait before each group.
  int EnemyLevel = 0;
  int Coin = 0, Exp = 0;  ///< Shared out among its enemies.

  JSON_FIELDS(ID, Group, Interval, EnemyLevel, Coin, Exp)
};

class LevelDataHandler : public TableHandler<LevelData> {
 public:
  LevelDataHandler() : TableHandler("LevelData") {}
  static LevelDataHandler& Instance();

  Rows GetLevelList(std::string_view levelid) const;
};
