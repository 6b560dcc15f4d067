// The short way to the pack limits, for callers that do not care about a pack's kind.
#pragma once

#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/offers/TimeBoundPacks.h"

namespace UserSpecialOfferData_Utility {

using UserGiftBagData_Utility::GetIsShowRedPoint;
using UserGiftBagData_Utility::GetSpecialOfferListCount;
using UserGiftBagData_Utility::isGetSpecialOffer;
using UserGiftBagData_Utility::RefreshBuyTimeBoundGiftBag;
using UserGiftBagData_Utility::SetSpecialOfferList;

inline void SetBuyTimeBoundGiftBag(std::string_view shopID) { UserGiftBagData_Utility::TryPurchaseGiftBag(shopID); }

inline bool GetCanPurchaseGiftBag(std::string_view shopID) {
  return UserGiftBagData_Utility::GetRemainingPurchaseCount(shopID) > 0;
}

inline int GetGiftBagNubmer(std::string_view shopID) { return UserGiftBagData_Utility::GetPurchasedCount(shopID); }
inline int GetCanPurchaseGiftBagNubmer(std::string_view shopID) { return GetGiftBagNubmer(shopID); }

}  // namespace UserSpecialOfferData_Utility
