#pragma once

#include "config/tables/TableHandler.h"

/// An avatar or an avatar frame.
struct HeadData {
  std::string ID;
  std::string Type;  ///< "Head" or "HeadFrame".
  std::string Icon;

  JSON_FIELDS(ID, Type, Icon)
};

class HeadDataHandler : public TableHandler<HeadData> {
 public:
  HeadDataHandler() : TableHandler("HeadData") {}
  static HeadDataHandler& Instance();

  Rows GetDatasByType(std::string_view type) const { return WhereEqual(&HeadData::Type, type); }
};
