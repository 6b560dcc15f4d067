#pragma once

#include "config/tables/TableHandler.h"

/// Settings of one distribution platform. None has any yet.
struct PlatformSettingData {
  std::string ID;

  JSON_FIELDS(ID)
};

class PlatformSettingDataHandler : public TableHandler<PlatformSettingData> {
 public:
  PlatformSettingDataHandler() : TableHandler("PlatformSettingData") {}
  static PlatformSettingDataHandler& Instance();

  int GetBannerType(std::string_view /*uiName*/) const { return 0; }
};
