/*
 * Closes the gap between asking for the shop and being able to scroll it. `GotoShop` notes the
 * wanted position and requests the tab, then `Update` checks every time it runs whether the shop
 * is the top screen, and only then highlights the energy, scrolls and hides this pop-up.
 */
#include "ui/screens/shop/stores/GetEnergyGoToShopUI.h"

#include "config/ConfigModule.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/features/FeatureGates.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_GetEnergyGoToShopUI.h"
#include "views/UI_ShopUI.h"

REGISTER_SCREEN(GetEnergyGoToShopUI);

namespace {

/// How far down the asset stores open: the mini-game shows its energy at the top until the special store opens.
float EnergyStoreScroll() {
  constexpr float kEnd = 1, kStart = 0;
  if (!ConfigModule::Instance()->Platform_IsWx()) return kEnd;
  return UserData_Utility::IsUnUnlock(FunName::SpStore) ? kEnd : kStart;
}

}  // namespace

void GetEnergyGoToShopUI::OnLoad() {
  PopIn();
  view->m_gotoBtn->onClick.Set(whileLoaded, [this] { GotoShop(EnergyStoreScroll()); });
  view->m_closeBtn->onClick.Set(whileLoaded, [this] { Hide(); });
  view->m_closeBtn2->onClick.Set(whileLoaded, [this] { Hide(); });
}

void GetEnergyGoToShopUI::GotoShop(float value) {
  dropValue = value;
  isDrop = true;
  // The tab and the page index are set here, but the scroll is left to `Update`. The patrol
  // screens are hidden because `Update` keeps waiting while another screen is on top.
  BottomUI::RequestTab(LobbyTab::kShop);
  GetUI<ShopUI>()->setIndex = ShopUI::kAssetStore;
  UIModule::Instance()->HideUI("PatrolUI");
  UIModule::Instance()->HideUI("PatrolRapidUI");
}

void GetEnergyGoToShopUI::Update() {
  constexpr float kHighlightDelay = 0.2f;
  if (!isDrop || UIModule::Instance()->GetNowTopUIName() != ShopUI::UIName) return;
  const Ptr<ShopUI> shop = GetUI<ShopUI>();
  shop->ShowSileHighLightListForOut(GoTargetUIType::BuyStamina, kHighlightDelay, {});
  shop->view->m_AssetStoreCom->Scroll()->SetFraction(dropValue, /*animated=*/true);
  // Cleared so that the highlight and scroll happen once for each request.
  isDrop = false;
  Hide();
}
