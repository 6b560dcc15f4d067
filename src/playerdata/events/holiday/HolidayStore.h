// What the player has bought in each holiday's store.
#pragma once

#include <string_view>

#include "playerdata/offers/RefreshType.h"

namespace UserTimeActivityData_Utility {

/// Counts a completed purchase.
void PurchaseActivityStore(std::string_view activityType, std::string_view shopID, int purchaseCount);
int GetActivityStorePurchaseCount(std::string_view activityType, std::string_view shopID);
/// Whether the item is below its limit; the price is not looked at.
bool CanPurchaseActivityStore(std::string_view activityType, std::string_view shopID);
void RefreshActivityStoreDataByRefreshType(RefreshType refreshType);
void ClearAllActivityStoreData(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
