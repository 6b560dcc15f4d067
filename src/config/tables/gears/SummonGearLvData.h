#pragma once

#include "config/tables/TableHandler.h"

/// A level of a summon gear. The game ships no such table.
struct SummonGearLvData {
  std::string ID;
  int Level = 0, Summon = 0;

  JSON_FIELDS(ID, Level, Summon)
};

class SummonGearLvDataHandler : public TableHandler<SummonGearLvData> {
 public:
  SummonGearLvDataHandler() : TableHandler("SummonGearLvData") {}
};
