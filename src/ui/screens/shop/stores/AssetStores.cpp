/*
 * Draws the shop's gem bundles and its three resource stores, and starts a purchase when a cell is
 * tapped. The resource stores share one code path driven by `kResourceStores`, while gem bundles
 * go to `Purchases`. A tap on a resource passes through `StoreItems::Take`, whose callback counts
 * the task and redraws the page. Gems are left out of `Refresh`, so a change to them needs
 * `RefreshDiamondStore`.
 */
#include "ui/screens/shop/stores/AssetStores.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/stores/ResourceStores.h"
#include "playerdata/stores/UserDiamondStoreData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/stores/SpecialStore.h"
#include "ui/screens/shop/stores/StoreItems.h"
#include "views/UI_AssetStoreCom.h"
#include "views/UI_CoinItemBtn.h"
#include "views/UI_DiamondItemBtn.h"

namespace AssetStores {
namespace {

// One row describes one store. `list` is a pointer to a member of the page, so the same row works
// for whichever page is passed in.
struct ResourceStore {
  const StoreCounters* counters;
  Ref<ui::List> UI_AssetStoreCom::*list;
  int cellStyle;
  /// Names its pictures, and its gem spending for analytics.
  std::string_view resource;
  std::string_view videoPlace;
  /// What a task counts for each item taken.
  std::string_view trackingID = {};
};

// The table lives as long as the program, which lets click handlers and late callbacks hold
// references to its rows. Only energy has a tracking id; the empty default means that no task is
// counted.
constexpr ResourceStore kResourceStores[] = {
    {&kCoinStore, &UI_AssetStoreCom::m_CoinList, 0, "Coin", "shopBuy_AssetStore_Coin"},
    {&kEnergyStore, &UI_AssetStoreCom::m_EnergyList, 1, "Energy", "shopBuy_AssetStore_Energy", "BuyStamina"},
    {&kNoAdCouponStore, &UI_AssetStoreCom::m_NoAdCouponList, 2, "NoAdCoupon", "shopBuy_m_AssetStoreNoAd"},
};

// Indexes start at 0 and picture names at 1: "Coin" with index 0 gives Shop_Coin1.
std::string PictureOf(std::string_view resource, int index) {
  return ResPath::GetItem_Common(fmt::format("Shop_{}{}", resource, index + 1));
}

void Render_DiamondList_Item(UI_DiamondItemBtn& cell, const ShopData& bundle, int index) {
  const int base = Goods::AmountOf(bundle.Reward.at(0));
  cell.m_isFirstRecharge->SetIndex(UserDiamondStoreData_Utility::GetDiamondStoreListCount(bundle.ID) > 0);
  cell.m_Icon->SetIcon(PictureOf("Gem", index));
  cell.m_DiamondText->SetText(ToText(base));
  // Shows only what comes on top of the base amount: if the bundle gives 150 gems in all and the
  // base is 100, the text is +50.
  cell.m_AddGemText->SetText("+" + ToText(Goods::GemsOf(bundle) - base));
  cell.m_infoText->SetText(Lz().GetText_Shop_Info(bundle.ID));
  cell.m_PriceText->SetText(ShopDataHandler::Instance().GetShopItemPrice(bundle.ID));
  cell.onClick.Set(&cell, [id = bundle.ID] { Purchases::Buy(id); });
}

void TakeResource(const ResourceStore& store, const std::string& id, Ref<UI_AssetStoreCom> page) {
  const StoreItems::Offer offer{store.counters, id, StoreDataHandler::Instance().Get(id)->Reward,
                                std::string(store.videoPlace), std::string(store.resource)};
  // This can run after a video or a dialog, when the page may be gone. The task is counted
  // regardless, and only the redraw depends on the page.
  StoreItems::Take(offer, [&store, page] {
    if (!store.trackingID.empty()) UserTaskData_Utility::AddTaskTrackingID(store.trackingID, 1);
    if (page.IsAlive()) Refresh(*page);
  });
}

void RefreshResourceStore(UI_AssetStoreCom& page, const ResourceStore& store) {
  const auto items = StoreDataHandler::Instance().FilterStoreDataListById(store.counters->idPrefix);
  const Ptr<ui::List> list = page.*store.list;
  list->SetItemCount(Count(items));
  for (int i = 0; i < Count(items); ++i) {
    const StoreData& item = *items[i];
    UI_CoinItemBtn& cell = *Cast<UI_CoinItemBtn>(list->CellOf(i));
    cell.m_c2->SetIndex(store.cellStyle);
    cell.m_icon->SetIcon(PictureOf(store.resource, i));
    cell.m_coinText->SetText(UICommon_Utility::FormatNumber(Goods::AmountOf(item.Reward)));
    cell.m_infoText->SetText(Lz().GetText_Store_Info(item.ID));
    StoreItems::RefreshItem(cell, *store.counters, item);
    // The id is copied because the handler is called long after the loop has ended; `store` may
    // stay a reference since it points into the static table.
    cell.onClick.Set(&page, [&store, id = item.ID, &page] { TakeResource(store, id, &page); });
  }
}

}  // namespace

// Draws the gems but not the other stores, which stay unfilled until `Refresh` is called.
void Attach(Ptr<UI_AssetStoreCom> page) {
  SpecialStore::Attach(page);
  RefreshDiamondStore(*page);
}

// `SpecialStore` calls this after its own purchases and rerolls, so `RefreshSpStore` must not call
// back here, or the two would recurse without end.
void Refresh(UI_AssetStoreCom& page) {
  for (const ResourceStore& store : kResourceStores) RefreshResourceStore(page, store);
  SpecialStore::RefreshSpStore(page);
}

void RefreshDiamondStore(UI_AssetStoreCom& page) {
  const auto bundles = ShopDataHandler::Instance().GetTypeShopDataList("Gem", /*isPopUp=*/0, /*isFirst=*/true);
  page.m_DiamonList->SetItemCount(Count(bundles));
  for (int i = 0; i < Count(bundles); ++i) {
    Render_DiamondList_Item(*Cast<UI_DiamondItemBtn>(page.m_DiamonList->CellOf(i)), *bundles[i], i);
  }
}

}  // namespace AssetStores
