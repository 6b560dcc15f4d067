#pragma once

#include "config/tables/TableHandler.h"

/// A wall level: its hit points and what it costs to leave.
struct CastleHpLvData {
  std::string ID;  ///< "Level" and the level.
  int Level = 0;
  int HP = 0;
  int BreakOutNeedCard = 0;
  int Power = 0;  ///< Its combat value.

  JSON_FIELDS(ID, Level, HP, BreakOutNeedCard, Power)
};

class CastleHpLvDataHandler : public TableHandler<CastleHpLvData> {
 public:
  CastleHpLvDataHandler() : TableHandler("CastleHpLvData") {}
  static CastleHpLvDataHandler& Instance();

  Ptr<const CastleHpLvData> GetByLevel(int level) const { return GetNumbered("Level", level); }
};
