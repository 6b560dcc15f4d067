/*
 * Lets the player choose how many of one holiday store item to buy, and buys them in one go.
 * `Init` must run before anything else is useful: it sets the event, the item, the unit price and
 * the highest number allowed. Buttons and typed input both end in `Choose`, which keeps the number
 * in range and redraws everything that depends on it. `Buy` then grants, charges, counts and
 * refreshes the holiday stores in that order.
 */
#include "ui/screens/shop/stores/WholesalePopUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/shop/granting/Goods.h"
#include "views/NewYearUI/UI_obj_Price.h"
#include "views/UI_WholesalePopUI.h"

REGISTER_SCREEN(WholesalePopUI);

namespace {

constexpr std::string_view kFirstHoliday = "Holiday1OpenRule";
constexpr std::string_view kSecondHoliday = "Holiday2OpenRule";

std::string NameOfGoods(const UserItemData& item) {
  if (item.type == UserItemType::Hero) return Lz().GetText_Hero_Name(item.tableID);
  if (item.type == UserItemType::FunGear) return Lz().GetText_FunGear_Name(item.tableID);
  return UICommon_Utility::ItemName(item);
}

Ptr<NewYearUI::UI_obj_Price> PriceTagOf(UI_WholesalePopPanel& panel) {
  return Cast<NewYearUI::UI_obj_Price>(Ptr<ui::Component>(panel.m_btn_Buy->m_img_Item));
}

void RefreshHolidayStores(std::string_view activityType) {
  for (const std::string_view name : {"TimeActivityShopUI", "TimeActivityTwoShopUI"}) {
    // Only a store that is on screen is drawn again. The cast to a reference throws if a screen by
    // that name is not a `TimeActivityScreen`.
    if (!UIModule::Instance()->IsShown(name)) continue;
    dynamic_cast<TimeActivityScreen&>(*UIModule::Instance()->GetUI(name)).Init(activityType);
  }
}

}  // namespace

void WholesalePopUI::OnLoad() {
  PopIn();
  const Ptr<UI_WholesalePopPanel> panel = view->m_obj_Panel;
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });
  OnClick(panel->m_btn_Reduce, [this] { StepTo(buyNumber - 1, "WholesalePopUI_003"); });
  // The saturating add keeps the largest int from wrapping to a negative number; `StepTo` then
  // sees an unchanged count and refuses it.
  OnClick(panel->m_btn_Add, [this] { StepTo(SaturatingAdd(buyNumber, 1), "WholesalePopUI_002"); });
  OnClick(panel->m_btn_Top, [this] { StepTo(buyMaxNumber, "WholesalePopUI_002"); });
  OnClick(panel->m_btn_Buy, [this] { Buy(); });
  panel->m_txt_BuyNumber->onChanged.Set(whileLoaded, [this] { OnTyped(); });
}

void WholesalePopUI::Init(std::string_view activityType, std::string_view itemID) {
  // Set first because `Currency` reads it further down.
  showTimeActivityType = activityType;
  storeID = itemID;
  const Ptr<const StoreData> item = StoreDataHandler::Instance().Get(storeID);
  if (!item) return Hide();

  const int bought = UserTimeActivityData_Utility::GetActivityStorePurchaseCount(activityType, storeID);
  unitPrice = Goods::AmountOf(item->Expend);
  // Rounds down to what the player can afford: 25 held at a price of 10 gives 2. A limit of 5 with
  // 4 bought lowers that to 1, while a limit of 0 means no limit. A price of 0 gives a maximum of
  // 0, which `Buy` refuses.
  buyMaxNumber = unitPrice > 0 ? UserItemData_Utility::GetItemCount(Currency()) / unitPrice : 0;
  if (item->BuyLimit != 0) buyMaxNumber = std::min(buyMaxNumber, item->BuyLimit - bought);
  InitUIPanel(*item, bought);
  Choose(1);
}

void WholesalePopUI::InitUIPanel(const StoreData& item, int bought) {
  UI_WholesalePopPanel& panel = *view->m_obj_Panel;
  const ItemPtr reward = UserItemData_Utility::CreatUserItemDataByKey(item.Reward);
  UICommon_Utility::FreshRewardItemAll(panel.m_obj_AwardItem, reward);
  panel.m_txt_ItemName->SetText(NameOfGoods(*reward));
  panel.m_txt_BuyInfo->SetVisible(item.BuyLimit != 0);
  panel.m_txt_BuyInfo->SetText(Lz().GetTextByParam("ShopUI_043", {ToText(item.BuyLimit), ToText(bought)}));
  PriceTagOf(panel)->m_c1_ActivityType->SetIndex(showTimeActivityType == kSecondHoliday);
}

void WholesalePopUI::Choose(int count) {
  UI_WholesalePopPanel& panel = *view->m_obj_Panel;
  // The lower bound is applied last, so the number is at least 1 even when the maximum is 0. The
  // panel then still shows the price of one item, and `Buy` turns it down because 1 is above 0.
  buyNumber = std::max(std::min(count, buyMaxNumber), 1);
  panel.m_txt_BuyNumber->SetText(ToText(buyNumber));
  panel.m_btn_Reduce->SetGrey(buyNumber < 2);
  panel.m_btn_Add->SetGrey(buyNumber >= buyMaxNumber);
  panel.m_btn_Top->SetGrey(buyNumber >= buyMaxNumber);
  PriceTagOf(panel)->m_txt_Number->SetText(ToText(unitPrice * buyNumber));
}

void WholesalePopUI::StepTo(int count, std::string_view refusalKey) {
  // Buttons refuse a step that leads out of range or changes nothing, whereas typed numbers go
  // straight to `Choose` and are clamped.
  if (count < 1 || count > buyMaxNumber || count == buyNumber) return UI_Utility::ShowTip(Lz().GetText(refusalKey));
  Choose(count);
}

void WholesalePopUI::OnTyped() {
  const std::optional<int64_t> typed = TryParseInt64(view->m_obj_Panel->m_txt_BuyNumber->Text());
  if (!typed) UI_Utility::ShowTip(Lz().GetText("WholesalePopUI_005"));
  // Text that is no number brings back the last valid count. A number too large for an int is
  // first cut to the int range and then to the maximum, so 999 with a maximum of 8 becomes 8.
  Choose(Saturate(typed.value_or(buyNumber)));
}

void WholesalePopUI::Buy() {
  using namespace UserItemData_Utility;
  const Ptr<const StoreData> item = StoreDataHandler::Instance().Get(storeID);
  if (!item) return UI_Utility::ShowTip(Lz().GetText("WholesalePopUI_004"));
  if (buyNumber > buyMaxNumber) return UI_Utility::ShowTip(Lz().GetText("WholesalePopUI_002"));

  // Past the check above, the number is at most the currency counted in `Init` divided by the
  // price, so the product stays within that amount and can't overflow.
  const int cost = unitPrice * buyNumber;
  // Repeats the reward key once for each item bought and merges the result, so buying 3 is granted
  // as one combined reward.
  Goods::AddRewardToUser(MergeItem(GetItemsByKeyList(std::vector(buyNumber, item->Reward), true)));
  // Must come before `CountPurchase`, which reports the balance left after paying. The stores are
  // refreshed last, when both the balance and the purchase count are up to date.
  ReduceUserItemCount(Currency(), cost);
  CountPurchase(*item, cost);
  RefreshHolidayStores(showTimeActivityType);
  Hide();
}

void WholesalePopUI::CountPurchase(const StoreData& item, int cost) const {
  UserTimeActivityData_Utility::PurchaseActivityStore(showTimeActivityType, item.ID, buyNumber);
  if (showTimeActivityType == kFirstHoliday) {
    TrackSdkUtility::holiday1_Store(item.ID, item.Reward, buyNumber, cost,
                                    UserItemData_Utility::GetItemCount(Currency()));
  }
  const bool isSecond = UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault() == kSecondHoliday;
  // Tasks count the currency spent, not the items: 3 items at 10 each add 30. The tracking id
  // follows the event preferred at the moment, not the one this pop-up was opened for.
  UserTaskData_Utility::AddTaskTrackingID(isSecond ? "Holiday2UseFirecracker" : "Holiday1UseFirecracker", cost);
}

std::string WholesalePopUI::Currency() const {
  const std::string currency = UserActivity_Utility::GetTimeActivityCurrency2Type(showTimeActivityType);
  // An event without a second currency of its own falls back to the first holiday's.
  return currency.empty() ? UserItemType::Holiday1Currency2 : currency;
}
