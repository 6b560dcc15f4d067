#pragma once

#include "config/tables/TableHandler.h"

/// A hero rarity: its level cap, its stat factors and the cost of rising from it.
struct RareData {
  std::string ID;  ///< "Rare1" to "Rare5".
  int LevelMax = 0;
  int NeedCoin = 0, NeedCard = 0;  ///< For a base rarity outside 1 to 5.
  /// By base rarity.
  int NeedCoin1 = 0, NeedCoin2 = 0, NeedCoin3 = 0, NeedCoin4 = 0, NeedCoin5 = 0;
  int NeedCard1 = 0, NeedCard2 = 0, NeedCard3 = 0, NeedCard4 = 0, NeedCard5 = 0;
  float AtkRareAdd = 0, HpRareAdd = 0;  ///< Factors on attack and hit points.

  JSON_FIELDS(ID, LevelMax, NeedCoin, NeedCard, NeedCoin1, NeedCoin2, NeedCoin3, NeedCoin4, NeedCoin5, NeedCard1,
              NeedCard2, NeedCard3, NeedCard4, NeedCard5, AtkRareAdd, HpRareAdd)
};

class RareDataHandler : public TableHandler<RareData> {
 public:
  RareDataHandler() : TableHandler("RareData") {}
  static RareDataHandler& Instance();

  Ptr<const RareData> GetRareDataByRare(int rare, bool showLog = true) const;
  /// The highest level at that rarity. Past the table, the highest of all, which a hero there cannot leave.
  int LevelCap(int rare) const;
  /// The lowest rarity that allows that level.
  Ptr<const RareData> GetRareDataByLevel(int level) const;
  /// `star` is the hero's present rarity, `rare` its base rarity.
  int NeedCard(int star, int rare) const;
  int NeedCoin(int star, int rare) const;
};
