/*
 * Draws the limited-time packs in one of two list layouts and sells them. Init reads the packs and
 * the layout afresh, gives the list a renderer with its own copy of the packs and scrolls to the
 * first unbought one; both renderers fill their cells through BindGiftBagCell. A press goes to
 * PressPack, which checks the pack's state again before buying. A granted purchase runs Init once
 * more, so the cells follow the new purchase counts and locks.
 */
#include "ui/screens/events/cycle/CycleActivityGiftBagUI.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/LimitTimePacks.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/UI_CycleActivityGiftBagUI.h"
#include "views/UI_GiftBagTwo.h"
#include "views/UI_GiftBagTwoItem.h"

REGISTER_SCREEN(CycleActivityGiftBagUI);

namespace {

using Packs = std::vector<Ptr<const ShopData>>;
using namespace UserCycleActivityData_Utility;

// The values double as page numbers for a cell's m_c1_Type, so their order must match the view's
// pages.
enum PackState { kPackLocked, kPackBuyable, kPackSoldOut };

bool IsUnbought(Ptr<const ShopData> pack) {
  return UserGiftBagData_Utility::GetLimitTimeGiftPackPurchaseCount(pack->ID) == 0;
}
// A price of 0 is not enough: with AdLimit also 0, the pack is given without a video.
bool IsForVideo(const ShopData& pack) { return pack.Price == 0 && pack.AdLimit != 0; }

PackState GetGiftBagStateIndex(Ptr<const ShopData> pack) {
  if (!UserGiftBagData_Utility::IsLimitTimeGiftPackUnlocked(pack->ID)) return kPackLocked;
  return IsUnbought(pack) ? kPackBuyable : kPackSoldOut;
}

void PressPack(const std::string& shopID) {
  const Ptr<const ShopData> pack = ShopDataHandler::Instance().Get(shopID);
  // Worked out at the press, since the state may have changed after the cell was drawn. Locked and
  // sold-out packs get the same tip.
  if (GetGiftBagStateIndex(pack) != kPackBuyable)
    return UI_Utility::ShowTip(Lz().GetText("CycleActivityGiftBagUI_007"));
  PlaySound(SoundAssetsEnum::Click);
  // Holds its own copy of the ID, because the video path takes the action as a callback that may
  // run after this call has returned.
  const Action buy = [shopID] { Purchases::Buy(shopID); };
  // A pack is taken once, so it has no cooldown to wait for.
  IsForVideo(*pack) ? UI_Utility::GetRewardBtnFun(buy, "CyleActivityGiftBagUI", 1) : buy();
}

void ShowPackPrice(UI_GiftBagBuyBtn& button, const ShopData& pack) {
  constexpr int kCouponPage = 2, kVideoPage = 4;
  const std::string free = Lz().GetText("ShopUI_012");
  button.m_c1_Currency->SetIndex(!IsForVideo(pack));
  button.m_txt_Txt->SetText(pack.Price != 0 ? ShopDataHandler::Instance().GetShopItemPrice(pack.ID) : free);
  // With coupons in hand the button shows their count, otherwise the video page and the word for
  // free.
  const int coupons = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  button.m_obj_CurrencyType->m_c1_CurrencyType->SetIndex(coupons > 0 ? kCouponPage : kVideoPage);
  UICommon_Utility::CurrencyComText(button.m_obj_CurrencyType, coupons > 0 ? ToText(coupons) : free);
}

template <class Cell>
void BindGiftBagCell(Cell& cell, Ptr<const ShopData> pack) {
  const PackState state = GetGiftBagStateIndex(pack);
  cell.m_c1_Type->SetIndex(state);
  cell.m_txt_OutOfStock->SetText(Lz().GetText("ShopUI_039"));
  cell.m_btn_Buy->m_c1_objType->SetIndex(state == kPackLocked);
  ShowPackPrice(*cell.m_btn_Buy, *pack);
  cell.m_btn_Buy->onClick.Set(cell, [id = pack->ID] { PressPack(id); });
  UICommon_Utility::FreshRewardItemList(cell.m_list_Reward,
                                        UserItemData_Utility::GetItemsByKeyList(pack->Reward, false));
}

/// Two packs a row, which runs to the right and to the left by turns.
void FillZigZagRow(UI_GiftBagTwoItem& row, int index, const Packs& packs) {
  constexpr int kTurnLength = 4;
  const bool runsLeft = index % 2 == 1;
  const auto place = [&](UI_GiftBagOne& cell, int pack) {
    if (!HasIndex(packs, pack)) return;
    // The last pack takes page 4, the others cycle through 0 to 3: six packs get 0, 1, 2, 3, 0, 4.
    cell.m_c1_Pos->SetIndex(pack + 1 == Count(packs) ? kTurnLength : pack % kTurnLength);
    BindGiftBagCell(cell, packs[pack]);
  };
  row.m_c1_direction_->SetIndex(runsLeft);
  // The earlier pack goes where the row starts: row 0 puts pack 0 in m_obj_One and pack 1 in
  // m_obj_Two, row 1 puts pack 2 in m_obj_Two2 and pack 3 in m_obj_One.
  place(runsLeft ? *row.m_obj_Two2 : *row.m_obj_One, 2 * index);
  place(runsLeft ? *row.m_obj_One : *row.m_obj_Two, 2 * index + 1);
  // A lone last pack gets its own look from the second row on. A single pack is laid out as any first row, without
  // the empty place beside it.
  const bool hasSecond = HasIndex(packs, 2 * index + 1);
  row.m_c1_Show->SetIndex(hasSecond || index == 0 ? 0 : runsLeft ? 2 : 1);
  row.m_obj_Two->SetVisible(!runsLeft && hasSecond);
}

void ScrollListItemToCenter(ui::List& list, int index) {
  if (index < 0 || index >= list.ItemCount()) return;
  const Ptr<ui::ScrollPane> pane = list.Scroll();
  // Takes all rows as equally high. With 10 rows in 2000 units, row 3 has its middle at 700; a
  // view of 600 then scrolls to 400. The clamp keeps the first and last rows from scrolling past
  // the ends.
  const float middle = pane->ContentSize().y * (index + 0.5f) / list.ItemCount();
  pane->SetPosition(Clamp(middle - pane->ViewSize().y / 2, 0, pane->MaxPosition()), true);
}

}  // namespace

bool CycleActivityGiftBagUI::ShouldAutoCloseByActivityState() {
  return !GetCycleActivityOpenState(CycleActivityType::LimitTimeGiftPack);
}

void CycleActivityGiftBagUI::SetUp() {
  const UI_CycleActivityPanel& panel = *view->m_obj_Panel;
  HideOnClick(view->m_btn_Touch);
  HideOnClick(panel.m_btn_Close);
  panel.m_txt_GiftBagDiscount0->SetText(Lz().GetText("CycleActivityGiftBagUI_003") + "%");
  panel.m_txt_GiftBagDiscount1->SetText(Lz().GetText("CycleActivityGiftBagUI_004") + "%");
  Purchases::OnGranted().Add(whileLoaded, [this](const ShopData&) { Init(); });
  Init();
  EverySecond();
}

void CycleActivityGiftBagUI::Init() {
  if (!view) return;
  const UI_CycleActivityPanel& panel = *view->m_obj_Panel;
  const Packs packs = UserGiftBagData_Utility::GetLimitTimeGiftPackList();
  // Once all are bought, the search ends at the count and the last pack is used instead. An empty
  // list gives -1, which ScrollListItemToCenter lets pass without scrolling.
  const int next = std::min<int>(std::ranges::find_if(packs, IsUnbought) - packs.begin(), Count(packs) - 1);
  const int layout = UserGiftBagData_Utility::GetLimitTimeGiftPackUILayoutIndex();
  panel.m_c1_Type->SetIndex(layout);

  if (layout == 0) {
    // The renderer copies the packs, as the list may call it after Init has returned.
    panel.m_list_GiftOne->SetRenderer<UI_GiftBagTwoItem>(
        [packs](int index, Ptr<UI_GiftBagTwoItem> row) { FillZigZagRow(*row, index, packs); });
    // Rounds up, so five packs make three rows, the last with one pack.
    panel.m_list_GiftOne->SetItemCount((Count(packs) + 1) / 2);
    ScrollListItemToCenter(*panel.m_list_GiftOne, next / 2);
  } else {
    panel.m_list_GiftTwo->SetRenderer<UI_GiftBagTwo>([packs](int index, Ptr<UI_GiftBagTwo> row) {
      row->m_c1_Arrows->SetIndex(index + 1 == Count(packs));
      BindGiftBagCell(*row, packs.at(index));
    });
    panel.m_list_GiftTwo->SetItemCount(Count(packs));
    ScrollListItemToCenter(*panel.m_list_GiftTwo, next);
  }
}

void CycleActivityGiftBagUI::EverySecond() {
  ShowTimeLeft(*view->m_obj_Panel->m_obj_GiftBagTime->m_txt_GiftBagTime, "CycleActivityGiftBagUI_001",
               GetCycleActivityCountDown(CycleActivityType::LimitTimeGiftPack), "#ffffff");
}

void CycleActivityGiftBagUI::ReportShown() {
  const Packs packs = UserGiftBagData_Utility::GetLimitTimeGiftPackList();
  const auto next = std::ranges::find_if(packs, IsUnbought);
  // With every pack bought there is no next one to name, and nothing is reported.
  if (next != packs.end())
    TrackSdkUtility::limit_giftpack_show(openType, (*next)->ID, GetCycleActivityGiftBagCumRecharge());
}
