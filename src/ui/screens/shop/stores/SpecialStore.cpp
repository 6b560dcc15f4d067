/*
 * Draws the special store's slots and runs the reroll that replaces them. Slots come from the
 * saved store list, and a tap becomes an offer for `StoreItems::Take`. A reroll is paid by video
 * or coupon while those last and by gems afterwards, then makes a new list and redraws the whole
 * page through `AssetStores::Refresh`. The reroll counts decide both the button's look and the way
 * of paying, so both read them through the same helpers.
 */
#include "ui/screens/shop/stores/SpecialStore.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "kernel/ui/common/Shortfalls.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/shop/pages/GiftPackGroups.h"
#include "ui/screens/shop/stores/AssetStores.h"
#include "ui/screens/shop/stores/StoreItems.h"
#include "views/UI_AssetStoreCom.h"
#include "views/UI_CoinItemBtn.h"

namespace SpecialStore {
namespace {

using namespace UserSpStoreData_Utility;

constexpr int kSlots = 6;
constexpr int kSlotsPerLine = 3;
constexpr char kRerollPlace[] = "SpStoreReRoll";

const GameRuleData& RerollRule() { return GameRule("ReRollStore"); }
bool HasVideoReroll() { return GetVideoRollTime() < RerollRule().F1; }
int RerollCoupons() { return ToInt(RerollRule().F2); }
// The price grows by F3 with each gem reroll and stops at F4: with F3 at 20 and F4 at 50 the
// prices are 20, 40, 50, 50.
int RerollPrice() { return std::min(ToInt(RerollRule().F3) * (GetGemRollTime() + 1), ToInt(RerollRule().F4)); }

/// The player may have left during a video or a dialog.
void RefreshIfShown(const Ref<UI_AssetStoreCom>& page) {
  if (page.IsAlive()) AssetStores::Refresh(*page);
}

void OnSlotTapped(UI_CoinItemBtn& cell, const StoreItems::Offer& offer, Ref<UI_AssetStoreCom> page) {
  PlaySound(SoundAssetsEnum::Click);
  // Reads the mark on the item button and clears it in one step, so one mark holds back one tap
  // and the next tap buys again.
  const bool askedAboutItem = std::exchange(cell.m_apItem->m_ItemBtn->data, {}).has_value();
  if (!askedAboutItem) StoreItems::Take(offer, [page] { RefreshIfShown(page); });
}

void Render_Sp_Item(UI_CoinItemBtn& cell, const UserKVData& slot, UI_AssetStoreCom& page) {
  constexpr int kSpecialStyle = 3;
  // An empty slot and an id no longer in the table are treated alike: the cell is hidden but keeps
  // its place in the list.
  const Ptr<const StoreData> row = slot.s.empty() ? nullptr : StoreDataHandler::Instance().Get(slot.s);
  cell.SetVisible(row != nullptr);
  if (!row) return;

  const StoreData& item = *row;
  // A reward stored in the slot takes precedence over the one in the table. The cell is drawn from
  // this same offer, so the player gets what is shown.
  const StoreItems::Offer offer{&kSpecialStore, item.ID, slot.list.empty() ? item.Reward : slot.list.front(),
                                "shopBuy_AssetStore_Sp", "Sp_" + item.ID};
  const ItemPtr reward = UserItemData_Utility::CreatUserItemDataByKey(offer.rewardKey);
  UICommon_Utility::FreshRewardItemAll(cell.m_apItem, reward);
  cell.m_c2->SetIndex(kSpecialStyle);
  cell.m_n19->m_c1_hint_->SetIndex(UserDailyBuffData_Utility::GetRedPosClick(StoreItems::kTabDotKey));
  cell.m_infoText->SetText(UICommon_Utility::ItemName(*reward));
  cell.m_spoff->SetVisible(item.Reduction != 0);
  cell.m_spOffText->SetText(ToDecimals(item.Reduction * 100.0, 1) + "%");
  StoreItems::RefreshItem(cell, kSpecialStore, item);
  cell.onClick.Set(&page, [&cell, offer, &page] { OnSlotTapped(cell, offer, &page); });
}

// False when the player holds enough coupons, in which case the button shows the coupon instead of
// the video.
bool AsksForVideo() {
  return HasVideoReroll() && UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon) < RerollCoupons();
}

/// Once for each view of the store that shows the offer.
void ReportRerollVideo(UI_AssetStoreCom& page) {
  // Remembers the page last reported across calls, so repeated refreshes of one page send a single
  // event.
  static Ref<UI_AssetStoreCom> reportedOn;
  if (!AsksForVideo() || reportedOn.Get() == &page) return;
  reportedOn = &page;
  TrackSdkUtility::ad_show(kRerollPlace);
}

void RefreshRerollButton(UI_RerollSpItemBtn& button) {
  enum Payment { kVideo, kCoupon, kGems };
  const std::string caption = Lz().GetText("ShopUI_041");
  if (HasVideoReroll()) {
    button.m_n4->SetText(fmt::format("{}({}/{})", caption, GetVideoRollTime(), ToText(RerollRule().F1)));
    button.m_type->SetIndex(AsksForVideo() ? kVideo : kCoupon);
  } else {
    button.m_n4->SetText(caption);
    button.m_type->SetIndex(kGems);
    button.m_countText->SetText(ToText(RerollPrice()));
  }
}

/// The note stands in the middle of the empty lines.
void RefreshShortageNote(UI_AssetStoreCom& page) {
  const int filled = GetCanBuyCount();
  // With three slots to a line, the note shows for 0 to 3 filled slots. At 0 it goes to half the
  // list's height, the middle of both lines; at 1 to 3 it goes to three quarters, the middle of
  // the second line.
  page.m_n49->SetVisible(filled <= kSlotsPerLine);
  page.m_n49->SetY(page.m_SpList->Y() + page.m_SpList->Height() * (filled == 0 ? 0.5f : 0.75f));
}

void Reroll(Ref<UI_AssetStoreCom> page) {
  // Taken before the roll, since the roll replaces the list it is counted from.
  const bool isShort = GetCanBuyCount() < kSlots;
  const auto sayShort = [] { UI_Utility::ShowTip(Lz().GetText("ShopUI_042")); };
  // A short store that already shows as many items as a reroll could offer ends here, before
  // anything is paid. With 4 to buy and 4 possible it stops; with 2 to buy and 4 possible it goes
  // on and shows the tip after the roll.
  if (isShort && GetCanBuyCount() >= CanReRollCount()) return sayShort();

  // Captures by value because a video can end long after `Reroll` has returned. The use is counted
  // and the list made before the refresh, which reads both.
  const auto roll = [=](void (*count)()) {
    count();
    CreatStoreList();
    RefreshIfShown(page);
    PlaySound(SoundAssetsEnum::Purchase);
    if (isShort) sayShort();
  };
  if (HasVideoReroll()) {
    return UI_Utility::GetRewardBtnFun([roll] { roll(SetVideoRollTime); }, kRerollPlace, RerollCoupons());
  }
  if (UserItemData_Utility::GetItemCount(UserItemType::Gem) < RerollPrice()) return UICommon_Utility::ShowDemTip();
  // Paid before `roll` counts the use, because `RerollPrice` depends on that count and would
  // otherwise give the price of the next reroll.
  UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, RerollPrice(), kRerollPlace);
  roll(SetGemRollTime);
}

}  // namespace

void Attach(Ptr<UI_AssetStoreCom> page) {
  UI_Utility::OnClick(page->m_rerollBtn, page, [page = Ref<UI_AssetStoreCom>(page)] { Reroll(page); });
}

void RefreshSpStore(UI_AssetStoreCom& page) {
  // While the special store is hidden nothing is drawn, and no video offer is reported either.
  if (!page.m_nSp->IsShown()) return;
  const std::vector<KVRecord> slots = ShopItemList();
  page.m_SpList->SetItemCount(Count(slots));
  for (int i = 0; i < Count(slots); ++i)
    Render_Sp_Item(*Cast<UI_CoinItemBtn>(page.m_SpList->CellOf(i)), *slots[i], page);
  page.m_n46->SetText(GiftPackGroups::TimeToReset(GiftPackGroups::Period::kDaily));
  RefreshRerollButton(*page.m_rerollBtn);
  ReportRerollVideo(page);
  RefreshShortageNote(page);
}

}  // namespace SpecialStore
