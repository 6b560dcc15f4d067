/*
 * Runs a holiday's store, from listing the goods to charging for them. Init leads to
 * InitNewYearUI, which sorts the event's rows into display order, remembers the bought counts and
 * lets the list draw its cells from storeIDs. A press goes to Buy, which refuses, opens the bulk
 * pop-up or sells one piece and then runs Init again. The one-second tick compares the current
 * counts with shownCounts and rebuilds the list when they differ. storeIDs and shownCounts must
 * therefore be renewed together, and before the list is given its item count.
 */
#include "ui/screens/events/holiday/TimeActivityShopUI.h"

#include <algorithm>

#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/shop/stores/WholesalePopUI.h"
#include "views/NewYearUI/UI_ShopItem.h"
#include "views/NewYearUI/UI_TimeActivityShopUI.h"
#include "views/TimeActivityTwoUI/UI_TimeActivityTwoShopUI.h"
#include "views/UI_RewardItemAll.h"

REGISTER_SCREEN(TimeActivityShopUI);
REGISTER_SCREEN(TimeActivityTwoShopUI);

namespace holiday_store {

using namespace UserTimeActivityData_Utility;

constexpr int kBulkPieces = 10;  // The pop-up is offered only while at least this many can still be bought.

/// The screens that may stand over the store without hiding it.
bool LetsStoreShow(std::string_view top) {
  // The store's own name is not listed here; Update tests for it separately.
  static constexpr std::string_view kOver[] = {"WholesalePopUI", "GetVipUI", "TopMessageUI", "ShowRewardInfoUI",
                                               "ShowRewardUI"};
  return std::ranges::find(kOver, top) != std::end(kOver);
}

// Takes the text between the first and second underscore of Expend: "coin_25_1" gives "25".
// Without a second underscore the find returns npos and the whole remainder is used, so "coin_25"
// gives "25" too.
std::string_view PriceText(const StoreData& row) {
  const std::string_view rest = AfterFirst(row.Expend, '_');
  return rest.substr(0, rest.find('_'));
}

// Follows the preferred open holiday, not the event whose store is on show.
std::string FirecrackerTrackingID() {
  return UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault() == kSecondHoliday ? "Holiday2UseFirecracker"
                                                                                             : "Holiday1UseFirecracker";
}

}  // namespace holiday_store

namespace HolidayStore {

// A price below 1 counts as unreadable, so a row with "0" is refused by Buy instead of being given
// away.
std::optional<int> CostOf(const StoreData& row) {
  const std::optional<int> cost = TryParseInt(holiday_store::PriceText(row));
  if (!cost || *cost < 1) return std::nullopt;
  return cost;
}

// Units, gears and castle skins have name lookups of their own, and the rest go through the common
// item name. A unit or gear missing from its table yields an empty name, which leaves the label
// blank.
std::string NameOfGoods(const UserItemData& item) {
  using namespace UserItemType;
  if (item.type == Hero || item.type == King) {
    const Ptr<const HeroData> unit = HeroDataHandler::Instance().Get(item.tableID, true);
    return unit ? Lz().GetText_Hero_Name(unit->ID) : "";
  }
  if (item.type == FunGear) {
    const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Get(item.tableID, true);
    return gear ? Lz().GetText_FunGear_Name(gear->ID) : "";
  }
  if (item.type == CastleSkin) return Lz().GetText_CastleSkin_Name(item.tableID);
  return UICommon_Utility::ItemName(item);
}

}  // namespace HolidayStore

template <class Holiday>
void HolidayStoreScreen<Holiday>::TrackHoliday1Store(std::string_view timeActivityType, Ptr<const StoreData> storeData,
                                                     int purchaseNum, int totalCost, int remainingCurrency) {
  // The check on the type lives here, so callers can report a purchase from either store without
  // asking which holiday it is.
  if (timeActivityType != kFirstHoliday || !storeData || storeData->Reward.empty()) return;
  // A negative remainder is reported as 0.
  TrackSdkUtility::holiday1_Store(storeData->ID, storeData->Reward, purchaseNum, totalCost,
                                  std::max(remainingCurrency, 0));
}

template <class Holiday>
std::string HolidayStoreScreen<Holiday>::Currency2Type() const {
  return UserActivity_Utility::GetTimeActivityCurrency2Type(Event());
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::OnLoad() {
  this->PopIn();
  const auto& page = *this->view;
  this->HideOnClick(page.m_btn_Touch);
  const NewYearUI::UI_TImeActivityShopPanel& panel = *page.m_obj_Panel;
  this->OnClick(panel.m_btn_Add, [this] {
    // The store closes by the screen period, while gift bags depend on the play period, so the
    // button needs a check of its own.
    if (!this->IsPlayPeriodOpen()) return HolidayScreens::TellPeriodIsOver();
    HolidayScreens::OpenGiftBags(Holiday::ScreenName("GiftBagUI"), Event());
  });
  page.m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  panel.m_txt_Title->SetText(Lz().GetText("TimeActivityStoreUI_001"));
  HolidayScreens::ShowArt(*panel.m_n6, Holiday::Art("cj_wjtz04"));
  HolidayScreens::ShowArt(*panel.m_n21, Holiday::Art("gw_hdsd"));
  // The time text reads Event(), so it is written after Init has been given the starting type.
  this->Init(this->GetInitialActivityType());
  UpdataUIText();
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::InitPanelNumber() {
  if (this->view) HolidayScreens::ShowCount(*this->view->m_obj_Panel->m_txt_ItemNumber, Currency2Type());
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::UpdataUIText() {
  // Counts down to the end time meant for the UI, unlike the duel and sign-in screens, which use
  // the event's end time.
  this->view->m_obj_Panel->m_txt_Time->SetText(
      HolidayScreens::TimeLeft(UserActivity_Utility::GetTimeActivityUIEndTime(Event())));
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::Update() {
  HolidayScreen<NewYearUI::UI_TimeActivityShopUI, Holiday>::Update();
  // Tested after the base update, since the lines below need a view.
  if (!this->view) return;
  const std::string top = UIModule::Instance()->GetNowTopUIName();
  this->view->SetVisible(top == this->uiName || holiday_store::LetsStoreShow(top));
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::EverySecond() {
  UpdataUIText();
  // Both lists follow storeIDs, so they compare position by position. If the list shows 0 and 2
  // bought and the counts now read 0 and 0, they differ and the list is rebuilt.
  if (BoughtCounts() != shownCounts) this->Init(Event());
}

template <class Holiday>
std::vector<int> HolidayStoreScreen<Holiday>::BoughtCounts() const {
  std::vector<int> counts;
  for (const std::string& id : storeIDs) counts.push_back(holiday_store::GetActivityStorePurchaseCount(Event(), id));
  return counts;
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::InitNewYearUI() {
  InitPanelNumber();
  const auto rows =
      StoreDataHandler::Instance().GetTypeStoreDataList(UserActivity_Utility::GetTimeActivityStoreType(Event()));
  std::vector<Ptr<const StoreData>> buyable, soldOut;
  // Each row goes into exactly one group, so sold-out goods sink to the end whatever their Array
  // value.
  for (const Ptr<const StoreData> row : rows)
    (holiday_store::CanPurchaseActivityStore(Event(), row->ID) ? buyable : soldOut).push_back(row);
  const auto byArray = [](Ptr<const StoreData> row) { return row->Array; };
  // Rows with equal Array values keep the order in which the table returned them, so they do not
  // swap places between redraws.
  std::ranges::stable_sort(buyable, {}, byArray);
  std::ranges::stable_sort(soldOut, {}, byArray);

  storeIDs.clear();
  for (const auto& group : {buyable, soldOut}) {
    for (const Ptr<const StoreData> row : group) storeIDs.push_back(row->ID);
  }
  // Taken after storeIDs is complete, because BoughtCounts walks that list. Stale counts here
  // would make the next tick rebuild the list again.
  shownCounts = BoughtCounts();
  const Ptr<ui::List> list = this->view->m_obj_Panel->m_list_ShopItem;
  // The renderer is set before the item count, so cells asked for by the new count are drawn with
  // it. It indexes storeIDs, whose size is that count.
  list->SetRenderer<NewYearUI::UI_ShopItem>(
      [this](int index, Ptr<NewYearUI::UI_ShopItem> row) { Render_List0_Item(index, *row); });
  list->SetItemCount(Count(storeIDs));
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::Render_List0_Item(int index, NewYearUI::UI_ShopItem& cell) {
  const std::string& id = storeIDs.at(index);
  const Ptr<const StoreData> row = StoreDataHandler::Instance().Get(id);
  if (!row) return;
  const int bought = holiday_store::GetActivityStorePurchaseCount(Event(), id);
  // A BuyLimit of 0 means no limit, as in Buy, and selects the other page of the controller.
  cell.m_c1_BuyNumbrt->SetIndex(row->BuyLimit == 0 ? 1 : 0);
  cell.m_txt_PurchaseLimitation->SetText(Lz().GetTextByParam("ShopUI_043", {ToText(row->BuyLimit), ToText(bought)}));
  const NewYearUI::UI_obj_Price& price = *cell.m_btn_Buy->m_img_Item;
  price.m_txt_Number->SetText(holiday_store::PriceText(*row));
  // The controller can be absent from a view, so it is tested before use.
  if (price.m_c1_ActivityType) price.m_c1_ActivityType->SetIndex(Event() == kSecondHoliday ? 1 : 0);
  cell.m_c1_BuyState->SetIndex(holiday_store::CanPurchaseActivityStore(Event(), id) ? 0 : 1);

  if (const ItemPtr item = UserItemData_Utility::CreatUserItemDataByKey(row->Reward)) {
    cell.m_txt_ItemName->SetText(HolidayStore::NameOfGoods(*item));
    UICommon_Utility::FreshRewardItemAll(Cast<UI_RewardItemAll>(cell.m_obj_ItemAward.Get()), item);
  }
  cell.m_txt_outOfStock->SetText(Lz().GetText("ShopUI_039"));

  // Cells are reused for other rows: one press runs exactly this row's handler.
  cell.onClick.Clear();
  cell.m_btn_Buy->onClick.Clear();
  // The id is captured by value: storeIDs is cleared and refilled on each rebuild, so a reference
  // into it would dangle.
  UI_Utility::OnClick(cell.m_btn_Buy, this->whileLoaded, [this, id] { Buy(id); });
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::Buy(const std::string& storeID) {
  const std::string type = Event();  // The handler's own list is rebuilt below.
  const Ptr<const StoreData> row = StoreDataHandler::Instance().Get(storeID);
  // Asked again at the press, because the limit may have been reached since the cell was drawn.
  if (!row || !holiday_store::CanPurchaseActivityStore(type, storeID))
    return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));
  const std::optional<int> cost = HolidayStore::CostOf(*row);
  if (!cost) {
    Console::Warning("The price {} of store item {} cannot be read", row->Expend, storeID);
    return UI_Utility::ShowTip(Lz().GetText("ShopUI_039"));
  }

  const int held = UserItemData_Utility::GetItemCount(Currency2Type());
  // Has meaning only for limited rows. With a BuyLimit of 0 it is zero or less, which is why the
  // test below checks for 0 first.
  const int left = row->BuyLimit - holiday_store::GetActivityStorePurchaseCount(type, storeID);
  // The pop-up needs money for at least two pieces: at a cost of 30, holding 59 halves to 29 and
  // buys one, while 60 halves to 30 and qualifies. Halving what is held also avoids overflow from
  // doubling the cost. With a limit of 15, five bought leaves 10 and still qualifies, but six
  // bought leaves 9 and does not.
  if (held / 2 >= *cost && (row->BuyLimit == 0 || left >= holiday_store::kBulkPieces)) {
    ShowUI<WholesalePopUI>()->Init(type, storeID);
    return;
  }
  // Reached when the bulk offer does not apply, so this guards the single purchase. Holding
  // exactly the cost is enough.
  if (held < *cost) return UI_Utility::ShowTip(Lz().GetText("Tip_022"));

  AddRewardToUser(UserItemData_Utility::GetItemsByKeyList({row->Reward}, true));
  holiday_store::PurchaseActivityStore(type, storeID, 1);
  // The balance returned here is what analytics receives, so the charge comes before the tracking
  // call.
  const int remaining = UserItemData_Utility::ReduceUserItemCount(Currency2Type(), *cost, "");
  TrackHoliday1Store(type, row, 1, *cost, remaining);
  // The task advances by the currency spent, not by the number of pieces.
  UserTaskData_Utility::AddTaskTrackingID(holiday_store::FirecrackerTrackingID(), *cost, false);
  // Redraws the balance and the bought counts, and moves the row to the sold-out group if this was
  // its last piece.
  this->Init(type);
}

template <class Holiday>
void HolidayStoreScreen<Holiday>::AddRewardToUser(const ItemList& rewardList) {
  const ItemList shown = UserItemData_Utility::CopyItemList(rewardList);  // Granting changes the records.
  // The list of new items is worked out before the goods are added below, while the player's data
  // is still as it was before the purchase.
  UICommon_Utility::ShowReward(shown, true, UserItemData_Utility::GetNewListFromItemList(shown), false, true, -1, -1,
                               true);
  UserItemData_Utility::AddUserItemData(rewardList);
}

// Both stores are instantiated here because the template's bodies are not in the header.
template class HolidayStoreScreen<HolidayOne>;
template class HolidayStoreScreen<HolidayTwo>;
