/*
 * Takes the oldest id off the shared purchase queue, grants its row, reports it, tells the
 * listeners and saves to the cloud. The sign-in flag raised by a grant outlasts the call, so the
 * offer can wait until a suitable screen is on top.
 */
#include "ui/screens/shop/granting/GoodsPump.h"

#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/shop/ShopData.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/analytics/SimTrackUtility.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/granting/Purchases.h"

void GoodsPump::DealBuyItem() {
  std::vector<std::string>& queue = UICommon_Utility::buyItemIDList;
  if (!queue.empty()) {
    const std::string shopID = queue.front();
    // The id goes before the grant, so a listener that calls Purchases::Buy for the same row is
    // not refused because of this entry.
    queue.erase(queue.begin());
    Grant(shopID);
  }
  if (showLogin && !Settings().noAd) OfferSignIn();
}

void GoodsPump::Grant(const std::string& shopID) {
  constexpr std::string_view kTutorialPack = "2001_1";
  if (UserDoc().googleOpenId.empty() && UserDoc().facebookOpenId.empty()) showLogin = true;
  if (shopID == kTutorialPack) showLogin = false;

  const Ptr<const ShopData> pack = ShopDataHandler::Instance().Get(shopID);
  if (!pack) return;
  Goods::Grant(*pack);
  SimTrackUtility::BuyItem(shopID);
  Purchases::OnGranted().Emit(*pack);
  DataModule::Instance()->GetUser()->CloudSave(/*isShowTip=*/false);
}

void GoodsPump::OfferSignIn() {
  const std::string top = UIModule::Instance()->GetNowTopUIName();
  // Under other screens the flag stays raised, and the next call tries again.
  if (top != "ShopUI" && top != "HeroUI" && top != "CoverUI" && top != "FunGearUI") return;
  showLogin = false;
  UIModule::Instance()->ShowUI("SignInUI");
}
