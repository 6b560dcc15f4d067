/*
 * Builds the ordered list of a holiday's paid packs and works out how far along it the player may
 * see. The list comes from the shop table and the purchases from UserGiftBagData_Utility, so what
 * is visible is computed anew on each call. The functions that take a list expect the order of
 * GetOrderedHolidayPaidGiftBagList, because visibility ends at the first pack not yet bought. Two
 * records per event, the sold-out flag and the last pack bought, stand apart from this and are
 * only stored and cleared here.
 */
#include "playerdata/events/holiday/HolidayPacks.h"

#include "config/tables/shop/ShopData.h"
#include "engine/core/List.h"
#include "playerdata/events/holiday/HolidayKeys.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/save/KeyValues.h"

namespace UserTimeActivityData_Utility {
namespace {

std::string SoldOutKey(std::string_view type) {
  return "TimeActivitySurpassGiftBagSessionSoldOut_" + GetTimeActivtyTypeKey(type);
}
std::string LastBoughtKey(std::string_view type) {
  return "TimeActivitySurpassGiftBagLastBought_" + GetTimeActivtyTypeKey(type);
}

}  // namespace

std::vector<Ptr<const ShopData>> GetOrderedHolidayPaidGiftBagList(std::string_view activityType) {
  const std::string shopType = UserActivity_Utility::GetTimeActivityGiftPackShopType(activityType);
  if (shopType.empty()) return {};

  std::vector<Ptr<const ShopData>> packs;
  for (const std::string_view cycle : {"once", "daily", "unlimited"}) {
    Append(packs, ShopDataHandler::Instance().GetTypeShopDataList(shopType, -1, true, cycle));
  }
  // The views point into the rows' own ids, not into packs, so they hold while erase_if moves the
  // pointers.
  std::vector<std::string_view> kept;
  std::erase_if(packs, [&](Ptr<const ShopData> pack) {
    // A positive BuyLimit is required because a purchase is recognised by the remaining count
    // falling below it. An unpaid row is dropped before its id is noted, so a paid row with the
    // same id can still be kept.
    const bool isPaid = pack->Type == shopType && pack->BuyLimit > 0 && pack->Price > 0;
    return !isPaid || !AddUnique(kept, std::string_view(pack->ID));  // The first row of an id wins.
  });
  // Ids are unique by now, so they settle ties in price and Array and the order is always the
  // same.
  std::ranges::sort(packs, {}, [](Ptr<const ShopData> pack) { return std::tie(pack->Price, pack->Array, pack->ID); });
  return packs;
}

bool IsHolidayPaidGiftBagPurchasedOnce(Ptr<const ShopData> shopData) {
  // With a BuyLimit of 3, a remaining count of 2 means bought and 3 means not yet. A null pack
  // counts as not bought.
  return shopData && UserGiftBagData_Utility::GetRemainingPurchaseCount(shopData->ID) < shopData->BuyLimit;
}

int GetHolidayPaidGiftBagVisibleCount(const std::vector<Ptr<const ShopData>>& paidList) {
  const auto firstUnbought = std::ranges::find_if_not(paidList, IsHolidayPaidGiftBagPurchasedOnce);
  // The bought packs at the front plus the next one: with the first two of four bought, 3 show.
  // With all four bought the sum is 5, which the cap brings back to 4, and an empty list gives 0.
  return std::min<int>(firstUnbought - paidList.begin() + 1, Count(paidList));
}

bool HasPurchasableHolidayPaidGiftBag(std::string_view activityType) {
  std::vector<Ptr<const ShopData>> packs = GetOrderedHolidayPaidGiftBagList(activityType);
  // Only ever shortens the list, since the visible count is capped at its size.
  packs.resize(GetHolidayPaidGiftBagVisibleCount(packs));
  return std::ranges::any_of(
      packs, [](Ptr<const ShopData> pack) { return UserGiftBagData_Utility::GetRemainingPurchaseCount(pack->ID) > 0; });
}

bool GetTimeActivitySurpassGiftBagSessionSoldOut(std::string_view activityType) {
  return EventRecords::GetNumber(SoldOutKey(activityType)) > 0;
}
void SetTimeActivitySurpassGiftBagSessionSoldOut(std::string_view activityType, bool soldOut) {
  EventRecords::SetNumber(SoldOutKey(activityType), soldOut ? 1 : 0);
}
std::string GetTimeActivitySurpassGiftBagLastBought(std::string_view activityType) {
  return GetUserKVData(LastBoughtKey(activityType))->s;
}
void SetTimeActivitySurpassGiftBagLastBought(std::string_view activityType, std::string_view bagID) {
  SetUserKVData({.key = LastBoughtKey(activityType), .s = std::string(bagID)});
}

void ClearTimeActivitySurpassGiftBagSessionSoldOut(std::string_view activityType) {
  SetTimeActivitySurpassGiftBagSessionSoldOut(activityType, false);
  SetTimeActivitySurpassGiftBagLastBought(activityType, {});
}

}  // namespace UserTimeActivityData_Utility
