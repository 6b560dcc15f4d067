/*
 * Lists the exploration's packs and fills the list anew at each tick, so that counts, waits, red
 * dots and the order follow the player's data. The free functions judge a single pack and fill its
 * row; a press on a row leads to Obtain, which looks the pack up again by its ID. HasFreePack and
 * PickaxeText are static because the board shows the same dot and count without opening the shop.
 */
#include "ui/screens/events/exploration/CycleActivityExplorationShopUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_CycleActivityExplorationShopUI.h"
#include "views/UI_ExplorationShopItem.h"

REGISTER_SCREEN(CycleActivityExplorationShopUI);

namespace {

using namespace UserCycleActivityData_Utility;
using Pack = Ptr<const ShopData>;

bool IsSoldOut(Pack pack) { return UserGiftBagData_Utility::GetRemainingPurchaseCount(pack->ID) < 1; }
bool IsVideoOnOffer(Pack pack) { return pack->Price == 0 && pack->AdLimit > 0 && !IsSoldOut(pack); }

// Gives the time from which the next video is allowed: the last purchase plus AdCD minutes, so an
// F2 of 5 adds 300 seconds. A pack without a video limit gets 0, which is long past, so it has no
// wait.
int64_t NextVideoTime(Pack pack) {
  if (pack->AdLimit <= 0) return 0;
  return UserGiftBagData_Utility::GetCycleActivityShopGiftLastPurchaseTime(pack->Type, pack->ID) +
         ToInt64(GameRule("AdCD").F2 * kSecondsPerMinute);
}

// A video that is ready still shows no dot once all the exploration's rewards are claimed.
bool HasRedDot(Pack pack) {
  return IsVideoOnOffer(pack) && NextVideoTime(pack) <= MyTime::SystemTime() && !IsExplorationAllRewardClaimed();
}

std::vector<Pack> BuildCurrentExplorationGiftList() {
  std::vector<Pack> packs;
  for (const std::string_view cycle : {"once", "daily", "unlimited"}) {
    Append(packs, ShopDataHandler::Instance().GetTypeShopDataList(UserGiftBagData_Utility::ExplorationGiftShopType, -1,
                                                                  true, cycle));
  }
  // False sorts before true, so sold-out packs sink to the end. Array orders the rest, and the ID
  // breaks ties, because this sort is not stable and equal rows could otherwise change places
  // between ticks.
  std::ranges::sort(packs, {}, [](Pack pack) { return std::tuple(IsSoldOut(pack), pack->Array, pack->ID); });
  return packs;
}

void Obtain(const std::string& shopID) {
  const Pack pack = ShopDataHandler::Instance().Get(shopID);
  // Checked again at the press, since the row may show the state of the last tick.
  if (IsSoldOut(pack)) return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));

  int pickaxes = 0;
  // Adds up the pickaxes alone: a reward of 5 pickaxes and 100 of something else gives 5.
  for (const ItemPtr& item : UserItemData_Utility::GetItemsByKeyList(pack->Reward, false))
    pickaxes += item->type == UserItemType::Pickaxe ? item->count : 0;
  const bool isPaid = pack->Price != 0;
  // Captures by value, so the action does not depend on Obtain's locals if it runs after a video.
  // The report waits for Buy to succeed, and therefore sends the pickaxe count as it is after the
  // purchase.
  const Action buy = [=] {
    if (Purchases::Buy(shopID) && pickaxes > 0)
      TrackSdkUtility::exploration_pickaxe_get(isPaid ? "Gift" : "Ad", pickaxes, GetExplorationPickaxeCount(),
                                               ExplorationTurn());
  };
  isPaid ? buy()
         : UI_Utility::GetRewardBtnFun(buy, CycleActivityExplorationShopUI::UIName, 1, 1, {}, NextVideoTime(pack));
}

void ShowPrice(UI_ExplorationShopItem& row, Pack pack) {
  constexpr int kCouponPage = 2, kVideoPage = 4;
  const int coupons = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  const std::string wait = Timestamp_Utility::GetRemainingTimeString(NextVideoTime(pack), Lz().GetText("ShopUI_012"));
  row.m_c1_BuyType->SetIndex(pack->Price != 0);
  row.m_btn_Buy->m_txt_Price->SetText(ShopDataHandler::Instance().GetShopItemPrice(pack->ID));
  // A coupon takes the place of the wait: with 3 coupons the label reads 3, with none it shows the
  // text made from NextVideoTime.
  row.m_obj_Currencty->m_c1_CurrencyType->SetIndex(coupons > 0 ? kCouponPage : kVideoPage);
  UICommon_Utility::CurrencyComText(row.m_obj_Currencty, coupons > 0 ? ToText(coupons) : wait);
}

void BindShopItem(UI_ExplorationShopItem& row, Pack pack) {
  const int left = std::max(UserGiftBagData_Utility::GetRemainingPurchaseCount(pack->ID), 0);
  row.m_c1_BuyState->SetIndex(IsSoldOut(pack));
  row.m_c1_BuyNumbrt->SetIndex(pack->BuyLimit == 0);
  row.m_img_Discount->SetUrl(pack->Discount_UI == 0 ? "" : PackDisplay::Lettering("ShopUI", ToText(pack->Discount_UI)));
  row.m_obj_Red->SetVisible(HasRedDot(pack));
  row.m_txt_ItemName->SetText(Lz().GetText_Shop_Info(pack->ID));
  const std::string limit =
      pack->BuyLimit < 1 ? "" : Lz().GetTextByParam("ShopUI_043", {ToText(pack->BuyLimit), ToText(left)});
  row.m_txt_BuyNumber->SetText(limit);
  row.m_txt_PurchaseLimitation->SetText(limit);
  const ItemList rewards = UserItemData_Utility::GetItemsByKeyList(pack->Reward, false);
  if (!rewards.empty()) UICommon_Utility::FreshRewardItemAll(row.m_obj_ItemAward, rewards.front());
  ShowPrice(row, pack);
  // Rows are bound again at each tick, so the earlier handler is cleared before the new one goes
  // on. The handler keeps the ID and not the row's index, which can change with the sorting.
  for (const Ptr<ui::Widget> button : {Ptr<ui::Widget>(row.m_btn_Buy), Ptr<ui::Widget>(row.m_btn_AdBuy)}) {
    button->onClick.Clear();
    UI_Utility::OnClick(button, row, [id = pack->ID] { Obtain(id); });
  }
}

}  // namespace

bool CycleActivityExplorationShopUI::HasFreePack() {
  return std::ranges::any_of(BuildCurrentExplorationGiftList(), HasRedDot);
}

std::string CycleActivityExplorationShopUI::PickaxeText() {
  const PickaxeState pickaxes = GetExplorationPickaxeDisplayState();
  std::string count = ToText(pickaxes.currentCount);
  // With a cap of 30, a count of 0 turns red, 12 stays plain and 30 or more turns green.
  if (pickaxes.currentCount == 0) count = "[color=#FE3351]" + count + "[/color]";
  if (pickaxes.currentCount >= pickaxes.pickaxeCap) count = "[color=#62ED69]" + count + "[/color]";
  return Lz().GetTextByParam("CycleActivityExplorationUI_007", {count, ToText(pickaxes.pickaxeCap)});
}

void CycleActivityExplorationShopUI::SetUp() {
  HideOnClick(view->m_btn_Touch);
  Purchases::OnGranted().Add(whileLoaded, [this](const ShopData&) { EverySecond(); });
  EverySecond();
}

void CycleActivityExplorationShopUI::EverySecond() {
  const UI_ExplorationShopPanel& panel = *view->m_obj_Panel;
  const std::vector<Pack> packs = BuildCurrentExplorationGiftList();
  panel.m_txt_PropNumber->SetText(PickaxeText());
  // The renderer holds its own copy of the packs, as it can be called after this function has
  // returned.
  panel.m_list_Shop->SetRenderer<UI_ExplorationShopItem>(
      [packs](int index, Ptr<UI_ExplorationShopItem> row) { BindShopItem(*row, packs.at(index)); });
  panel.m_list_Shop->SetItemCount(Count(packs));
}

void CycleActivityExplorationShopUI::ReportShown() {
  // Packs still waiting for their next video count here too, because IsVideoOnOffer ignores the
  // time.
  if (std::ranges::any_of(BuildCurrentExplorationGiftList(), IsVideoOnOffer)) TrackSdkUtility::ad_show(UIName);
}
