#pragma once

#include "config/tables/TableHandler.h"

/// What it costs a hero to leave a level.
struct HeroLvUpData {
  std::string ID;
  int Level = 0;
  int NeedCoin = 0, NeedMaterial = 0;  ///< For a base rarity outside 1 to 5.
  int BreakOutNeedCard = 0;
  /// By base rarity.
  int NeedCoin1 = 0, NeedCoin2 = 0, NeedCoin3 = 0, NeedCoin4 = 0, NeedCoin5 = 0;
  int NeedMaterial1 = 0, NeedMaterial2 = 0, NeedMaterial3 = 0, NeedMaterial4 = 0, NeedMaterial5 = 0;

  JSON_FIELDS(ID, Level, NeedCoin, NeedMaterial, BreakOutNeedCard, NeedCoin1, NeedCoin2, NeedCoin3, NeedCoin4,
              NeedCoin5, NeedMaterial1, NeedMaterial2, NeedMaterial3, NeedMaterial4, NeedMaterial5)
};

class HeroLvUpDataHandler : public TableHandler<HeroLvUpData> {
 public:
  HeroLvUpDataHandler() : TableHandler("HeroLvUpData") {}
  static HeroLvUpDataHandler& Instance();

  int GetMaxLevel() const { return RowCount(); }
  /// Beyond the table these give a cost that nobody can pay.
  int GetNeedCoinCount(int level, int rare) const;
  int GetNeedMaterialCount(int level, int rare) const;
  int GetNeedCardCount(int level) const;
};
