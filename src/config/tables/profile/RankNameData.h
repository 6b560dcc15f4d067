#pragma once

#include "config/tables/TableHandler.h"

/// A name for the generated rivals of the rankings.
struct RankNameData {
  std::string No;
  std::string Name;
  std::string CN;  ///< The name in Simplified Chinese.

  JSON_FIELDS(No, Name, CN)
};

class RankNameDataHandler : public TableHandler<RankNameData> {
 public:
  RankNameDataHandler() : TableHandler("RankNameData", &RankNameData::No) {}
  static RankNameDataHandler& Instance();
};
