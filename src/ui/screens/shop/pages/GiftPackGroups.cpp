/*
 * Lays the packs out as groups in a scrolling page and makes a group's pack cells only when they
 * are needed. RefreshGiftPack reads the shop table into typeList, whose index is also the index of
 * the group's cell in the holder's list. Each cell takes its height from the number of its packs
 * and not from made cells, so TopOf and MiddleOf give right places while a group is still bare.
 * Attach has to come first, since the rest works on the view and the page that it stores.
 */
#include "ui/screens/shop/pages/GiftPackGroups.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/TaskType.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "toolkit/Packages.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_SpecialPacks.h"
#include "views/UI_SpecialPacksItem.h"
#include "views/UI_giftBagtType.h"

namespace {

using Period = GiftPackGroups::Period;

// Both the height of a group and the place of a pack are reckoned from this, so it has to agree
// with the columns that the list lays out.
constexpr int kPacksPerLine = 2;

// What differs between the periods: the type looked up in the shop table, the text keys of the
// title and the limit, and the look of the card.
struct PeriodTraits {
  std::string_view shopType, titleKey, limitKey;
  int cardStyle;
};

// The period's number is the row, so the rows have to stand in the order of the enum. A new period
// needs its row at the same place, or the read goes wrong without an error.
const PeriodTraits& TraitsOf(Period period) {
  static constexpr PeriodTraits kTraits[] = {{"DailyGiftPack", "ShopUI_047", "ShopUI_044", 0},
                                             {"WeeklyGiftPack", "ShopUI_048", "ShopUI_045", 1},
                                             {"MonthlyGiftPack", "ShopUI_049", "ShopUI_046", 2},
                                             {"GiftPack", "ShopUI_005", "ShopUI_043", 0}};
  return kTraits[static_cast<int>(period)];
}

/// The height of a pack's cell, also before any is made.
float PackHeight(const ui::List& packs) { return ui::ItemSize(packs.DefaultItem()).y; }

bool CanBeTaken(const std::string& shopID) { return UserGiftBagData_Utility::GetRemainingPurchaseCount(shopID) > 0; }

/// The listed packs of a period in the table's sort order, with the taken ones last.
std::vector<std::string> ShopData_Realign(Period period) {
  auto packs = ShopDataHandler::Instance().GetTypeShopDataList(TraitsOf(period).shopType, -1, /*isFirst=*/true);
  // Packs with an equal Array keep the order in which the table gave them.
  std::ranges::stable_sort(packs, {}, [](Ptr<const ShopData> pack) { return pack->Array; });
  std::vector<std::string> ids;
  for (const Ptr<const ShopData> pack : packs) {
    if (pack->IsShow != 0) ids.push_back(pack->ID);
  }
  // Both halves keep their order: A, B, C with B taken becomes A, C, B. So the first id can be
  // taken if any can, which RefreshGiftPack relies on.
  std::ranges::stable_partition(ids, CanBeTaken);
  return ids;
}

/// A lone hero gets the large cell; any other mix is listed as it comes.
void ShowPackContents(UI_SpecialPacksBtn& card, const ShopData& pack) {
  const ItemList items = UserItemData_Utility::GetItemsByKeyList(pack.Reward, false);
  ItemList heroes, others;
  for (const ItemPtr& item : items) (IsHeroOrKing(*item) ? heroes : others).push_back(item);

  const bool hasLoneHero = heroes.size() == 1;
  card.m_c2_Type->SetIndex(!hasLoneHero);
  PackDisplay::ShowRewards(card.m_itemList, hasLoneHero ? heroes : items, /*isCompound=*/hasLoneHero);
  // The call is made with an empty list too, because a cell that is used again may still show the
  // items of another pack.
  PackDisplay::ShowRewards(card.m_itemListTwo, hasLoneHero ? others : ItemList());
}

void Render_List_Item(UI_SpecialPacksItem& cell, const ShopData& pack, const PeriodTraits& period) {
  // The values are the page numbers of both m_isBuy controllers, so their order is fixed by the
  // views.
  enum State { kPriced, kFree, kBought, kTaken };
  UI_SpecialPacksBtn& card = *cell.m_SpecialPacksBtn;
  const bool isFree = pack.Price == 0;
  // A pack at price 0 with one purchase left is kFree; a priced one with none left is kBought.
  const State state = CanBeTaken(pack.ID) ? (isFree ? kFree : kPriced) : (isFree ? kTaken : kBought);
  cell.m_isBuy->SetIndex(state);
  card.m_isBuy->SetIndex(state);
  card.m_c1->SetIndex(pack.BuyLimit != 0);
  card.m_c_Period_->SetIndex(period.cardStyle);

  const int taken = UserGiftBagData_Utility::GetPurchasedCount(pack.ID);
  card.m_txtCount->SetText(Lz().GetTextByParam(period.limitKey, {ToText(pack.BuyLimit), ToText(taken)}));
  card.m_tittleNameText->SetText(Lz().GetText_Shop_Info(pack.ID));
  card.m_PriceText2->SetText(ShopDataHandler::Instance().GetShopItemPrice(pack.ID));
  PackDisplay::ShowValueBadge(*card.m_GreatValueTips, pack);
  ShowPackContents(card, pack);
  card.m_touch->onClick.Set(&card, [id = pack.ID] { Purchases::Buy(id); });
}

}  // namespace

// The callbacks keep `this`, so the object has to stay where it is while the holder can still call
// them. The renderer looks into typeList when it runs, so a refresh does not have to set it again.
void GiftPackGroups::Attach(Ptr<UI_SpecialPacks> holder, Ptr<ui::ScrollPane> scroll) {
  view = holder;
  page = scroll;
  page->onScroll.Set(holder, [this] { ShowPacksInView(); });
  view->m_List->SetRenderer<UI_giftBagtType>(
      [this](int index, Ptr<UI_giftBagtType> cell) { Render_List_TypeItem(typeList.at(index), *cell); });
}

void GiftPackGroups::RefreshGiftPack() {
  typeList.clear();
  for (const Period period : {Period::kDaily, Period::kWeekly, Period::kMonthly, Period::kLasting}) {
    Group group{period, ShopData_Realign(period)};
    if (!group.shopIDs.empty()) typeList.push_back(std::move(group));
  }
  // Within a group the taken packs are last, so a taken first pack means that the whole group is
  // taken. If that holds for the daily group alone, the order becomes weekly, monthly, lasting,
  // daily.
  std::ranges::stable_partition(typeList, [](const Group& group) { return CanBeTaken(group.shopIDs.front()); });

  // typeList must be final here: the renderer reads it and sets the height of each cell, which the
  // loop below adds up.
  view->m_List->SetItemCount(Count(typeList));
  float listHeight = 0;
  for (int i = 0; i < Count(typeList); ++i) listHeight += CellOf(i)->Height() + view->m_List->GetFlow().gap.y;
  view->SetHeight(listHeight);
  ShowPacksInView();
  RefreshCountdowns();
}

void GiftPackGroups::Render_List_TypeItem(const Group& group, UI_giftBagtType& cell) {
  cell.m_txtTpyeName->SetText(Lz().GetText(TraitsOf(group.period).titleKey));
  cell.m_c2_Time->SetIndex(group.period != Period::kLasting);
  // The group is copied because its packs may be made much later, on a scroll; a reference into
  // typeList would dangle once the list is rebuilt.
  cell.m_List->SetRenderer<UI_SpecialPacksItem>([group](int index, Ptr<UI_SpecialPacksItem> item) {
    Render_List_Item(*item, *ShopDataHandler::Instance().Get(group.shopIDs.at(index)), TraitsOf(group.period));
  });
  // A cell that showed packs shows this group's at once; any other waits until it comes into view.
  cell.m_List->SetItemCount(cell.m_List->ItemCount() > 0 ? Count(group.shopIDs) : 0);

  // Rounds up: 5 packs need (5 + 1) / 2 = 3 lines and 4 need 2. Empty groups are not listed, so
  // there is at least one line and the gaps are not negative.
  const int lines = (Count(group.shopIDs) + kPacksPerLine - 1) / kPacksPerLine;
  const float gaps = (lines - 1) * cell.m_List->GetFlow().gap.y;
  cell.SetHeight(cell.m_List->Y() + lines * PackHeight(*cell.m_List) + gaps);
}

// A group is in view if any part of it is. With the page at 1000 and a view of 800, a group from
// 900 to 1100 is shown, and one that starts at 1800 still waits.
void GiftPackGroups::ShowPacksInView() {
  const float top = page->Offset().y, bottom = top + page->ViewSize().y;
  for (int i = 0; i < Count(typeList); ++i) {
    const float groupTop = TopOf(i);
    if (groupTop < bottom && groupTop + CellOf(i)->Height() > top) ShowPacks(i);
  }
}

void GiftPackGroups::ShowPacks(int groupIndex) const {
  const Ptr<ui::List> packs = CellOf(groupIndex)->m_List;
  // Scrolling calls this over and over; a group that has its packs is left alone.
  if (packs->ItemCount() == 0) packs->SetItemCount(Count(typeList.at(groupIndex).shopIDs));
}

Ptr<UI_giftBagtType> GiftPackGroups::CellOf(int groupIndex) const {
  return Cast<UI_giftBagtType>(view->m_List->CellOf(groupIndex));
}

// Adds up the cells above. With the holder at 100, heights of 300 and 200 and a gap of 10, the
// third group starts at 100 + 310 + 210 = 620.
float GiftPackGroups::TopOf(int groupIndex) const {
  float top = view->Y();
  for (int i = 0; i < groupIndex; ++i) top += CellOf(i)->Height() + view->m_List->GetFlow().gap.y;
  return top;
}

void GiftPackGroups::RefreshCountdowns() {
  for (int i = 0; i < Count(typeList); ++i) CellOf(i)->m_txtCDTime->SetText(TimeToReset(typeList[i].period));
}

// The daily limit runs for one day from the start time of the daily chest, not from midnight as
// such; the lasting packs have no reset and give an empty text.
std::string GiftPackGroups::TimeToReset(Period period) {
  using namespace Timestamp_Utility;
  const auto until = [](int64_t time) { return TimeTransitionLeftTime(time - MyTime::SystemTime()); };
  switch (period) {
    case Period::kDaily:
      return until(GetTargetAddDayTimestamp(UserTaskData_Utility::GetChestStartTime(TaskType::Daily), 1));
    case Period::kWeekly: return until(GetCorssWeek());
    case Period::kMonthly: return until(GetCorssMonth());
    case Period::kLasting: break;
  }
  return {};
}

std::optional<float> GiftPackGroups::MiddleOf(std::string_view shopID) const {
  for (int i = 0; i < Count(typeList); ++i) {
    if (const int index = IndexOf(typeList[i].shopIDs, shopID); index >= 0) {
      const Ptr<ui::List> packs = CellOf(i)->m_List;
      const float height = PackHeight(*packs);
      return TopOf(i) + packs->Y() + (height + packs->GetFlow().gap.y) * (index / kPacksPerLine) + height / 2;
    }
  }
  return std::nullopt;
}

// Gives a pack that can still be taken if there is one, otherwise a taken one, and an empty string
// if no lasting pack is listed.
std::string GiftPackGroups::FirstLastingPack() const {
  const auto group = std::ranges::find(typeList, Period::kLasting, &Group::period);
  return group == typeList.end() ? std::string() : group->shopIDs.front();
}

Ptr<ui::Widget> GiftPackGroups::PackCell(std::string_view shopID) const {
  for (int i = 0; i < Count(typeList); ++i) {
    if (const int index = IndexOf(typeList[i].shopIDs, shopID); index >= 0) {
      // Until its packs are made the list has no cell to return.
      ShowPacks(i);
      return CellOf(i)->m_List->CellOf(index);
    }
  }
  return nullptr;
}
