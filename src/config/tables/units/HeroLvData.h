#pragma once

#include "config/tables/TableHandler.h"

/// A per-level list of coin or card costs, and the level at which heroes of a rarity start.
struct HeroLvData {
  std::string Requirement;  ///< A rarity and "_Coin", or "Card".
  int StartLv = 0;
  int Lv1 = 0, Lv2 = 0, Lv3 = 0, Lv4 = 0, Lv5 = 0, Lv6 = 0, Lv7 = 0, Lv8 = 0, Lv9 = 0, Lv10 = 0, Lv11 = 0, Lv12 = 0,
      Lv13 = 0, Lv14 = 0, Lv15 = 0, Lv16 = 0, Lv17 = 0, Lv18 = 0, Lv19 = 0, Lv20 = 0, Lv21 = 0, Lv22 = 0, Lv23 = 0,
      Lv24 = 0, Lv25 = 0;

  JSON_FIELDS(Requirement, StartLv, Lv1, Lv2, Lv3, Lv4, Lv5, Lv6, Lv7, Lv8, Lv9, Lv10, Lv11, Lv12, Lv13, Lv14, Lv15,
              Lv16, Lv17, Lv18, Lv19, Lv20, Lv21, Lv22, Lv23, Lv24, Lv25)
};

class HeroLvDataHandler : public TableHandler<HeroLvData> {
 public:
  HeroLvDataHandler() : TableHandler("HeroLvData", &HeroLvData::Requirement) {}
  static HeroLvDataHandler& Instance();

  /// Beyond the table these give a cost that nobody can pay.
  int GetNeedCoinCount(int level, int rare) const;
  int GetNeedCardCount(int level, int rare) const;
};
