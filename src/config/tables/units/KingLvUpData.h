#pragma once

#include "config/tables/TableHandler.h"

/// What it costs a king to leave a level.
struct KingLvUpData {
  std::string ID;
  int Level = 0;
  int NeedCoin = 0, NeedMaterial = 0, NeedFragment = 0;

  JSON_FIELDS(ID, Level, NeedCoin, NeedMaterial, NeedFragment)
};

class KingLvUpDataHandler : public TableHandler<KingLvUpData> {
 public:
  KingLvUpDataHandler() : TableHandler("KingLvUpData") {}
  static KingLvUpDataHandler& Instance();

  int GetMaxLevel() const { return RowCount(); }
  /// Beyond the table these give a cost that nobody can pay.
  int GetNeedCoinCount(int level) const;
  int GetNeedMaterialCount(int level) const;
  int GetNeedFragment(int level) const;
};
