/*
 * Sells a holiday's packs on two panels, switched by the controller m_c1_list: a winding sequence
 * of one-time packs, and the paid packs drawn by HolidayPaidPage. Init chooses the panel from what
 * has been bought, and a press on a card goes through PressCard to Purchases. The grant comes back
 * through the listener set in the constructor to SetBuyAct, which redraws, changes panel or closes
 * the screen. Nothing about a card's state is stored: it is worked out from the purchase records
 * at each drawing. EverySecond closes the screen when the holiday ends and keeps video cooldowns
 * running.
 */
#include "ui/screens/events/holiday/TimeActivityTwoGiftBagUI.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/TimeActivityTwoUI/UI_Obj_GiftBagList_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityGiftListPanel.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityPacksInfoUI_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityPacksUI_Two.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoGiftBagUI.h"
#include "views/UI_CurrencyCom.h"
#include "views/UI_GiftBagBuyBtn.h"
#include "views/UI_GiftBagOne.h"
#include "views/UI_GiftBagTwoItem.h"

REGISTER_SCREEN(TimeActivityTwoGiftBagUI);

namespace holiday_two_gift_bags {

using Packs = std::vector<Ptr<const ShopData>>;
// The values are pages of m_c1_list, so their order must match the view.
enum PanelPage { kPaidPanel, kSequencePanel };
// Card positions repeat after two rows of two cards, pages 0 to 3; page 4 is kept for the last
// card of the sequence.
constexpr int kTurnLength = 4, kLastCardPage = 4;

// A price of zero alone is not enough: without an ad limit the pack is simply free and is bought
// without a video.
bool IsForVideo(const ShopData& pack) { return pack.Price == 0 && pack.AdLimit != 0; }

/// The sequence number in a shop type like "Holiday2GiftPack_3"; 0 if it has none.
int SequenceNumber(std::string_view type, std::string_view shopType) {
  // The underscore is part of the prefix, so the bare shop type yields 0. Text that is no number
  // and negative numbers yield 0 as well, which lets callers reject them all with one test for
  // less than 1.
  const std::string prefix = std::string(shopType) + "_";
  if (shopType.empty() || !type.starts_with(prefix)) return 0;
  return std::max(TryParseInt(type.substr(prefix.size())).value_or(0), 0);
}

std::string Lowered(std::string_view text) {
  std::string lower(text);
  // The letter is taken as unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

}  // namespace holiday_two_gift_bags

// The paid page knows nothing of this screen and reaches it through these callbacks. The one
// before a buy sets the flag that SetBuyAct reads when the grant arrives, to decide whether to
// close.
TimeActivityTwoGiftBagUI::TimeActivityTwoGiftBagUI()
    : paid({.close = [this] { Hide(); },
            .beforeBuy = [this] { pendingCloseOnCurrentHolidayPaidGiftBagSoldOut = true; },
            .afterBuy = [] { HolidayScreens::RefreshHubPacks(Holiday::HubName); },
            .showPaid =
                [this] {
                  view->m_obj_Panel->m_c1_list->SetIndex(holiday_two_gift_bags::kPaidPanel);
                  view->m_obj_Panel->m_obj_List->SetVisible(true);
                },
            .showSequence = [this] { ShowSequencePage(); }}) {
  paid.withSequenceEntry = true;
  // The listener is added on construction, not on load, so it can fire while nothing is shown;
  // SetBuyAct checks for that itself.
  Purchases::OnGranted().Add(this, [this](const ShopData& pack) {
    // The pack's type is traced to its holiday and then to that holiday's main screen, which
    // leaves out packs of other generations and packs that belong to no holiday.
    const std::string holiday = UserActivity_Utility::GetTimeActivityTypeByGiftPackShopType(pack.Type);
    if (!holiday.empty() && UserActivity_Utility::GetTimeActivityMainUIName(holiday) == "TimeActivityTwoMainUI")
      SetBuyAct(pack.ID);
  });
}

std::string TimeActivityTwoGiftBagUI::GiftPackShopType() const {
  return UserActivity_Utility::GetTimeActivityGiftPackShopType(showTimeActivityType);
}

// Sets the artwork and texts that do not depend on the holiday, then binds the initial holiday
// with no particular pack asked for.
void TimeActivityTwoGiftBagUI::OnLoad() {
  PopIn();
  const TimeActivityTwoUI::UI_TimeActivityPacksUI_Two& panel = *view->m_obj_Panel;
  const TimeActivityTwoUI::UI_TimeActivityGiftListPanel& sequence = *panel.m_obj_ListPack;
  view->m_btn_Touch->onClick.Add(view->m_btn_Touch, [this] { Hide(); });
  HideOnClick(sequence.m_btn_Close);
  HideOnClick(panel.m_obj_Info->m_btn_Close);
  sequence.m_img_Bg->SetUrl(ResPath::GetItem_UIBG("bg_1800_big", ".png"));
  sequence.m_img_Lighting->SetUrl(ResPath::GetItem_UIBG("Abattoir/bg_cj_01_Abattoir", ".png"));
  sequence.m_img_Box->SetUrl(ResPath::GetItem_UIBG("Abattoir/hd_01_Abattoir", ".png"));
  sequence.m_img_Box1->SetUrl(ResPath::GetItem_UIBG("bg_top_lb0a", ".png"));

  view->m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  sequence.m_txt_GiftBagInfo->SetText(Lz().GetText("CycleActivityGiftBagUI_002"));
  sequence.m_txt_GiftBagDiscount0->SetText(Lz().GetText("TimeActivityGiftBagUI_006_Abattoir") + "%");
  sequence.m_txt_GiftBagName0->SetText(Lz().GetText("TimeActivityGiftBagUI_005_Abattoir"));
  const TimeActivityTwoUI::UI_TimeActivityPacksInfoUI_Two& info = *panel.m_obj_Info;
  info.m_n36->SetUrl(ResPath::GetItem_UIBG("Abattoir/bg_cj_01_Abattoir", ".png"));
  info.m_n35->SetUrl(ResPath::GetItem_UIBG("Abattoir/bg_vip_big02_Abattoir", ".png"));
  info.m_n71->SetUrl(ResPath::GetItem_UIBG("Abattoir/bg_cj_01_1_Abattoir", ".png"));
  info.m_n39->SetUrl(ResPath::GetItem_UIBG("Abattoir/bg_top_js02_Abattoir", ".png"));
  info.m_img_Hero->SetUrl(ResPath::GetItem_UIBG("Abattoir/hd_01_Abattoir", ".png"));
  Init(GetInitialActivityType(), {});  // The opener's own follows.
}

// A buy that was started but not finished must not close the screen on some later purchase, so the
// flag is dropped with every closing.
void TimeActivityTwoGiftBagUI::Hide() {
  pendingCloseOnCurrentHolidayPaidGiftBagSoldOut = false;
  HolidayScreen::Hide();
}

void TimeActivityTwoGiftBagUI::Init(std::string_view activityType, std::string_view giftBagID) {
  const std::string type(activityType), given(giftBagID);  // Either may be one of the fields written below.
  // This must be worked out before the fields are overwritten, since it compares the old holiday
  // with the new. The selection is kept only when the same holiday is bound again on a shown
  // screen, a pack is already selected and the caller names none.
  const bool keepsSelection =
      isShow && !showTimeActivityType.empty() && showTimeActivityType == type && !paid.bagID.empty() && given.empty();
  showTimeActivityType = type;
  if (!given.empty()) paid.bagID = given;
  if (!view) return;  // It closed itself while opening.
  if (!showTimeActivityType.empty() && !UserActivity_Utility::IsTimeActivityOpen(showTimeActivityType)) {
    UI_Utility::ShowTip(Lz().GetText("Tip_042"));
    return Hide();
  }
  // The paid packs come only after the whole sequence, however the screen was reached before.
  if (!keepsSelection || !AreAllListGiftPurchased()) return RefreshGiftBagView();
  RefreshGiftBagOne();
  RefreshHolidayPaidGiftBagViewKeepCurrent();
}

// Chooses the panel afresh: the paid packs if the whole sequence is bought and there are any,
// otherwise the sequence. It moves the paid selection to the first unbought pack, so callers that
// want to keep the selection use RefreshHolidayPaidGiftBagViewKeepCurrent.
void TimeActivityTwoGiftBagUI::RefreshGiftBagView() {
  if (!view) return;
  RefreshGiftBagOne();
  const holiday_two_gift_bags::Packs packs =
      UserTimeActivityData_Utility::GetOrderedHolidayPaidGiftBagList(showTimeActivityType);
  const TimeActivityTwoUI::UI_TimeActivityPacksUI_Two& panel = *view->m_obj_Panel;
  if (AreAllListGiftPurchased() && !packs.empty()) {
    // The result is held within the list: with 3 packs, an index of 3 becomes 2 and one of -1
    // becomes 0.
    paid.currentHolidayPaidGiftBagIndex =
        std::max(std::min(HolidayPaidPage::FirstUnbought(packs), Count(packs) - 1), 0);
    panel.m_c1_list->SetIndex(holiday_two_gift_bags::kPaidPanel);
    panel.m_obj_List->SetVisible(true);
    RefreshHolidayPaidGiftBagView(HolidayPaidPage::VisibleCount(packs));
  } else {
    panel.m_c1_list->SetIndex(holiday_two_gift_bags::kSequencePanel);
    // The selector is hidden here because the paid packs are not available yet; ShowSequencePage
    // leaves it visible, as the player needs it to go back.
    panel.m_obj_List->SetVisible(false);
  }
}

// The paid panel is switched on before drawing; if Draw returns false, the screen falls back to
// the sequence without the selector.
void TimeActivityTwoGiftBagUI::RefreshHolidayPaidGiftBagView(int visibleCount) {
  const TimeActivityTwoUI::UI_TimeActivityPacksUI_Two& panel = *view->m_obj_Panel;
  panel.m_c1_list->SetIndex(holiday_two_gift_bags::kPaidPanel);
  if (!paid.Draw(*panel.m_obj_Info, panel.m_obj_List.Get(), showTimeActivityType, visibleCount)) {
    panel.m_c1_list->SetIndex(holiday_two_gift_bags::kSequencePanel);
    panel.m_obj_List->SetVisible(false);
  }
}

void TimeActivityTwoGiftBagUI::RefreshHolidayPaidGiftBagViewKeepCurrent() {
  const holiday_two_gift_bags::Packs packs =
      UserTimeActivityData_Utility::GetOrderedHolidayPaidGiftBagList(showTimeActivityType);
  const int visibleCount = HolidayPaidPage::VisibleCount(packs);
  // With no visible pack the range for the clamp below would be 0 to -1. RefreshGiftBagView does
  // not call back into this method, so the two cannot loop.
  if (visibleCount < 1) return RefreshGiftBagView();
  // The pack is looked up by ID first, since its place may have changed; the old index serves only
  // if the ID is gone. The clamp then keeps to the visible packs: with 3 visible, index 4 becomes
  // 2.
  const auto found = std::ranges::find(packs, paid.bagID, &ShopData::ID);
  const int index = found == packs.end() ? paid.currentHolidayPaidGiftBagIndex : int(found - packs.begin());
  paid.currentHolidayPaidGiftBagIndex = Clamp(index, 0, visibleCount - 1);
  RefreshHolidayPaidGiftBagView(visibleCount);
}

void TimeActivityTwoGiftBagUI::ShowSequencePage() {
  if (!view) return;
  const TimeActivityTwoUI::UI_TimeActivityPacksUI_Two& panel = *view->m_obj_Panel;
  // An index of -1 means that no paid pack is selected. It is set before the selector's lists are
  // refreshed so that they draw with it.
  paid.currentHolidayPaidGiftBagIndex = -1;
  panel.m_c1_list->SetIndex(holiday_two_gift_bags::kSequencePanel);
  panel.m_obj_List->SetVisible(true);
  RefreshGiftBagOne();
  panel.m_obj_List->m_obj_List->Refresh();
  panel.m_obj_List->m_obj_BtnList->Refresh();
  paid.CenterSelectListItem(*panel.m_obj_List->m_obj_List, 1);
  paid.CenterSelectListItem(*panel.m_obj_List->m_obj_BtnList, 0);
}

// The sequence.

std::vector<Ptr<const ShopData>> TimeActivityTwoGiftBagUI::GetHolidayOncePaidGiftBagList() const {
  // Builds the sequence from the whole shop table: packs limited to "once", in any letter case,
  // whose type carries a sequence number of at least 1. A repeated ID is kept only the first time.
  // An empty shop type gives an empty sequence.
  const std::string shopType = GiftPackShopType();
  if (shopType.empty()) return {};
  holiday_two_gift_bags::Packs packs;
  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetDatas()) {
    if (pack->ID.empty() || pack->Type.empty() || holiday_two_gift_bags::Lowered(pack->LimitCycle) != "once") continue;
    if (holiday_two_gift_bags::SequenceNumber(pack->Type, shopType) < 1) continue;
    if (std::ranges::find(packs, pack->ID, &ShopData::ID) == packs.end()) packs.push_back(pack);
  }
  // The number is compared as an integer, so type 10 comes after type 9; Array and then ID settle
  // ties. This order is also the order of unlocking, because each pack depends on the one before
  // it.
  std::ranges::stable_sort(packs, {}, [&](Ptr<const ShopData> pack) {
    return std::tuple(holiday_two_gift_bags::SequenceNumber(pack->Type, shopType), pack->Array, pack->ID);
  });
  return packs;
}

bool TimeActivityTwoGiftBagUI::IsGiftBagPurchasedInTimeActivity(const ShopData& pack) const {
  if (pack.ID.empty() || pack.Type.empty()) return false;
  // Types starting with "Holiday" are counted per holiday, so a purchase counts for the holiday
  // shown; other types rely on the pack's own sold-out state.
  if (pack.Type.starts_with("Holiday"))
    return UserGiftBagData_Utility::GetTimeActivityGiftPurchaseCount(showTimeActivityType, pack.ID) > 0;
  return HolidayPacks::IsSoldOut(pack);
}

// The first pack is open from the start, and each later one needs only its direct predecessor
// bought. With A bought and B not, B is open and C is locked. A pack outside the sequence is never
// open.
bool TimeActivityTwoGiftBagUI::IsGiftBagUnlockedByVisibleTypeSequence(const ShopData& pack) const {
  const holiday_two_gift_bags::Packs packs = GetHolidayOncePaidGiftBagList();
  const auto found = std::ranges::find(packs, pack.ID, &ShopData::ID);
  if (pack.Type.empty() || found == packs.end()) return false;
  return found == packs.begin() || IsGiftBagPurchasedInTimeActivity(**(found - 1));
}

TimeActivityTwoGiftBagUI::PackState TimeActivityTwoGiftBagUI::GetGiftBagStateIndex(const ShopData& pack) const {
  // Bought has to be tested first, because a bought pack can also meet the condition for being
  // unlocked.
  if (IsGiftBagPurchasedInTimeActivity(pack)) return kBought;
  return IsGiftBagUnlockedByVisibleTypeSequence(pack) ? kUnlocked : kLocked;
}

bool TimeActivityTwoGiftBagUI::AreAllListGiftPurchased() const {
  // This is true for an empty sequence, so a holiday without one goes straight to its paid packs.
  return std::ranges::all_of(GetHolidayOncePaidGiftBagList(),
                             [this](Ptr<const ShopData> pack) { return IsGiftBagPurchasedInTimeActivity(*pack); });
}

int TimeActivityTwoGiftBagUI::GetFirstUnpurchasedGiftIndex() const {
  const holiday_two_gift_bags::Packs packs = GetHolidayOncePaidGiftBagList();
  for (int index = 0; index < Count(packs); ++index) {
    if (GetGiftBagStateIndex(*packs[index]) == kUnlocked) return index;
  }
  // There is no open pack when the sequence is empty or wholly bought; RefreshGiftBagOne then
  // scrolls to the last row.
  return -1;
}

void TimeActivityTwoGiftBagUI::RefreshGiftBagOne() {
  // Cleared before the rows are drawn, since BindGiftBagCell sets it again for any card still
  // waiting on a cooldown.
  needRefreshAdCooldownText = false;
  const holiday_two_gift_bags::Packs packs = GetHolidayOncePaidGiftBagList();
  ui::List& rows = *view->m_obj_Panel->m_obj_ListPack->m_list_GiftOne;
  std::vector<std::string> ids;
  for (const Ptr<const ShopData> pack : packs) ids.push_back(pack->ID);
  // The renderer outlives this call, so it holds its own copy of the IDs and looks the packs up at
  // each drawing.
  rows.SetRenderer<UI_GiftBagTwoItem>([this, ids](int index, Ptr<UI_GiftBagTwoItem> row) {
    holiday_two_gift_bags::Packs rowsPacks;
    for (const std::string& id : ids) rowsPacks.push_back(ShopDataHandler::Instance().Get(id));
    RenderGiftBagOneItem(index, *row, rowsPacks);
  });
  // Two cards share a row, rounded up: 5 packs need 3 rows.
  rows.SetItemCount((Count(packs) + 1) / 2);
  if (skipAutoScrollToUnpurchased || rows.ItemCount() == 0) return;
  const int next = GetFirstUnpurchasedGiftIndex();
  // Pack 5, counted from 0, sits in row 5 / 2 = 2.
  ScrollListItemToCenter(rows, next < 0 ? rows.ItemCount() - 1 : next / 2);
}

// Lays the sequence out as a winding path, odd rows running the other way. Row 0 puts pack 0 in
// m_obj_One and pack 1 in m_obj_Two; row 1 puts pack 2 in m_obj_Two2 and pack 3 in m_obj_One; row
// 2 is like row 0 again.
void TimeActivityTwoGiftBagUI::RenderGiftBagOneItem(int index, UI_GiftBagTwoItem& row,
                                                    const holiday_two_gift_bags::Packs& packs) {
  const int rowCount = (Count(packs) + 1) / 2;
  if (index < 0 || index >= rowCount) return;
  const bool runsLeft = index % 2 == 1;
  const auto place = [&](UI_GiftBagOne& card, int pack) {
    // The last row of an odd sequence has no second pack, so that card is left unbound.
    if (!HasIndex(packs, pack)) return;
    const PackState state = GetGiftBagStateIndex(*packs[pack]);
    card.m_c1_Type->SetIndex(state);
    // With 6 packs the pages are 0, 1, 2, 3, 0 and 4.
    card.m_c1_Pos->SetIndex(pack + 1 == Count(packs) ? holiday_two_gift_bags::kLastCardPage
                                                     : pack % holiday_two_gift_bags::kTurnLength);
    BindGiftBagCell(card, *packs[pack], state);
  };
  row.m_c1_direction_->SetIndex(runsLeft);
  place(runsLeft ? *row.m_obj_Two2 : *row.m_obj_One, 2 * index);
  place(runsLeft ? *row.m_obj_One : *row.m_obj_Two, 2 * index + 1);
  // Marks a last row with one card. With 3 packs that is row 1, which runs left and gets page 2;
  // with 5 it is row 2, which gets page 1. A single pack in row 0 keeps page 0.
  const bool isLoneLast = Count(packs) % 2 == 1 && index == rowCount - 1 && index != 0;
  row.m_c1_Show->SetIndex(!isLoneLast ? 0 : runsLeft ? 2 : 1);
}

// Fills in one of three kinds of button: a price, a video or coupon, or plain free. For a video
// pack, any coupon held takes precedence and its count is shown; only without one does the
// cooldown matter.
void TimeActivityTwoGiftBagUI::BindGiftBagCell(UI_GiftBagOne& card, const ShopData& pack, PackState state) {
  UI_GiftBagBuyBtn& buy = *card.m_btn_Buy;
  card.m_txt_OutOfStock->SetText(Lz().GetText("ShopUI_039"));
  buy.m_c1_objType->SetIndex(state == kLocked);
  const std::string free = Lz().GetText("ShopUI_012");
  if (pack.Price != 0) {
    buy.m_c1_Currency->SetIndex(1);
    buy.m_txt_Txt->SetText(ShopDataHandler::Instance().GetShopItemPrice(pack.ID));
  } else if (holiday_two_gift_bags::IsForVideo(pack)) {
    buy.m_c1_Currency->SetIndex(0);
    const int coupons = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
    buy.m_obj_CurrencyType->m_c1_CurrencyType->SetIndex(coupons < 1 ? HolidayPacks::kVideoPage
                                                                    : HolidayPacks::kCouponPage);
    std::string caption = ToText(coupons);
    if (coupons < 1) {
      const int64_t end = HolidayPacks::AdCooldownEnd(pack);
      const bool isWaiting = HolidayPacks::AdCooldownSeconds() > 0 && MyTime::SystemTime() < end;
      // Added with "or", so that a card that is not waiting cannot clear what another card has
      // set.
      needRefreshAdCooldownText |= isWaiting;
      caption = isWaiting ? Timestamp_Utility::GetRemainingTimeString(end, free) : free;
    }
    UICommon_Utility::CurrencyComText(buy.m_obj_CurrencyType, caption);
  } else {
    buy.m_c1_Currency->SetIndex(1);
    buy.m_txt_Txt->SetText(free);
  }
  // Only the ID is captured, so PressCard looks up the pack and its state at the time of the press
  // rather than at the time of drawing.
  buy.onClick.Set(&buy, [this, id = pack.ID] { PressCard(id); });
  UICommon_Utility::FreshRewardItemList(card.m_list_Reward,
                                        UserItemData_Utility::GetItemsByKeyList(pack.Reward, false));
}

void TimeActivityTwoGiftBagUI::PressCard(const std::string& shopID) {
  const Ptr<const ShopData> pack = ShopDataHandler::Instance().Get(shopID);
  // Missing, locked and already bought packs all end here with the same tip.
  if (!pack || GetGiftBagStateIndex(*pack) != kUnlocked)
    return UI_Utility::ShowTip(Lz().GetText("CycleActivityGiftBagUI_007"));
  PlaySound(SoundAssetsEnum::Click);
  const Action buy = [shopID] { Purchases::Buy(shopID); };
  // Priced and plainly free packs are bought at once; for a video pack the purchase is handed to
  // GetRewardBtnFun together with the end of the cooldown.
  if (!holiday_two_gift_bags::IsForVideo(*pack)) return buy();
  const int64_t end =
      HolidayPacks::AdCooldownSeconds() > 0 ? HolidayPacks::AdCooldownEnd(*pack) : UI_Utility::kNoCooldown;
  UI_Utility::GetRewardBtnFun(buy, "CyleActivityGiftBagUI", 1, 1, {}, end);
}

void TimeActivityTwoGiftBagUI::ScrollListItemToCenter(ui::List& list, int itemIndex) const {
  const Ptr<ui::ScrollPane> pane = list.Scroll();
  if (itemIndex < 0 || itemIndex >= list.ItemCount() || !pane) return;
  // The list is scrolled to the row first, and only then is the row's cell asked for, which may
  // still be absent.
  list.ScrollToView(itemIndex);
  const Ptr<ui::Widget> row = list.CellOf(itemIndex);
  if (!row) return;
  // Puts the row's middle at the view's middle: a row at 600 with height 200 in a view of 500
  // gives 600 + 100 - 250 = 450. The clamp below stops rows near either end from scrolling past
  // the content.
  const float middle = row->Position().y + row->Height() * 0.5f - pane->ViewSize().y * 0.5f;
  pane->SetPosition(Clamp(middle, 0, std::max(0.0f, pane->MaxPosition())), /*animated=*/true);
}

// After a grant.

void TimeActivityTwoGiftBagUI::SetBuyAct(std::string_view purchasedBagID) {
  using namespace UserTimeActivityData_Utility;
  const std::string bought(purchasedBagID);
  // Grants that arrive while the screen is closed change nothing here.
  if (bought.empty() || !view || !isShow) return;
  const TimeActivityTwoUI::UI_TimeActivityPacksUI_Two& panel = *view->m_obj_Panel;
  // The two session values are written together: the last bought ID is kept only with a sold-out
  // mark and is emptied otherwise.
  const auto mark = [&](bool soldOut) {
    SetTimeActivitySurpassGiftBagSessionSoldOut(showTimeActivityType, soldOut);
    SetTimeActivitySurpassGiftBagLastBought(showTimeActivityType, soldOut ? bought : "");
  };

  if (panel.m_c1_list->Index() == holiday_two_gift_bags::kSequencePanel) {
    RefreshGiftBagOne();
    const holiday_two_gift_bags::Packs sequence = GetHolidayOncePaidGiftBagList();
    // Closing takes both conditions: the pack belongs to the sequence, and with it the whole
    // sequence is bought. A grant from outside the sequence just redraws below.
    if (std::ranges::find(sequence, bought, &ShopData::ID) != sequence.end() && AreAllListGiftPurchased()) {
      mark(true);
      if (HolidayHubScreen* hub = HolidayScreens::ShownHub(Holiday::HubName)) hub->UpdateGiftBagButtonState();
      return Hide();
    }
    mark(false);
    return RefreshGiftBagView();
  }

  const holiday_two_gift_bags::Packs packs = GetOrderedHolidayPaidGiftBagList(showTimeActivityType);
  if (packs.empty()) return;
  const auto found = std::ranges::find(packs, bought, &ShopData::ID);
  // The bought pack and all packs before it must be sold out: buying B while A is still on sale
  // does not count. The test against the end comes first because found + 1 would otherwise be
  // invalid.
  const bool isSoldOutInOrder =
      found != packs.end() &&
      std::all_of(packs.begin(), found + 1, [](Ptr<const ShopData> pack) { return HolidayPacks::IsSoldOut(*pack); });
  if (isSoldOutInOrder) {
    mark(true);
    if (HolidayHubScreen* hub = HolidayScreens::ShownHub(Holiday::HubName)) hub->UpdateGiftBagButtonState();
    // The flag is read and cleared in one step, so one buy can close the screen at most once.
    // Without it the screen stays open and redraws.
    if (std::exchange(pendingCloseOnCurrentHolidayPaidGiftBagSoldOut, false)) return Hide();
  } else {
    pendingCloseOnCurrentHolidayPaidGiftBagSoldOut = false;
    mark(false);
  }
  RefreshHolidayPaidGiftBagViewKeepCurrent();
}

// Every second.

bool TimeActivityTwoGiftBagUI::ShouldAutoCloseByActivityState() const {
  // With no holiday bound yet there is nothing that could be over.
  return !showTimeActivityType.empty() && !UserActivity_Utility::IsTimeActivityOpen(showTimeActivityType);
}

void TimeActivityTwoGiftBagUI::RefreshGiftBagCountdownIfNeeded() {
  if (!needRefreshAdCooldownText || !view) return;
  // RefreshGiftBagOne would otherwise scroll back to the next open pack every second, against the
  // player's own scrolling. The redraw also works out the cooldown flag anew, so the refreshes
  // stop once no drawn card is waiting.
  skipAutoScrollToUnpurchased = true;
  RefreshGiftBagOne();
  skipAutoScrollToUnpurchased = false;
}

void TimeActivityTwoGiftBagUI::EverySecond() {
  // IsOver always answers false for this screen, so the end of the holiday is handled here, with a
  // tip, before the view is touched.
  if (ShouldAutoCloseByActivityState()) {
    UI_Utility::ShowTip(Lz().GetText("Tip_042"));
    return Hide();
  }
  if (view->m_obj_Panel->m_c1_list->Index() == holiday_two_gift_bags::kSequencePanel) RefreshGiftBagCountdownIfNeeded();
}
