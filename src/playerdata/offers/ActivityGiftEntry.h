// The purchases of one pack or store item within one event.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "playerdata/offers/RefreshType.h"

struct ActivityGiftEntry {
  std::string activityType;
  std::string shopID;
  RefreshType refreshType = RefreshType::none;
  int64_t lastPurchaseTime = 0;
  int purchaseCount = 0;

  JSON_FIELDS(activityType, shopID, refreshType, lastPurchaseTime, purchaseCount)
};
