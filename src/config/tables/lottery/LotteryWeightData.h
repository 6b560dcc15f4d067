#pragma once

#include "config/tables/TableHandler.h"

/// One step of the hero draw's weights: the holdings, by rarity, at which it applies.
struct LotteryWeightData {
  std::string BonusID;  ///< Contains the id of the pool.
  int RareN1 = 0, RareN2 = 0, RareN3 = 0, RareN4 = 0, RareN5 = 0;

  JSON_FIELDS(BonusID, RareN1, RareN2, RareN3, RareN4, RareN5)
};

class LotteryWeightDataHandler : public TableHandler<LotteryWeightData> {
 public:
  LotteryWeightDataHandler() : TableHandler("LotteryWeightData", &LotteryWeightData::BonusID) {}
  static LotteryWeightDataHandler& Instance();

  /// The rows whose BonusID contains `id`.
  Rows GetLotteryWeightDatasById(std::string_view id) const { return WhereKeyHas(id); }
};
