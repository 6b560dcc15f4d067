/*
 * Decides how a store item can be had next, shows that on its cell and serves the tap.
 * `GetIsBuyType` is the single source of that decision for both `RefreshItem` and `Take`. Each way
 * of paying ends in the same `Serve` callback, which counts the use, grants the reward and then
 * tells the caller. Payment is taken before `Serve` runs, and a player who can't pay never reaches
 * it.
 */
#include "ui/screens/shop/stores/StoreItems.h"

#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "kernel/ui/common/Shortfalls.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/stores/StoreCounters.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/shop/granting/Goods.h"
#include "views/UI_CoinItemBtn.h"

namespace StoreItems {
namespace {

using UserItemData_Utility::GetItemCount;
using UserItemData_Utility::ReduceUserItemCount;

struct NextUse {
  StoreItemState state;
  int left;
};

// Videos and coupons draw on one shared limit. Any other state is settled by the purchases left: a
// `BuyLimit` of 3 with 1 bought gives `Buy` with 2 left, and with 3 bought it gives `SoldOut` with
// 0.
NextUse GetIsBuyType(const StoreCounters& store, const StoreData& item) {
  const StoreItemState state = store.NextUse(item);
  const auto leftOf = [&](int limit, StoreUse use) { return limit - store.CountUses(item.ID, use); };
  if (state == StoreItemState::Free) return {state, leftOf(store.GetFreeCount(item.ID), StoreUse::Free)};
  if (state == StoreItemState::Video || state == StoreItemState::Coupon) {
    return {state, leftOf(item.AdLimit, StoreUse::Ad)};
  }
  const int purchases = leftOf(item.BuyLimit, StoreUse::Buy);
  return purchases > 0 ? NextUse{StoreItemState::Buy, purchases} : NextUse{StoreItemState::SoldOut, 0};
}

// The part of the price key before the first underscore is the currency. Whatever is not coins is
// charged as gems.
bool CostsCoins(const StoreData& item) { return BeforeFirst(item.Expend, '_') == UserItemType::Coin; }

/// The counter names what it counts: a free claim is followed by videos, each kind with a limit of its own.
const char* LeftTodayKey(StoreItemState state) {
  if (state == StoreItemState::Free) return "ShopUI_057";
  if (state == StoreItemState::Video || state == StoreItemState::Coupon) return "ShopUI_058";
  return "ShopUI_017";
}

void ShowCost(UI_CoinItemBtn& cell, StoreItemState state, const StoreCounters& store, const StoreData& item) {
  enum Icon { kCoin = 0, kGem = 1, kCoupon = 2, kVideo = 4 };
  const auto show = [&](Icon icon, const std::string& text) {
    cell.m_CurrencyCom->m_c1_CurrencyType->SetIndex(icon);
    UICommon_Utility::CurrencyComText(cell.m_CurrencyCom, text);
  };
  if (state == StoreItemState::Buy) show(CostsCoins(item) ? kCoin : kGem, ToText(Goods::AmountOf(item.Expend)));
  // Shows how many coupons the player holds, not what the item costs.
  if (state == StoreItemState::Coupon) show(kCoupon, ToText(GetItemCount(UserItemType::NoAdCoupon)));
  if (state == StoreItemState::Video) {
    show(kVideo, Timestamp_Utility::GetRemainingTimeString(store.AdCooldownEnd(item.ID), Lz().GetText("ShopUI_012")));
  }
}

/// Counts a use of the item and hands it over.
using Serve = std::function<void(StoreUse)>;

void TakeForVideo(const Offer& offer, const Serve& serve) {
  const auto watched = [offer, serve] {
    // A player without a coupon has to wait before the next video. The cooldown starts before
    // `serve`, whose callback redraws the cells and needs the new end time.
    if (GetItemCount(UserItemType::NoAdCoupon) < 1) offer.store->StartAdCooldown(offer.id);
    serve(StoreUse::Ad);
  };
  UI_Utility::GetRewardBtnFun(watched, offer.videoPlace, 1, 1, {}, offer.store->AdCooldownEnd(offer.id));
}

void BuyForGems(const Offer& offer, int price, const Serve& serve) {
  if (GetItemCount(UserItemType::Gem) < price) return UICommon_Utility::ShowDemTip();
  ReduceUserItemCount(UserItemType::Gem, price, offer.gemPlace);
  serve(StoreUse::Buy);
}

/// Gems can make up for missing coins.
void BuyForCoins(const Offer& offer, int price, const Serve& serve) {
  // Uses up the coins first and converts the rest: at a price of 100 with 70 coins, 70 coins are
  // taken and the missing 30 are turned into gems.
  const int coins = std::min(GetItemCount(UserItemType::Coin), price);
  const int gems = coins < price ? StoreDataHandler::Instance().CoinToGem(price - coins) : 0;
  const auto canPay = [=] {
    return GetItemCount(UserItemType::Coin) >= coins && GetItemCount(UserItemType::Gem) >= gems;
  };
  const auto pay = [=] {
    // Checked again at the moment of paying, because the balance may have changed while the dialog
    // was open. Nothing is taken unless both parts can be paid.
    if (!canPay()) return UI_Utility::ShowTip(Lz().GetText("Tip_003"));
    if (coins > 0) ReduceUserItemCount(UserItemType::Coin, coins);
    if (gems > 0) ReduceUserItemCount(UserItemType::Gem, gems, offer.gemPlace);
    serve(StoreUse::Buy);
  };
  // Enough coins need no question. If the gems don't suffice either, `pay` is called just to show
  // its tip, so the dialog only offers what the player can afford.
  if (coins == price || !canPay()) return pay();
  UI_Utility::ShowSureDialog(Lz().GetTextByParam("ShopUI_038", {ToText(price - coins), ToText(gems)}), pay);
}

}  // namespace

void RefreshItem(UI_CoinItemBtn& cell, const StoreCounters& store, const StoreData& item) {
  constexpr int kCoinPricePage = 5;
  const auto [state, left] = GetIsBuyType(store, item);
  // Apart from coin prices, the state's own number picks the page, so reordering `StoreItemState`
  // would change what the cells show.
  cell.m_c1->SetIndex(state == StoreItemState::Buy && CostsCoins(item) ? kCoinPricePage : static_cast<int>(state));
  cell.m_LimitText->SetText(Lz().GetText(LeftTodayKey(state)) + ToText(left));
  ShowCost(cell, state, store, item);
}

void Take(const Offer& offer, Action onGranted) {
  const Ptr<const StoreData> row = StoreDataHandler::Instance().Get(offer.id);
  if (!row) return;
  const StoreData& item = *row;
  // Holds copies of the offer and the callback, as it may run after the caller's are gone. The use
  // is counted before `onGranted`, so a redraw from there already shows the next state.
  const Serve serve = [offer, onGranted](StoreUse use) {
    offer.store->AddUse(offer.id, use);
    Goods::AddRewardKeysToUser({offer.rewardKey});
    onGranted();
  };
  // The state is worked out anew at the tap, so a cell drawn earlier can't serve a use that has
  // since run out.
  switch (GetIsBuyType(*offer.store, item).state) {
    case StoreItemState::Free: return serve(StoreUse::Free);
    case StoreItemState::Video:
    case StoreItemState::Coupon: return TakeForVideo(offer, serve);
    case StoreItemState::Buy:
      return (CostsCoins(item) ? BuyForCoins : BuyForGems)(offer, Goods::AmountOf(item.Expend), serve);
    case StoreItemState::SoldOut: return UI_Utility::ShowTip(Lz().GetText("Tip_021"));
  }
}

}  // namespace StoreItems
