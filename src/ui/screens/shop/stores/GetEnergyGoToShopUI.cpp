#include "ui/screens/shop/stores/GetEnergyGoToShopUI.h"

#include "config/vocabulary/GoTargetUIType.h"
#include "kernel/ui/UIModule.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_GetEnergyGoToShopUI.h"
#include "views/UI_ShopUI.h"

REGISTER_SCREEN(GetEnergyGoToShopUI);

void GetEnergyGoToShopUI::OnLoad() {
  PopIn();
  isDrop = false;
  view->m_gotoBtn->onClick.Set(whileLoaded, [this] { GotoShop(); });
  view->m_closeBtn->onClick.Set(whileLoaded, [this] { Hide(); });
  view->m_closeBtn2->onClick.Set(whileLoaded, [this] { Hide(); });
}

void GetEnergyGoToShopUI::GotoShop() {
  isDrop = true;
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
  shop->view->m_AssetStoreCom->Scroll()->SetFraction(1, /*animated=*/true);
  Hide();
}
