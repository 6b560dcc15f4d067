// The special store: six slots rolled by weight every day, and again when the player pays for it.
// A slot is a key/value record: `s` is the store item's id or empty, and `list` may hold the reward as it was rolled.
#pragma once

#include "playerdata/save/UserKVData.h"
#include "playerdata/stores/StoreCounters.h"

inline constexpr StoreCounters kSpecialStore{"SpStore", "7001_", "SpStroeCD_"};

namespace UserSpStoreData_Utility {

inline void SetSpStoreListByFreeLimit(std::string_view id) { kSpecialStore.AddUse(id, StoreUse::Free); }
inline void SetSpStoreListByAdLimit(std::string_view id) { kSpecialStore.AddUse(id, StoreUse::Ad); }
inline void SetSpStoreListByBuyLimit(std::string_view id) { kSpecialStore.AddUse(id, StoreUse::Buy); }
inline auto GetSpStoreListByFreeLimit(std::string_view id) { return kSpecialStore.Marks(id, StoreUse::Free); }
inline auto GetSpStoreListByAdLimit(std::string_view id) { return kSpecialStore.Marks(id, StoreUse::Ad); }
inline auto GetSpStoreListByBuyLimit(std::string_view id) { return kSpecialStore.Marks(id, StoreUse::Buy); }
inline int GetSpStoreListCount(std::string_view mark) { return kSpecialStore.CountMarks(mark); }
inline int GetFreeCount(std::string_view id) { return StoreCounters::GetFreeCount(id); }
inline void SetSpStoreByVideTime(std::string_view id) { kSpecialStore.StartAdCooldown(id); }
inline int64_t GetSpStoreByVideTime(std::string_view id) { return kSpecialStore.AdCooldownEnd(id); }

/// Today's rerolls, for gems and for videos.
void SetGemRollTime();
int GetGemRollTime();
void SetVideoRollTime();
int GetVideoRollTime();

/// The six slots in display order.
std::vector<KVRecord> ShopItemList();
/// The number of filled slots.
int GetCanBuyCount();
bool IsHaveShopData();
/// How many items a roll could choose from now.
int CanReRollCount();

/// Rolls all slots anew and ends the items' ad cooldowns. Today's uses still count.
void CreatStoreList();
/// Fills the first empty slot with an item that no slot holds.
void AddOneStoreItem(const std::vector<KVRecord>& slots);
void DayReSetReward();

}  // namespace UserSpStoreData_Utility
