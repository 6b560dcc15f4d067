/*
 * Runs the two shop pages and the requests that other screens make of them. Tabs and outside
 * callers merely write setIndex; Update sees that it differs from the page on view and calls
 * RefreshTabBtn. Requests for a highlight, a callback or a jump are likewise stored until Update
 * carries them out. Once a second the visible page and the red dots are refreshed, and a granted
 * purchase refreshes them at once.
 */
#include "ui/screens/shop/ShopUI.h"

#include "config/ConfigModule.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/offers/TimeBoundPacks.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/stores/UserDiamondStoreData_Utility.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/stores/AssetStores.h"
#include "ui/screens/shop/stores/StoreItems.h"
#include "views/UI_ShopUI.h"
#include "views/UI_SlideHighLight.h"

REGISTER_SCREEN(ShopUI);

namespace {

/// Pages of the stores' m_c1 are sums of these. The mini-game sells neither gems nor coupons.
enum StoreLayout { kWithSpecialStore = 1, kMiniGame = 2 };

bool IsMiniGame() { return ConfigModule::Instance()->Platform_IsWx(); }

// Null for a target that has no list on the stores' page.
Ptr<ui::List> ListOfSection(UI_AssetStoreCom& stores, std::string_view section) {
  if (section == GoTargetUIType::GetGem) return stores.m_DiamonList;
  if (section == GoTargetUIType::GetCoin) return stores.m_CoinList;
  if (section == GoTargetUIType::BuyStamina) return stores.m_EnergyList;
  if (section == GoTargetUIType::GetNoAd) return stores.m_NoAdCouponList;
  return nullptr;
}

}  // namespace

void ShopUI::OnLoad() {
  WireTabs();
  view->m_cWx->SetIndex(IsMiniGame());
  // The mini-game adds 2 and the special store 1, so both together select page 3. GetAllUIHeight
  // relies on this when it tests for a page of at least kMiniGame.
  view->m_AssetStoreCom->m_c1->SetIndex(IsMiniGame() * kMiniGame +
                                        UserData_Utility::IsUnUnlock(FunName::SpStore) * kWithSpecialStore);
  AssetStores::Attach(view->m_AssetStoreCom);
  banner.Attach(view->m_SpecialPacksCom);
  packs.Attach(view->m_SpecialPacksCom->m_SpecialPacksItem, view->m_SpecialPacksCom->Scroll());
  // Bound to whileLoaded because the handler uses the view, whereas purchases can also be granted
  // while the shop is hidden.
  Purchases::OnGranted().Add(whileLoaded, [this] {
    banner.RefreshBannerDataSource();
    packs.RefreshGiftPack();
    AssetStores::RefreshDiamondStore(*view->m_AssetStoreCom);
    RefreshRedDots();
  });
}

void ShopUI::OnShow() {
  packs.RefreshGiftPack();
  // Set after the packs are refreshed, so whoever reads it as true can look for their cells.
  isSetList = true;
  RefreshTabBtn();
}

void ShopUI::OnUnLoad() {
  // A callback that has not run yet is dropped with the view.
  action = nullptr;
  isSetList = false;
}

void ShopUI::WireTabs() {
  const Ptr<UI_ShopCollectSwitchCom> tabs = view->m_ShopCollectSwitchCom;
  OnClick(tabs->m_SpecialPacksBtn, [this] { setIndex = kGiftPacks; });
  OnClick(tabs->m_AssetStoreBtn, [this] {
    // Remembers the visit under the key that RefreshRedDots reads to choose the dot's look.
    UserDailyBuffData_Utility::SetRedPosClick(StoreItems::kTabDotKey);
    setIndex = kAssetStore;
  });
}

void ShopUI::RefreshTabBtn() {
  // The mini-game has just the stores' page, so this overrides whatever page was asked for.
  if (IsMiniGame()) setIndex = kAssetStore;
  const Ptr<UI_ShopCollectSwitchCom> tabs = view->m_ShopCollectSwitchCom;
  // This brings m_c1 level with setIndex, which stops Update from calling this method again.
  view->m_c1->SetIndex(setIndex);
  tabs->m_page->SetIndex(setIndex);
  tabs->m_SpecialPacksBtn->m_state->SetIndex(setIndex == kGiftPacks);
  tabs->m_AssetStoreBtn->m_state->SetIndex(setIndex == kAssetStore);
  // Fills the new page at once instead of leaving it stale for up to a second, and restarts the
  // second.
  RefreshEverySecond();
}

void ShopUI::Update() {
  if (view->m_c1->Index() != setIndex) RefreshTabBtn();
  banner.UpdateBannerList();
  time += MyTime::deltaTime();
  if (time > 1) RefreshEverySecond();
  StartSileHighLightList();
  // Emptied before the call, so the callback runs once and may set another.
  CallIfSet(std::exchange(action, nullptr));
  // The callback may have closed the shop, so the view is tested again before scrolling.
  if (view && !jumpShopID.empty()) JumpShopID(std::exchange(jumpShopID, {}));
  // Runs every frame here and in UpdateHidden, so purchases are granted whichever screen is open.
  pump.DealBuyItem();
}

void ShopUI::RefreshEverySecond() {
  time = 0;
  // Refreshes the visible page alone; the other catches up when its tab is chosen.
  setIndex == kAssetStore ? AssetStores::Refresh(*view->m_AssetStoreCom) : packs.RefreshCountdowns();
  RefreshRedDots();
}

void ShopUI::RefreshRedDots() {
  const Ptr<UI_ShopCollectSwitchCom> tabs = view->m_ShopCollectSwitchCom;
  tabs->m_SpecialPacksBtn->m_redPoint->SetVisible(UserGiftBagData_Utility::GetIsShowRedPoint());
  const Ptr<UI_RedCom> storeDot = tabs->m_AssetStoreBtn->m_redPoint;
  storeDot->m_c1_hint_->SetIndex(UserDailyBuffData_Utility::GetRedPosClick(StoreItems::kTabDotKey));
  storeDot->SetVisible(UserDiamondStoreData_Utility::IsShowAssetStorePoint());
}

void ShopUI::ShowSileHighLightListForOut(std::string_view target, float delay, Action whenShown) {
  toTargetUI = target;
  slideDelay = delay;
  action = std::move(whenShown);
}

void ShopUI::StartSileHighLightList() {
  if (toTargetUI.empty()) return;
  // The delay runs down only while a target waits.
  slideDelay -= Time::Delta();
  if (slideDelay > 0) return;

  // Taking the target out makes the highlight play once, and also drops a target without a list.
  const Ptr<ui::List> list = ListOfSection(*view->m_AssetStoreCom, std::exchange(toTargetUI, {}));
  if (!list) return;
  for (const Ptr<ui::Widget> cell : list->Children()) {
    Cast<UI_SlideHighLight>(Cast<ui::Component>(cell)->FindChild("slideLight"))->m_tSlide->Play();
  }
}

float ShopUI::GetAllUIHeight(float extraHeight) {
  const Ptr<UI_AssetStoreCom> stores = view->m_AssetStoreCom;
  // The lowest element differs between the layouts, and its bottom edge stands for the height of
  // the page. If it lies at 1000 and is 200 high, an extraHeight of 300 gives 0.25.
  const Ptr<ui::Widget> last = stores->m_c1->Index() >= kMiniGame ? stores->m_n52 : stores->m_n51;
  return extraHeight / (last->Y() + last->Height());
}

void ShopUI::JumpShopID(const std::string& shopID) {
  // A pack that the banner can show needs the page at its top; any other is centred in the
  // scrolled list.
  if (banner.ShowPack(shopID)) return view->m_SpecialPacksCom->Scroll()->SetPosition(0, /*animated=*/true);
  CentreOnPack(shopID);
}

void ShopUI::CentreOnPack(std::string_view shopID) {
  const std::optional<float> middle = packs.MiddleOf(shopID);
  // A pack that is not listed leaves the page where it is.
  if (!middle) return;
  const Ptr<ui::ScrollPane> scroll = view->m_SpecialPacksCom->Scroll();
  // A pack whose middle is at 900 in a view 600 high scrolls the page to 600.
  scroll->SetPosition(*middle - scroll->ViewSize().y / 2, /*animated=*/true);
}

void ShopUI::setShowIndex() {
  constexpr float kScrollSeconds = 0.5f;
  const Ptr<ui::ScrollPane> scroll = view->m_SpecialPacksCom->Scroll();
  scroll->touchEnabled = false;
  CentreOnPack(packs.FirstLastingPack());
  // The arrival is timed, not observed: isOver turns true after half a second, even if no pack was
  // found to scroll to.
  Delay(this, kScrollSeconds, [this] { isOver = true; });
}
