#pragma once

#include "config/tables/TableHandler.h"

/// An avatar for the generated rivals of the rankings.
struct RankIconData {
  std::string No;
  std::string Icon;

  JSON_FIELDS(No, Icon)
};

class RankIconDataHandler : public TableHandler<RankIconData> {
 public:
  RankIconDataHandler() : TableHandler("RankIconData", &RankIconData::No) {}
  static RankIconDataHandler& Instance();
};
