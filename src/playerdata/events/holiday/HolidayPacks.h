// A holiday's paid packs, each of which appears once the one before it has been bought.
#pragma once

#include "playerdata/events/holiday/HolidayDraws.h"

struct ShopData;

namespace UserTimeActivityData_Utility {

/// The cheapest first.
std::vector<Ptr<const ShopData>> GetOrderedHolidayPaidGiftBagList(std::string_view activityType);
inline std::vector<Ptr<const ShopData>> GetOrderedHolidayPaidGiftBagListPublic(
    std::string_view activityType = GetDefaultTimeActivityType()) {
  return GetOrderedHolidayPaidGiftBagList(activityType);
}
bool IsHolidayPaidGiftBagPurchasedOnce(Ptr<const ShopData> shopData);
int GetHolidayPaidGiftBagVisibleCount(const std::vector<Ptr<const ShopData>>& paidList);
bool HasPurchasableHolidayPaidGiftBag(std::string_view activityType = GetDefaultTimeActivityType());

/// What the super gift pack screen remembers until the hub is opened again.
bool GetTimeActivitySurpassGiftBagSessionSoldOut(std::string_view activityType);
void SetTimeActivitySurpassGiftBagSessionSoldOut(std::string_view activityType, bool soldOut);
std::string GetTimeActivitySurpassGiftBagLastBought(std::string_view activityType);
void SetTimeActivitySurpassGiftBagLastBought(std::string_view activityType, std::string_view bagID);
/// Forgets both.
void ClearTimeActivitySurpassGiftBagSessionSoldOut(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
