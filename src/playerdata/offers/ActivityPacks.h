// Purchases of packs sold inside events, counted per event. A purchase time below 1 means now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/offers/RefreshType.h"

struct ShopData;

namespace UserGiftBagData_Utility {

inline constexpr std::string_view ExplorationGiftShopType = "ExplorationGift";
inline constexpr std::string_view CycleActivityShopGiftTypes[] = {ExplorationGiftShopType};

bool IsHolidayGiftType(std::string_view shopType);
bool IsCycleActivityShopGiftType(std::string_view shopType);

/// `activityType` is a holiday shop type, a holiday event type or "LimitTimeGiftPack".
void AddOrUpdateActivityGift(std::string_view activityType, std::string_view shopID, int64_t purchaseTime);
int GetActivityGiftPurchaseCount(std::string_view activityType, std::string_view shopID);
int64_t GetActivityGiftLastPurchaseTime(std::string_view activityType, std::string_view shopID);
/// Books a holiday pack under its shop type, under its event, and in the purchase log.
void AddOrUpdateTimeActivityGift(std::string_view timeActivityType, std::string_view shopID, int64_t purchaseTime);
int GetTimeActivityGiftPurchaseCount(std::string_view timeActivityType, std::string_view shopID);
/// Forgets the purchases of a holiday event and of all its shop types.
void ClearActivityGiftPurchases(std::string_view activityType);
void RefreshActivityGiftsByRefreshType(RefreshType refreshType);

/// A shop type like "Holiday2GiftPack_3": one pack of a series that is sold in order.
struct HolidaySequentialType {
  std::string baseType;
  int sequence = 0;
};

std::optional<HolidaySequentialType> TryParseHolidaySequentialType(std::string_view shopType);
/// The rows of a series in the order of sale.
std::vector<Ptr<const ShopData>> GetHolidaySequentialGiftPackListByShopType(std::string_view baseShopType);
bool IsHolidaySequentialGiftPackUnlocked(std::string_view shopID);

/// The same books for the shops of cycle events.
void AddOrUpdateCycleActivityShopGift(std::string_view shopType, std::string_view shopID, int64_t purchaseTime);
int GetCycleActivityShopGiftPurchaseCount(std::string_view shopType, std::string_view shopID);
int64_t GetCycleActivityShopGiftLastPurchaseTime(std::string_view shopType, std::string_view shopID);
void ClearCycleActivityShopGiftPurchases(std::string_view shopType);
void RefreshCycleActivityShopGiftsByRefreshType(RefreshType refreshType);

}  // namespace UserGiftBagData_Utility
