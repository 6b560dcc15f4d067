// Books purchases of shop packs against their limits, whatever their kind, and resets the limits period by period.
// Paying and granting happen in the shop.
#pragma once

#include <cstdint>
#include <string_view>

#include "playerdata/offers/RefreshType.h"

namespace UserGiftBagData_Utility {

/// Books one completed purchase; false if the pack is unknown, locked or sold out. A time below 1 means now.
bool TryPurchaseGiftBag(std::string_view shopID, int64_t timeBuying = 0);
int GetPurchasedCount(std::string_view shopID);
/// The largest int for a pack without limit.
int GetRemainingPurchaseCount(std::string_view shopID);
/// Adds a purchase to the log.
void SetGiftBagData(std::string_view shopID, int64_t upTime);

RefreshType GetRefreshTypeByLimitCycle(std::string_view limitCycle);
/// Resets every counter of that period.
void RefreshPurchasableCountByRefreshType(RefreshType refreshType);
/// Resets the counters of each day, week and month that has begun since its last call. Runs at launch and when a day
/// turns while the game runs, so that neither waits for the other.
void RollOverPurchaseLimits();
/// Resets only the purchase log.
void RefreshTypeGiftBagData(RefreshType refreshType);

}  // namespace UserGiftBagData_Utility
