/*
 * Offers a way out to a player who lacks a currency: a trip to the gem store, or an exchange for
 * another currency. The two exchange functions work out the price, turn away a player who cannot
 * pay, and pack the deal into a Trade, which OfferTrade carries out once the dialog is confirmed.
 * The balance is therefore tested twice, before the dialog and on acceptance.
 */
#include "kernel/ui/common/Shortfalls.h"

#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Event.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_ShopUI.h"

namespace UICommon_Utility {
namespace {

// Owns its strings, since the answer may come when the views passed by the caller are gone.
struct Trade {
  std::string payType;
  int price;
  // Type and count joined by an underscore, such as "Coin_500".
  std::string rewardKey;
  bool showsReward;
  std::string pos;
};

// On acceptance the price is taken first, then the goods are granted and shown, and `suc` runs
// last, so it already sees the new balances.
void OfferTrade(std::string_view question, Trade trade, Action suc, Action close, Action fail) {
  const auto accept = [trade = std::move(trade), suc = std::move(suc), fail = std::move(fail)] {
    // The balance can change while the dialog is open.
    if (UserItemData_Utility::GetItemCount(trade.payType) < trade.price) return CallIfSet(fail);
    UserItemData_Utility::ReduceUserItemCount(trade.payType, trade.price, trade.pos);
    const ItemList granted = UserItemData_Utility::GrantRewardKeys({trade.rewardKey});
    if (trade.showsReward) ShowReward(granted);
    CallIfSet(suc);
  };
  UI_Utility::ShowSureDialog(question, accept, std::move(close));
}

// Runs as a callback after the slide, when the shop may have been closed again. It aims at the
// middle of m_n30.
void ScrollShopToGems() {
  const Ptr<ShopUI> shop = ShownUI<ShopUI>();
  if (!shop) return;
  const Ptr<UI_AssetStoreCom> store = shop->view->m_AssetStoreCom;
  const float middle = store->m_n30->Y() + store->m_n30->Height() / 2;
  store->Scroll()->SetFraction(shop->GetAllUIHeight(middle), /*animated=*/true);
}

void GoToGemStore() {
  constexpr int kShopTab = 0;
  constexpr int kAssetStorePage = 1;
  constexpr float kSlideDelay = 0.2f;
  if (const Ptr<BottomUI> tabs = ShownUI<BottomUI>()) tabs->nowTouchTabIndex = kShopTab;
  if (const Ptr<ShopUI> shop = GetUI<ShopUI>()) {
    // Set before the call below, so that the shop already has its page when it is told to
    // highlight the gems.
    shop->setIndex = kAssetStorePage;
    shop->ShowSileHighLightListForOut(GoTargetUIType::GetGem, kSlideDelay, ScrollShopToGems);
  }
}

}  // namespace

void ShowDemTip(Action suc, Action close, std::string_view noText) {
  const auto go = [suc = std::move(suc)] {
    CallIfSet(suc);
    GoToGemStore();
  };
  UI_Utility::ShowSureDemDialog(Lz().GetText("Tip_031"), go, std::move(close), Lz().GetText("FailurePromptUI_Go"),
                                noText);
}

// The price comes from the store table, and too few gems end in `fail` without a dialog.
// `showCoin` chooses the question and whether the reward is displayed; the coins are granted
// either way.
void ShowGemConvertCoinTip(int needCoin, Action suc, Action close, Action fail, bool showCoin, std::string_view pos) {
  const int needGem = StoreDataHandler::Instance().CoinToGem(needCoin);
  if (UserItemData_Utility::GetItemCount(UserItemType::Gem) < needGem) return CallIfSet(fail);

  OfferTrade(Lz().GetTextByParam(showCoin ? "Tip_030" : "ShopUI_038", {ToText(needCoin), ToText(needGem)}),
             {UserItemType::Gem, needGem, fmt::format("Coin_{}", needCoin), showCoin, std::string(pos)}, std::move(suc),
             std::move(close), std::move(fail));
}

void ShowGemConvertItemTypeTip(std::string_view payType, std::string_view itemType, float ratio, int count, Action suc,
                               Action close, Action fail, std::string_view pos) {
  // Five pieces at a ratio of 20 cost 100. A balance of exactly 100 is enough, while 99 runs
  // `fail` and then shows the toast.
  const float cost = static_cast<float>(count) * ratio;
  if (cost > static_cast<float>(UserItemData_Utility::GetItemCount(payType))) {
    CallIfSet(fail);
    return UI_Utility::ShowTip(Lz().GetText("Tip_022"));
  }

  const std::string goods = ToText(count) + Lz().GetText_Item_Name(itemType);
  const std::string price = ToText(cost) + Lz().GetText_Item_Name(payType);
  OfferTrade(Lz().GetTextByParam("Tip_034", {goods, price}),
             {std::string(payType), ToInt(cost), fmt::format("{}_{}", itemType, count), true, std::string(pos)},
             std::move(suc), std::move(close), std::move(fail));
}

}  // namespace UICommon_Utility
