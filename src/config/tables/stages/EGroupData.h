#pragma once

#include "config/tables/TableHandler.h"

/// A group of enemies for the spawner's plain mode.
struct EGroupData {
  std::string ID;
  std::vector<std::string> Enemys;  ///< In spawn order.
  float Min = 0, Max = 0;           ///< The range of the delay between two of them.

  JSON_FIELDS(ID, Enemys, Min, Max)
};

class EGroupDataHandler : public TableHandler<EGroupData> {
 public:
  EGroupDataHandler() : TableHandler("EGroupData") {}
  static EGroupDataHandler& Instance();
};
