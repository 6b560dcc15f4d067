#pragma once

#include "config/tables/stages/LevelEvoData.h"

/// A wave that the endless mode can draw. Its ID is "1", three digits for its block of five waves, and anything.
struct EndlessLevelData : LevelEvoData {
  std::vector<std::string> TroopType;  ///< Doubles its weight when the player has chosen one of these.
  int Weight = 0;

  JSON_FIELDS(ID, AdChance, StartAdChance, Group, CreatSpeedScale, CreatTimes, BossCreatTimes, IsBossWave, EnemyLevel,
              HpScale, AtkScale, CritScale, Coin, Exp, TroopType, Weight)
};

class EndlessLevelDataHandler : public TableHandler<EndlessLevelData> {
 public:
  EndlessLevelDataHandler() : TableHandler("EndlessLevelData") {}
  static EndlessLevelDataHandler& Instance();

  /// Draws the row for a wave, counted from 1. Waves beyond the table draw from its last block.
  Ptr<const EndlessLevelData> GetWaveDatas(int wave, const std::vector<std::string>& doubWeighType) const;
  LevelEvoData ConvertForLevelEvoData(const EndlessLevelData& data) const { return data; }
};
