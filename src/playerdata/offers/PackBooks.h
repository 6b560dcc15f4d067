// Small things that the files of this folder share.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/tables/shop/ShopData.h"
#include "config/vocabulary/ShopRefreshLimitCycle.h"
#include "kernel/MyTime.h"

namespace UserGiftBagData_Utility {

/// Null for an empty id, and with a warning for an unknown one.
inline Ptr<const ShopData> FindPack(std::string_view shopID) {
  return shopID.empty() ? nullptr : ShopDataHandler::Instance().Get(shopID);
}

inline bool IsSoldOut(const ShopData& pack, int purchases) { return pack.BuyLimit > 0 && purchases >= pack.BuyLimit; }

inline int64_t TimeOrNow(int64_t time) { return time < 1 ? MyTime::SystemTime() : time; }

/// When an offer of the pack that starts now runs out, for a pack that has a duration.
inline int64_t OfferEndFromNow(const ShopData& pack) { return MyTime::SystemTime() + int64_t{pack.Duration} * 60; }

}  // namespace UserGiftBagData_Utility
