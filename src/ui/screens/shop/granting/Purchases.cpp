#include "ui/screens/shop/granting/Purchases.h"

#include "engine/core/List.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/offers/PurchaseLimits.h"

namespace Purchases {

bool Buy(std::string_view shopID) {
  return UserGiftBagData_Utility::GetRemainingPurchaseCount(shopID) > 0 &&
         AddUnique(UICommon_Utility::buyItemIDList, shopID);
}

Event<const ShopData&>& OnGranted() {
  static Event<const ShopData&> event;
  return event;
}

}  // namespace Purchases
