// The packs of the cycle event "LimitTimeGiftPack": a series chosen by what the player spends, bought once each, in
// order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct ShopData;

namespace UserGiftBagData_Utility {

struct GiftBagHub;
struct LimitTimeGiftPackStateEntry;

inline constexpr std::string_view LimitTimeGiftPackActivityType = "LimitTimeGiftPack";
inline constexpr std::string_view LimitTimeGiftPackTypePrefix = "LimitTimeGiftPack";

/// From 1 to 99.
int GetLimitTimeGiftPackTier();
/// The series of the current tier, in the order of sale.
std::vector<Ptr<const ShopData>> GetLimitTimeGiftPackList();
std::vector<std::string> GetLimitTimeGiftPackIDList();
/// The event screen's two layouts take turns.
int GetLimitTimeGiftPackUILayoutIndex();

bool IsLimitTimeGiftPackUnlocked(std::string_view shopID);
int GetLimitTimeGiftPackPurchaseCount(std::string_view shopID);
void SetLimitTimeGiftPackPurchased(std::string_view shopID);
bool TryPurchaseLimitTimeGiftPack(std::string_view shopID, Ptr<const ShopData> tableData, int64_t buyTime);

/// Forgets the purchases when a turn ends.
void ClearLimitTimeGiftPackData();
LimitTimeGiftPackStateEntry& GetOrCreateLimitTimeGiftPackState(GiftBagHub& hub);

}  // namespace UserGiftBagData_Utility
