#pragma once

#include "config/tables/TableHandler.h"

/// A gift code.
struct AwardCodeData {
  std::string Id;                   ///< The code as the player types it.
  std::vector<std::string> Reward;  ///< Reward keys.

  JSON_FIELDS(Id, Reward)
};

class AwardCodeDataHandler : public TableHandler<AwardCodeData> {
 public:
  AwardCodeDataHandler() : TableHandler("AwardCodeData", &AwardCodeData::Id) {}
  static AwardCodeDataHandler& Instance();
};
