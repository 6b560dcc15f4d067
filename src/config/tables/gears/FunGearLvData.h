#pragma once

#include "config/tables/TableHandler.h"

/// What it costs a function gear to leave a level.
struct FunGearLvData {
  std::string ID;  ///< "Level" and the level.
  int Level = 0;
  int NeedMaterial = 0;

  JSON_FIELDS(ID, Level, NeedMaterial)
};

class FunGearLvDataHandler : public TableHandler<FunGearLvData> {
 public:
  FunGearLvDataHandler() : TableHandler("FunGearLvData") {}
  static FunGearLvDataHandler& Instance();

  Ptr<const FunGearLvData> GetByLevel(int level) const { return GetNumbered("Level", level); }
  int GetGearMaxLevel() const { return Last()->Level; }
};
