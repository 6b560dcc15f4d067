/*
 * Draws a holiday's gift packs on two pages, a list of daily and unlimited packs and a single paid
 * pack in detail, and carries presses on them to the purchase. The list is ordered by id, and the
 * same ordering is computed again each second to tell whether cells must be rebuilt or only
 * refreshed. The paid page works out how many packs are visible from the purchases made, then
 * draws the detail, the selector and the dots around one shared index. The screen picks the page
 * when it is initialised. A granted pack comes back through the purchase event, which books the
 * result and then redraws or hides the screen.
 */
#include "ui/screens/events/holiday/TimeActivityGiftBagUI.h"

#include "config/tables/rules/GameRuleData.h"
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
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/NewYearUI/UI_GetNoDiscountPacksBtn.h"
#include "views/NewYearUI/UI_GiftBagSelectItem.h"
#include "views/NewYearUI/UI_Obj_GiftBagList.h"
#include "views/NewYearUI/UI_TimeActivityGiftBagUI.h"
#include "views/NewYearUI/UI_TimeActivityPacksInfoUI.h"
#include "views/NewYearUI/UI_TimeGiftBagItem.h"
#include "views/NewYearUI/UI_TimeMoreActivityPacksUI.h"
#include "views/NewYearUI/UI_btn_GiftBagIndexList.h"
#include "views/UI_CurrencyCom.h"

REGISTER_SCREEN(TimeActivityGiftBagUI);

namespace holiday_gift_bags {

using namespace UserGiftBagData_Utility;
using Packs = std::vector<Ptr<const ShopData>>;

// The same place name goes with the report of a shown offer and with the press that claims it.
constexpr std::string_view kAdPlace = "TimeActivityGiftBagUI";
// Both enums are handed straight to controllers as page indexes, so their order is tied to the
// pages of the views.
enum BagPage { kPaidPage, kListPage };
enum CellType { kFreeCell, kLimitedCell, kUnlimitedCell };

int Remaining(const ShopData& pack) { return GetRemainingPurchaseCount(pack.ID); }

/// A cell counts what is left of a pack, the store counts what was bought: each says which with its own words.
std::string LeftText(const ShopData& pack) {
  return Lz().GetTextByParam("TimeActivityGiftBagUI_05", {ToText(pack.BuyLimit), ToText(Remaining(pack))});
}

/// The discount badge is a picture with the number in the player's language.
std::string DiscountPicture(int percent) {
  return ResPath::GetText_Icon(Lz().GetText_Image_Icon("ShopUI", ToText(percent)), ".png");
}

}  // namespace holiday_gift_bags

namespace HolidayPacks {

// The rule holds minutes: an `F2` of 30 gives 1800 seconds. The value is widened before it is
// multiplied. A missing rule gives 0, which `Press` treats as no cooldown at all.
int64_t AdCooldownSeconds() {
  const Ptr<const GameRuleData> rule = GameRuleDataHandler::Instance().Find("AdCD");
  return rule ? static_cast<int64_t>(ToInt(rule->F2)) * 60 : 0;
}

// A last grant at 1000 with a cooldown of 1800 seconds ends at 2800. With no cooldown the result
// is simply the time of the last grant.
int64_t AdCooldownEnd(const ShopData& pack) {
  return UserGiftBagData_Utility::GetActivityGiftLastPurchaseTime(pack.Type, pack.ID) + AdCooldownSeconds();
}

bool IsSoldOut(const ShopData& pack) { return holiday_gift_bags::Remaining(pack) < 1; }

std::vector<std::string> BuildTimeGiftList(std::string_view shopType) {
  holiday_gift_bags::Packs packs;
  // Daily packs are appended before unlimited ones, and the stable sort below keeps that order
  // where two packs share the same key.
  for (const std::string_view cycle : {"daily", "unlimited"}) {
    Append(packs, ShopDataHandler::Instance().GetTypeShopDataList(shopType, -1, true, cycle));
  }
  // False sorts before true, so packs still to be had lead. Sold out with `Array` 1, available
  // with 3 and available with 2 come out as available 2, available 3, sold out 1.
  std::ranges::stable_sort(packs, {},
                           [](Ptr<const ShopData> pack) { return std::pair(IsSoldOut(*pack), pack->Array); });
  // Ids are enough for the caller to compare two orders by value and to look the rows up again
  // when a cell is drawn.
  std::vector<std::string> ids;
  for (const Ptr<const ShopData> pack : packs) ids.push_back(pack->ID);
  return ids;
}

}  // namespace HolidayPacks

// The list of daily and unlimited packs.

void HolidayPackList::Build(NewYearUI::UI_TimeMoreActivityPacksUI& page, std::string_view shopType) {
  // The order kept here is the one `RefreshOrUpdate` compares with, so it has to be the order the
  // cells are drawn in.
  allShopDataList = HolidayPacks::BuildTimeGiftList(shopType);
  page.m_txt_Title->SetText(Lz().GetText("TimeActivityGiftBagUI_02"));
  ui::List& cells = *page.m_list_TimeGiftBag;
  // The renderer owns a copy of the ids, so a cell drawn later still matches the item count set
  // with it, whatever happens to the member.
  cells.SetRenderer<NewYearUI::UI_TimeGiftBagItem>([this, ids = allShopDataList](int index, auto cell) {
    cell->data = index;
    DrawCell(*cell, *ShopDataHandler::Instance().Get(ids.at(index)), /*mayReport=*/true);
  });
  cells.SetItemCount(Count(allShopDataList));
}

// The whole order is compared, so a pack that moves behind the others on selling out, or one that
// enters or leaves the list, causes a rebuild. Otherwise the reward icons, titles and click
// handlers stay as they are.
void HolidayPackList::RefreshOrUpdate(NewYearUI::UI_TimeMoreActivityPacksUI& page, std::string_view shopType) {
  if (HolidayPacks::BuildTimeGiftList(shopType) != allShopDataList) return Build(page, shopType);
  ui::List& cells = *page.m_list_TimeGiftBag;
  for (int index = 0; index < cells.ItemCount(); ++index) {
    const auto cell = As<NewYearUI::UI_TimeGiftBagItem>(cells.CellOf(index));
    // An index may have no cell at the moment, and a hidden cell needs no update. The index check
    // keeps the lookup below within the stored ids.
    if (!cell || !cell->IsVisible() || !HasIndex(allShopDataList, index)) continue;
    const ShopData& pack = *ShopDataHandler::Instance().Get(allShopDataList[index]);
    cell->m_txt_Number->SetText(holiday_gift_bags::LeftText(pack));
    // This runs every second, so it must not count as showing the offer; only a full draw may
    // report it.
    if (pack.Price == 0) DrawFreePrice(*cell, pack, /*mayReport=*/false);
  }
}

void HolidayPackList::DrawCell(NewYearUI::UI_TimeGiftBagItem& cell, const ShopData& pack, bool mayReport) {
  // A price of 0 marks a pack that is had for a video or a coupon. Such a pack gets neither a
  // discount badge nor a price text.
  const bool isPriced = pack.Price != 0;
  const bool hasBadge = isPriced && pack.Discount_UI != 0;
  // Being free is tested first: a free pack with a `BuyLimit` of 0 is still a free cell, while a
  // priced one with 0 is unlimited.
  cell.m_c1_Type->SetIndex(!isPriced            ? holiday_gift_bags::kFreeCell
                           : pack.BuyLimit == 0 ? holiday_gift_bags::kUnlimitedCell
                                                : holiday_gift_bags::kLimitedCell);
  // A cell is reused for another pack when the list is reordered: it must not keep that pack's badge.
  for (const auto& badge : {cell.m_img_Discount, cell.m_Mesh_Discount}) {
    badge->SetUrl(hasBadge ? holiday_gift_bags::DiscountPicture(pack.Discount_UI) : "");
  }
  cell.m_txt_Price->SetText(isPriced ? ShopDataHandler::Instance().GetShopItemPrice(pack.ID) : "");
  cell.m_n16->SetVisible(true);
  cell.m_txt_Title->SetText(Lz().GetText_Shop_Info(pack.ID));
  cell.m_txt_NoBuy->SetText(Lz().GetText("ShopUI_014"));
  cell.m_txt_Number->SetText(holiday_gift_bags::LeftText(pack));
  // The dot is put out before the free price is drawn, since `DrawFreePrice` may light it again.
  // The other way round a claimable pack would lose its dot.
  cell.m_obj_Red->SetVisible(false);
  if (!isPriced) DrawFreePrice(cell, pack, mayReport);
  UICommon_Utility::FreshRewardItemList(cell.m_rewardList, UserItemData_Utility::GetItemsByKeyList(pack.Reward, false));
  // The flag serves as the page index: 0 while the pack can be had, 1 once it is sold out.
  cell.m_c1_BuyType->SetIndex(HolidayPacks::IsSoldOut(pack));
  // The handler keeps a copy of the id and no reference to the row, and `Press` looks the pack up
  // again at the time of the click.
  cell.m_btn_buyTouch->onClick.Set(cell.m_btn_buyTouch, [this, id = pack.ID] { Press(id); });
}

// Chooses between two ways to pay. With at least one coupon the caption is the number held and the
// cooldown plays no part in the dot; without one it is the video's caption or the time left.
void HolidayPackList::DrawFreePrice(NewYearUI::UI_TimeGiftBagItem& cell, const ShopData& pack, bool mayReport) {
  const auto price = Cast<UI_CurrencyCom>(cell.m_CurrencyCom.Get());
  const int coupons = UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon);
  std::string caption = ToText(coupons);
  if (coupons < 1) {
    // `mayReport` is tested first, so a refresh leaves the flag untouched. The exchange sets it
    // with the first report, and further free cells of this list report nothing.
    if (mayReport && !std::exchange(isOneTrack, true)) TrackSdkUtility::ad_show(holiday_gift_bags::kAdPlace);
    const int64_t end = HolidayPacks::AdCooldownEnd(pack);
    // The end itself counts as ready: with an end of 2800 the pack is ready at 2800 and still
    // shows a remaining time at 2799.
    const bool isReady = MyTime::SystemTime() >= end;
    cell.m_obj_Red->SetVisible(isReady && !HolidayPacks::IsSoldOut(pack));
    caption = isReady ? Lz().GetText("ShopUI_012")
                      : Timestamp_Utility::GetRemainingTimeString(end, Lz().GetText("ShopUI_012"));
  } else {
    cell.m_obj_Red->SetVisible(!HolidayPacks::IsSoldOut(pack));
  }
  price->m_c1_CurrencyType->SetIndex(coupons < 1 ? HolidayPacks::kVideoPage : HolidayPacks::kCouponPage);
  UICommon_Utility::CurrencyComText(price, caption);
}

// The checks run from general to special: an unknown id does nothing, a sold out pack only gets a
// tip, a priced one goes to the store, and free packs are left for the tutorial or the video.
void HolidayPackList::Press(const std::string& shopID) {
  PlaySound(SoundAssetsEnum::Click);
  const Ptr<const ShopData> pack = ShopDataHandler::Instance().Get(shopID);
  if (!pack) return;
  if (HolidayPacks::IsSoldOut(*pack)) return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));
  if (pack->Price != 0) {
    // Reading the flag also clears it, so at most one press takes the tutorial's path. A priced
    // pack is handled before this and leaves the flag set.
    Purchases::Buy(shopID);
  } else if (std::exchange(inGuideOne, false)) {
    InGuideFreeGet(*pack);
  } else {
    // Without a cooldown `AdCooldownEnd` would return the time of the last grant, so the value
    // that means no cooldown is passed in its place.
    const int64_t end =
        HolidayPacks::AdCooldownSeconds() > 0 ? HolidayPacks::AdCooldownEnd(*pack) : UI_Utility::kNoCooldown;
    UI_Utility::GetRewardBtnFun([shopID] { Purchases::Buy(shopID); }, holiday_gift_bags::kAdPlace, 1, 1, {}, end);
  }
}

// Adds the rewards directly, without `Purchases::Buy`. The callback then redraws what depends on
// the claim; a pack other than the tutorial's ends here without either.
void HolidayPackList::InGuideFreeGet(const ShopData& shopData) {
  if (shopData.ID != tutorialPack) return;
  Goods::AddRewardKeysToUser(shopData.Reward);
  if (afterTutorialClaim) afterTutorialClaim();
}

// The paid packs.

int HolidayPaidPage::FirstUnbought(const holiday_gift_bags::Packs& packs) {
  // When every pack has been bought this is the size of the list, one past the last index, so
  // callers must limit it before using it as an index.
  const auto first = std::ranges::find_if_not(packs, UserTimeActivityData_Utility::IsHolidayPaidGiftBagPurchasedOnce);
  return static_cast<int>(first - packs.begin());
}

// With two of four packs bought the first unbought is index 2 and three are visible. With all four
// bought 4 + 1 is cut back to 4.
int HolidayPaidPage::VisibleCount(const holiday_gift_bags::Packs& packs) {
  return packs.empty() ? 0 : std::min(FirstUnbought(packs) + 1, Count(packs));
}

bool HolidayPaidPage::DrawFirstUnbought(NewYearUI::UI_TimeActivityPacksInfoUI& info,
                                        NewYearUI::UI_Obj_GiftBagList* selector, std::string_view activityType) {
  const holiday_gift_bags::Packs packs = UserTimeActivityData_Utility::GetOrderedHolidayPaidGiftBagList(activityType);
  if (packs.empty()) return false;
  // Once all packs are bought the index falls back to the last one, so there is still a pack to
  // show.
  currentHolidayPaidGiftBagIndex = std::max(std::min(FirstUnbought(packs), Count(packs) - 1), 0);
  return Draw(info, selector, activityType, VisibleCount(packs));
}

// The list is fetched anew on each draw, so the count and the index given by an earlier draw are
// both limited to what exists now.
bool HolidayPaidPage::Draw(NewYearUI::UI_TimeActivityPacksInfoUI& info, NewYearUI::UI_Obj_GiftBagList* selector,
                           std::string_view activityType, int visibleCount) {
  const holiday_gift_bags::Packs packs = UserTimeActivityData_Utility::GetOrderedHolidayPaidGiftBagList(activityType);
  if (visibleCount < 1 || packs.empty()) return false;
  visibleCount = std::min(visibleCount, Count(packs));
  // This also lifts the -1 of the sequence entry to 0: a draw of the paid page always has a real
  // pack in detail.
  currentHolidayPaidGiftBagIndex = Clamp(currentHolidayPaidGiftBagIndex, 0, visibleCount - 1);
  const ShopData& pack = *packs[currentHolidayPaidGiftBagIndex];
  bagID = pack.ID;
  DrawDetail(info, pack);

  // The selector is optional; a detail drawn without one still counts as drawn.
  if (!selector) return true;
  // A single pack alone leaves nothing to choose, so the selector hides at a count of 1. With the
  // sequence entry beside it there are two choices, and it shows.
  const int shownFrom = withSequenceEntry ? 0 : 1;
  selector->SetVisible(visibleCount > shownFrom);
  const auto select = [this, info = Ref<NewYearUI::UI_TimeActivityPacksInfoUI>(&info),
                       list = Ref<NewYearUI::UI_Obj_GiftBagList>(selector), type = std::string(activityType),
                       visibleCount](int index) {
    // A negative index is the sequence entry. It leaves the current index alone and only tells the
    // owner.
    if (index < 0) return hooks.showSequence ? hooks.showSequence() : void();
    if (index >= visibleCount || !info) return;
    currentHolidayPaidGiftBagIndex = index;
    // The index is set and the owner told before the redraw, which runs `Draw` again and gives the
    // selector fresh handlers.
    if (hooks.showPaid) hooks.showPaid();
    Draw(*info, list.Get(), type, visibleCount);
  };
  DrawSelector(*selector, packs, visibleCount, select);
  return true;
}

void HolidayPaidPage::DrawDetail(NewYearUI::UI_TimeActivityPacksInfoUI& info, const ShopData& pack) {
  const int remaining = holiday_gift_bags::Remaining(pack);
  const bool isSoldOut = remaining < 1;
  info.m_txt_Title->SetText(Lz().GetText_Shop_Info(pack.ID));
  info.m_txt_Info->SetText(Lz().GetText("TimeActivityGiftBagUI_03"));
  info.m_txt_Discount->SetText(ToText(pack.Discount_UI) + "%");
  info.m_txt_Price->SetText(Lz().GetText("Gift_UI_001"));
  // The colour tag opens in the first parameter and closes in the second, so it spans both numbers
  // and the text between them. With a limit of 3 and 1 remaining they read 2 and 3.
  info.m_txt_BuyNumber->SetText(
      Lz().GetTextByParam("TimeActivityGiftBagUI_01",
                          {"[color=#FFE657]" + ToText(pack.BuyLimit - remaining), ToText(pack.BuyLimit) + "[/color]"}));
  NewYearUI::UI_GetNoDiscountPacksBtn& buy = *info.m_btn_GetPacksBtn;
  buy.m_txt_Price->SetText(ShopDataHandler::Instance().GetShopItemPrice(pack.ID));
  buy.m_txt_Info->SetText(Lz().GetText(isSoldOut ? "ShopUI_039" : "ShopUI_013"));
  buy.m_c1_Buy->SetIndex(isSoldOut);
  UICommon_Utility::FreshRewardItemList(info.m_obj_rewardList,
                                        UserItemData_Utility::GetItemsByKeyList(pack.Reward, false));
  // One button serves whichever pack is in detail, so the handler of the pack drawn before is
  // removed first.
  buy.onClick.Clear();
  UI_Utility::OnClick(info.m_btn_GetPacksBtn, info.m_btn_GetPacksBtn, [this, id = pack.ID] {
    const Ptr<const ShopData> row = ShopDataHandler::Instance().Get(id);
    // The pack may have sold out since it was drawn, so the row is looked up and checked again at
    // the click.
    if (!row || HolidayPacks::IsSoldOut(*row)) return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));
    if (hooks.beforeBuy) hooks.beforeBuy();
    Purchases::Buy(id);
    // This runs as soon as `Buy` returns and is no sign of a grant; that is announced through
    // `Purchases::OnGranted`.
    if (hooks.afterBuy) hooks.afterBuy();
  });
}

namespace {

/// The blank that lets an end of the selector come to its middle.
void DressSelectorSpacer(NewYearUI::UI_GiftBagSelectItem& item) {
  item.m_c1_Select->SetIndex(0);
  item.m_c1_BuyState->SetIndex(0);
  item.m_txt_GiftBagTitle->SetText("");
  item.m_txt_GiftBagTime->SetText("");
}

/// A pack, or the entry of the sequence, which always reads as sold out.
void DressSelectorEntry(NewYearUI::UI_GiftBagSelectItem& item, bool isSelected, const std::string& title,
                        bool isSoldOut) {
  item.m_c1_Select->SetIndex(isSelected);
  item.m_c1_BuyState->SetIndex(isSoldOut);
  item.m_txt_GiftBagTitle->SetText(title);
  item.m_txt_GiftBagTime->SetText(Lz().GetText(isSoldOut ? "ShopUI_039" : "TimeActivityGiftBagUI_04"));
}

}  // namespace

void HolidayPaidPage::DrawSelector(NewYearUI::UI_Obj_GiftBagList& block, const holiday_gift_bags::Packs& packs,
                                   int visibleCount, std::function<void(int)> select) {
  // A spacer at each end lets the first and the last pack come to the middle.
  const int lead = withSequenceEntry ? 2 : 1;
  ui::List& selector = *block.m_obj_List;
  std::vector<std::string> ids;
  for (int index = 0; index < visibleCount; ++index) ids.push_back(packs.at(index)->ID);

  // With three packs and no sequence entry, index 0 is a spacer, 1 to 3 are packs and 4 is a
  // spacer. With the entry, 1 is the sequence, 2 to 4 are packs and 5 is the spacer.
  selector.SetRenderer<NewYearUI::UI_GiftBagSelectItem>([this, ids, lead, select, &selector](int index, auto item) {
    // The index is read when an item is drawn, not when the renderer is made, so the highlight
    // follows the current choice.
    const int current = currentHolidayPaidGiftBagIndex;
    // The width is taken once, before any item is resized below. Measured later, it could be the
    // width of a spacer.
    if (holidaySelectBaseItemWidth <= 0) holidaySelectBaseItemWidth = item->Width();
    const int pack = index - lead;
    const bool isSpacer = index == 0 || index == Count(ids) + lead;
    const bool isSequence = withSequenceEntry && index == 1;
    item->SetTouchable(!isSpacer);
    item->SetAlpha(isSpacer ? 0 : 1);
    // A selector 600 wide with items of 120 gets spacers of 240, which puts the middle of the
    // first pack at 300. An item wider than the selector gives 0 rather than a negative width.
    const float spacerWidth = std::max(0.0f, (selector.Width() - holidaySelectBaseItemWidth) * 0.5f);
    item->SetSize({isSpacer ? spacerWidth : holidaySelectBaseItemWidth, item->Height()});
    item->onClick.Clear();
    if (isSpacer) return DressSelectorSpacer(*item);
    if (isSequence) {
      DressSelectorEntry(*item, current == -1, Lz().GetText("TimeActivityGiftBagUI_005_Abattoir"), true);
      return UI_Utility::OnClick(item, item, [select] { select(-1); });
    }
    const ShopData& row = *ShopDataHandler::Instance().Get(ids.at(pack));
    DressSelectorEntry(*item, pack == current, Lz().GetText_Shop_Info(row.ID), HolidayPacks::IsSoldOut(row));
    UI_Utility::OnClick(item, item, [select, pack] { select(pack); });
  });
  // The lead covers the first spacer and the sequence entry, and the 1 is the spacer at the end:
  // three packs make 5 items, or 6 with the entry.
  selector.SetItemCount(visibleCount + lead + 1);
  CenterSelectListItem(selector, currentHolidayPaidGiftBagIndex + lead);

  ui::List& dots = *block.m_obj_BtnList;
  // Dots have no spacers, so their lead is one less than the selector's. With the sequence entry
  // dot 0 stands for -1 and dot 1 for the first pack.
  const int dotLead = withSequenceEntry ? 1 : 0;
  dots.SetRenderer<NewYearUI::UI_btn_GiftBagIndexList>([this, dotLead, select](int index, auto dot) {
    dot->m_c1_Select->SetIndex(index == currentHolidayPaidGiftBagIndex + dotLead);
    dot->onClick.Clear();
    UI_Utility::OnClick(dot, dot, [select, pack = index - dotLead] { select(pack); });
  });
  dots.SetItemCount(visibleCount + dotLead);
}

void HolidayPaidPage::CenterSelectListItem(ui::List& selectList, int virtualIndex) const {
  const Ptr<ui::ScrollPane> pane = selectList.Scroll();
  if (!HasIndex(std::vector<int>(selectList.ItemCount()), virtualIndex) || !pane) return;
  // Brings the item into view first, so that its cell can be asked for its place; the exact
  // position is set afterwards.
  selectList.ScrollToView(virtualIndex);
  const Ptr<ui::Widget> item = selectList.CellOf(virtualIndex);
  if (!item) return;
  // An item at 360 with a width of 120 in a view of 600 needs a scroll of 360 + 60 - 300 = 120.
  // The clamp keeps the ends of the list within the range of the pane.
  const float middle = item->Position().x + item->Width() * 0.5f - pane->ViewSize().x * 0.5f;
  pane->SetPosition(Clamp(middle, 0, pane->MaxPosition()));
}

// The screen of the first generation.

TimeActivityGiftBagUI::TimeActivityGiftBagUI()
    : list("6002_1",
           [this] {
             if (view) InitNewYearGiftBagUI();
             HolidayScreens::RefreshHubPacks(Holiday::HubName);
           }),
      paid({.close = [this] { Hide(); }, .afterBuy = [] { HolidayScreens::RefreshHubPacks(Holiday::HubName); }}) {
  // Subscribed in the constructor and not in `OnLoad`, so grants are booked while the screen is
  // closed as well.
  Purchases::OnGranted().Add(this, [this](const ShopData& pack) {
    if (pack.Type == GiftPackShopType()) SetBuyAct(pack.ID);
  });
}

/// Grants are booked for the first holiday even before the screen was ever opened.
std::string TimeActivityGiftBagUI::ActivityTypeOrFirst() const {
  return showTimeActivityType.empty() ? std::string(kFirstHoliday) : showTimeActivityType;
}

std::string TimeActivityGiftBagUI::GiftPackShopType() const {
  return UserActivity_Utility::GetTimeActivityGiftPackShopType(ActivityTypeOrFirst());
}

void TimeActivityGiftBagUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_Touch);
  HideOnClick(view->m_obj_One->m_obj_Info->m_btn_Close);
  view->m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  const NewYearUI::UI_TimeActivityPacksInfoUI& info = *view->m_obj_One->m_obj_Info;
  HolidayScreens::ShowArt(*info.m_n36, "bg_cj_01");
  HolidayScreens::ShowArt(*info.m_n35, "bg_vip_big02");
  HolidayScreens::ShowArt(*info.m_n39, "bg_top_js02(1)");
  HolidayScreens::ShowArt(*info.m_img_Hero, "hd_01");
  HolidayScreens::ShowArt(*view->m_obj_More->m_n6, "cj_wjtz03");
  HolidayScreens::ShowArt(*view->m_obj_More->m_n19, "gw_hdlb");
  // The opener names the event and the page next; until then the list of the holiday shown last.
  Init(GetInitialActivityType(), {});
}

void TimeActivityGiftBagUI::Init(std::string_view activityType, std::string_view giftBagID) {
  const std::string type(activityType);
  // The id decides only which page opens. The paid page starts at the first pack never bought and
  // then overwrites `bagID` with that one.
  paid.bagID = giftBagID;
  isShowBagNumber = !paid.bagID.empty();
  if (view) view->m_c1_ShowBag->SetIndex(isShowBagNumber ? holiday_gift_bags::kPaidPage : holiday_gift_bags::kListPage);
  Init(type);
  // The view is tested again because filling the paid page hides the screen when the holiday has
  // no paid packs.
  if (view) UpdateTimeActivityGiftBagText();
}

void TimeActivityGiftBagUI::Fill() {
  view->m_c1_TimActivityType->SetIndex(0);
  InitNewYearGiftBagUI();
}

void TimeActivityGiftBagUI::InitNewYearGiftBagUI() {
  if (!view) return;
  if (!isShowBagNumber) return list.Build(*view->m_obj_More, GiftPackShopType());
  if (!paid.DrawFirstUnbought(*view->m_obj_One->m_obj_Info, view->m_obj_One->m_obj_List.Get(), showTimeActivityType))
    Hide();
}

void TimeActivityGiftBagUI::SetBuyAct(std::string_view bagID) {
  using namespace UserTimeActivityData_Utility;
  const std::string bought(bagID), type = ActivityTypeOrFirst();
  const holiday_gift_bags::Packs packs = GetOrderedHolidayPaidGiftBagList(type);
  const auto found = std::ranges::find(packs, bought, &ShopData::ID);
  // True if the bought pack and all packs before it are sold out. After buying B in A, B, C that
  // needs A and B at their limits; C does not matter. The test against the end comes first, as
  // `found + 1` would otherwise run past it.
  const bool isSoldOutInOrder =
      found != packs.end() &&
      std::all_of(packs.begin(), found + 1, [](Ptr<const ShopData> pack) { return HolidayPacks::IsSoldOut(*pack); });
  // Both values are written on each grant, so one that does not complete the order clears the
  // marks of an earlier one. This comes before the test of the view, as a closed screen must book
  // them too.
  SetTimeActivitySurpassGiftBagSessionSoldOut(type, isSoldOutInOrder);
  SetTimeActivitySurpassGiftBagLastBought(type, isSoldOutInOrder ? bought : "");
  if (!view) return;
  isSoldOutInOrder ? Hide() : InitNewYearGiftBagUI();
}

void TimeActivityGiftBagUI::UpdateTimeActivityGiftBagText() {
  view->m_obj_More->m_txt_Time->SetText(
      HolidayScreens::TimeLeft(UserActivity_Utility::GetTimeActivityEndTime(showTimeActivityType)));
}

void TimeActivityGiftBagUI::EverySecond() {
  // Only the list page has a clock and cooldowns to move on; the paid page is redrawn by choices
  // and grants.
  if (isShowBagNumber) return;
  UpdateTimeActivityGiftBagText();
  list.RefreshOrUpdate(*view->m_obj_More, GiftPackShopType());
}
