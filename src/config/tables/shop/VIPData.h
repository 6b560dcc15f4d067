#pragma once

#include "config/tables/TableHandler.h"

/// One of the two membership cards.
struct VIPData {
  std::string Type;              ///< "VIP" or "SVIP".
  std::string Charge_Condition;  ///< The spending that the card needs, as a number.
  std::string Perquisite2;       ///< "Store_" and the id of the store item that it grants daily.
  std::string Reward;            ///< The daily reward key.

  JSON_FIELDS(Type, Charge_Condition, Perquisite2, Reward)
};

class VIPDataHandler : public TableHandler<VIPData> {
 public:
  VIPDataHandler() : TableHandler("VIPData", &VIPData::Type) {}
  static VIPDataHandler& Instance();

  float GetVipNeedCharge() const;
  float GetSVipNeedCharge() const;
};
