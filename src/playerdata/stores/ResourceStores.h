// The coin, energy and no-ad coupon stores. Code that serves several stores takes the StoreCounters constants;
// the namespaces name the same operations for one store each.
#pragma once

#include "playerdata/stores/StoreCounters.h"

// The functions below keep no state of their own: they forward to one of these constants, filling
// in the kind of use where one is needed. What sets the stores apart is the pair of strings given
// here, so two stores must not share them. Being inline constexpr, a constant is the same object
// wherever the header is included.
inline constexpr StoreCounters kCoinStore{"CoinStore", "4001_"};
inline constexpr StoreCounters kEnergyStore{"EnergyStore", "5001_"};
inline constexpr StoreCounters kNoAdCouponStore{"NoAdCoupon", "6001_"};

namespace UserCoinStoreData_Utility {

// The three setters differ only in their StoreUse. The compiler cannot notice a wrong one, or the
// wrong store's constant, so check both against the function's name when adding to these lists.
inline void SetCoinStoreListByFreeLimit(std::string_view id) { kCoinStore.AddUse(id, StoreUse::Free); }
inline void SetCoinStoreListByAdLimit(std::string_view id) { kCoinStore.AddUse(id, StoreUse::Ad); }
inline void SetCoinStoreListByBuyLimit(std::string_view id) { kCoinStore.AddUse(id, StoreUse::Buy); }
// Plain auto drops a reference, so the caller receives a value of its own.
inline auto GetCoinStoreListByFreeLimit(std::string_view id) { return kCoinStore.Marks(id, StoreUse::Free); }
inline auto GetCoinStoreListByAdLimit(std::string_view id) { return kCoinStore.Marks(id, StoreUse::Ad); }
inline auto GetCoinStoreListByBuyLimit(std::string_view id) { return kCoinStore.Marks(id, StoreUse::Buy); }
// Takes a mark, where the functions above take an id.
inline int GetCoinStoreListCount(std::string_view mark) { return kCoinStore.CountMarks(mark); }
// Calls a static function, so kCoinStore plays no part and the same id gets the same answer in all
// three namespaces.
inline int GetFreeCount(std::string_view id) { return StoreCounters::GetFreeCount(id); }
inline void SetCoinStoreByVideTime(std::string_view id) { kCoinStore.StartAdCooldown(id); }
// Takes no id although the cooldown is started with one: the end time is asked for the store as a
// whole.
inline int64_t GetCoinStoreByVideTime() { return kCoinStore.AdCooldownEnd(); }
// Clears the marks through this store's constant alone, so a daily reset has to call the function
// of each namespace.
inline void DayReSetReward() { kCoinStore.ClearMarks(); }

}  // namespace UserCoinStoreData_Utility

namespace UserEnergyData_Utility {

// Follows the coin store's functions one for one, with kEnergyStore in place of kCoinStore. A
// change to one set usually belongs in all three.
inline void SetEnergyStoreListByFreeLimit(std::string_view id) { kEnergyStore.AddUse(id, StoreUse::Free); }
inline void SetEnergyStoreListByAdLimit(std::string_view id) { kEnergyStore.AddUse(id, StoreUse::Ad); }
inline void SetEnergyStoreListByBuyLimit(std::string_view id) { kEnergyStore.AddUse(id, StoreUse::Buy); }
inline auto GetEnergyStoreListByFreeLimit(std::string_view id) { return kEnergyStore.Marks(id, StoreUse::Free); }
inline auto GetEnergyStoreListByAdLimit(std::string_view id) { return kEnergyStore.Marks(id, StoreUse::Ad); }
inline auto GetEnergyStoreListByBuyLimit(std::string_view id) { return kEnergyStore.Marks(id, StoreUse::Buy); }
inline int GetEnergyStoreListCount(std::string_view mark) { return kEnergyStore.CountMarks(mark); }
inline int GetFreeCount(std::string_view id) { return StoreCounters::GetFreeCount(id); }
inline void SetEnergyStoreByVideTime(std::string_view id) { kEnergyStore.StartAdCooldown(id); }
inline int64_t GetEnergyStoreByVideTime() { return kEnergyStore.AdCooldownEnd(); }
// Shares its name with the other two namespaces, as GetFreeCount does, so keep calls qualified:
// with two of them opened by using-directives, the plain name is ambiguous.
inline void DayReSetReward() { kEnergyStore.ClearMarks(); }

}  // namespace UserEnergyData_Utility

namespace UserNoAdCouponData_Utility {

// The third set of the same functions, bound to kNoAdCouponStore.
inline void SetNoAdCouponListByFreeLimit(std::string_view id) { kNoAdCouponStore.AddUse(id, StoreUse::Free); }
inline void SetNoAdCouponListByAdLimit(std::string_view id) { kNoAdCouponStore.AddUse(id, StoreUse::Ad); }
inline void SetNoAdCouponListByBuyLimit(std::string_view id) { kNoAdCouponStore.AddUse(id, StoreUse::Buy); }
inline auto GetNoAdCouponListByFreeLimit(std::string_view id) { return kNoAdCouponStore.Marks(id, StoreUse::Free); }
inline auto GetNoAdCouponListByAdLimit(std::string_view id) { return kNoAdCouponStore.Marks(id, StoreUse::Ad); }
inline auto GetNoAdCouponListByBuyLimit(std::string_view id) { return kNoAdCouponStore.Marks(id, StoreUse::Buy); }
inline int GetNoAdCouponListCount(std::string_view mark) { return kNoAdCouponStore.CountMarks(mark); }
inline int GetFreeCount(std::string_view id) { return StoreCounters::GetFreeCount(id); }
inline void SetNoAdCouponByVideTime(std::string_view id) { kNoAdCouponStore.StartAdCooldown(id); }
inline int64_t GetNoAdCouponByVideTime() { return kNoAdCouponStore.AdCooldownEnd(); }
inline void DayReSetReward() { kNoAdCouponStore.ClearMarks(); }

}  // namespace UserNoAdCouponData_Utility
