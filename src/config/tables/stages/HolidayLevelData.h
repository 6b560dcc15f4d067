#pragma once

#include "config/tables/TableHandler.h"

/// A row of a holiday's duel: a wave if it has an EnemyLevel, else a hero if it has an HpScale, else a level-up.
struct HolidayLevelData {
  std::string ID;                  ///< A wave: the five-digit level id and more. A hero: its id. A level-up: the level.
  std::vector<std::string> Group;  ///< The duel takes the enemy of the first entry.
  int IsBossWave = 0;
  int EnemyLevel = 0;
  float HpScale = 0, AtkScale = 0;
  std::vector<std::string> WaveAward;  ///< Reward keys.
  int Energy = 0, Exp = 0;
  std::vector<std::string> PassReward;  ///< Reward keys for passing the level.
  std::string SceneRes;
  int NeedExp = 0;  ///< What a level-up costs.

  JSON_FIELDS(ID, Group, IsBossWave, EnemyLevel, HpScale, AtkScale, WaveAward, Energy, Exp, PassReward, SceneRes,
              NeedExp)
};

using Holiday2LevelData = HolidayLevelData;

/// The duel table of either holiday.
class DuelTable : public TableHandler<HolidayLevelData> {
 public:
  explicit DuelTable(const char* name) : TableHandler(name, &HolidayLevelData::ID, Keys::kShared) {}

  Rows heroDatas() const;
  Rows waveDatas() const;
  Rows levelUpDatas() const;

  Ptr<const HolidayLevelData> GetHero(std::string_view id) const;
  Rows GetWaveDatas(int levelid) const;
  /// All the experience that it takes to reach that level.
  int LevelNeedExp(int level) const;
  int ExpToLv(int exp) const;
};

class HolidayLevelDataHandler : public DuelTable {
 public:
  HolidayLevelDataHandler() : DuelTable("HolidayLevelData") {}
  static HolidayLevelDataHandler& Instance();
};

class Holiday2LevelDataHandler : public DuelTable {
 public:
  Holiday2LevelDataHandler() : DuelTable("Holiday2LevelData") {}
  static Holiday2LevelDataHandler& Instance();
};
