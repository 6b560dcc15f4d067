#pragma once

#include "config/tables/TableHandler.h"

/// A wave. A stage's waves run in table order.
struct LevelEvoData {
  std::string ID;             ///< The stage id and three characters.
  std::vector<int> AdChance;  ///< Weights of the offer after it: normal, video refresh, video refresh with a special.
  float StartAdChance = 0;    ///< Base chance, in per cent, that the offer begins with a special.
  std::vector<std::string> Group;          ///< Its spawners, each as enemy_count.
  float CreatSpeedScale = 0;               ///< Factor on the spawners' speed.
  int CreatTimes = 0, BossCreatTimes = 0;  ///< How often a spawner spawns.
  int IsBossWave = 0;
  int EnemyLevel = 0;
  float HpScale = 0, AtkScale = 0;
  float CritScale = 0;  ///< Added to the enemies' critical chance.
  int Coin = 0, Exp = 0;

  JSON_FIELDS(ID, AdChance, StartAdChance, Group, CreatSpeedScale, CreatTimes, BossCreatTimes, IsBossWave, EnemyLevel,
              HpScale, AtkScale, CritScale, Coin, Exp)
};

class LevelEvoDataHandler : public TableHandler<LevelEvoData> {
 public:
  LevelEvoDataHandler() : TableHandler("LevelEvoData") {}
  static LevelEvoDataHandler& Instance();

  Rows GetLevelList(std::string_view levelid) const;
};
