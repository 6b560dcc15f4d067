#pragma once

#include "config/tables/TableHandler.h"

/// A king rarity: its level cap and the cost of rising from it.
struct KingRareData {
  std::string ID;  ///< "Rare1" to "Rare5".
  int LevelMax = 0;
  /// By base rarity.
  int NeedCard2 = 0, NeedCard3 = 0, NeedCard4 = 0, NeedCard5 = 0;
  int Needfragment2 = 0, Needfragment3 = 0, Needfragment4 = 0, Needfragment5 = 0;

  JSON_FIELDS(ID, LevelMax, NeedCard2, NeedCard3, NeedCard4, NeedCard5, Needfragment2, Needfragment3, Needfragment4,
              Needfragment5)
};

class KingRareDataHandler : public TableHandler<KingRareData> {
 public:
  KingRareDataHandler() : TableHandler("KingRareData") {}
  static KingRareDataHandler& Instance();

  Ptr<const KingRareData> GetRareDataByRare(int rare, bool showLog = true) const;
  /// The highest level at that rarity. Past the table, the highest of all, which a king there cannot leave.
  int LevelCap(int rare) const;
  /// `star` is the king's present rarity, `rare` its base rarity.
  int NeedCard(int star, int rare) const;
  int NeedKingFragment(int star, int rare) const;
  int MaxRare() const { return 5; }
};
