#pragma once

#include "config/tables/TableHandler.h"

/// A castle level: what it gives in battle and what it costs to leave.
struct CastleLvUpData {
  std::string ID;  ///< "Level" and the level.
  int Level = 0;
  int StarCoin = 0;    ///< Coins at the start of a battle.
  int Impetus = 0;     ///< Per cent added to the gears' impetus.
  int Population = 0;  ///< Manpower added to the stage's.
  int HpLevelMax = 0;  ///< The highest wall level that it allows.
  int BreakOutNeedCard = 0;
  int Power = 0;  ///< Its combat value.

  JSON_FIELDS(ID, Level, StarCoin, Impetus, Population, HpLevelMax, BreakOutNeedCard, Power)
};

class CastleLvUpDataHandler : public TableHandler<CastleLvUpData> {
 public:
  CastleLvUpDataHandler() : TableHandler("CastleLvUpData") {}
  static CastleLvUpDataHandler& Instance();

  Ptr<const CastleLvUpData> GetByLevel(int level) const { return GetNumbered("Level", level); }
  /// The highest level of the wall, not of the castle.
  int GetMaxLevel() const { return Last()->HpLevelMax; }
};
