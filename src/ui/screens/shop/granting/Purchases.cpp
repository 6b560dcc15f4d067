/*
 * Turns a tap on buy into an id in the shared queue, from which the pack is granted later. A
 * priced pack goes to the platform's store first, and the store's callback queues it. In the
 * meantime its id sits in the waiting set, and both places are searched to refuse a second tap.
 */
#include "ui/screens/shop/granting/Purchases.h"

#include <set>

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Resettable.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "services/platform/PlatformModule.h"

namespace Purchases {
namespace {

/// Those that the store is being asked about. A restart forgets them with the store's stand-in.
Resettable<std::set<std::string, std::less<>>> awaitingStore;

bool IsOnItsWay(std::string_view shopID) {
  return Contains(UICommon_Utility::buyItemIDList, shopID) || awaitingStore->contains(shopID);
}

void PayFor(const ShopData& pack) {
  // The callbacks hold this copy, so they need neither the pack nor the caller's string to live
  // on.
  const std::string id = pack.ID;
  awaitingStore->insert(id);
  const auto settle = [id](bool paid) {
    awaitingStore->erase(id);
    // A success that is reported twice adds no second entry while the first is still queued.
    if (paid) AddUnique(UICommon_Utility::buyItemIDList, id);
  };
  const auto paid = [settle] { settle(true); };
  const auto refused = [settle] { settle(false); };
  PlatformModule::Instance()->Purchase(id, Lz().GetText_Shop_Info(id), ShopDataHandler::Instance().GetShopItemPrice(id),
                                       paid, refused);
}

}  // namespace

bool Buy(std::string_view shopID) {
  if (UserGiftBagData_Utility::GetRemainingPurchaseCount(shopID) <= 0 || IsOnItsWay(shopID)) return false;
  const Ptr<const ShopData> pack = ShopDataHandler::Instance().Get(shopID);
  if (pack && pack->Price != 0 && PlatformModule::Instance()) {
    PayFor(*pack);
  } else {
    UICommon_Utility::buyItemIDList.emplace_back(shopID);
  }
  return true;
}

Event<const ShopData&>& OnGranted() {
  static Event<const ShopData&> event;
  return event;
}

}  // namespace Purchases
