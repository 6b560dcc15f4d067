/*
 * Shows the holiday pass as a list of point thresholds, each with a reward in one free and two
 * bought lanes, and pays out what has been reached. LvUnlock holds the points as last read by
 * ShowPoints, so that has to run before the list is drawn and again after points are bought. Rows
 * and claims each build a fresh PassState from the saved claims and purchases, so rendering and
 * paying follow the same rules. Claims, bought points and granted purchases all end in
 * FreshRewardList, which redraws the rows.
 */
#include "ui/screens/events/holiday/TimeActivityFunUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/FundData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/Shortfalls.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/shop/granting/Goods.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "views/NewYearUI/UI_TimeActivityFunUI.h"
#include "views/NewYearUI/UI_TimeActivityRewardTeam.h"
#include "views/UI_RewardButton.h"
#include "views/UI_RewardItemAll.h"
#include "views/UI_RewardItemAllBtn.h"
#include "views/UI_VipBtn.h"

REGISTER_SCREEN(TimeActivityFunUI);

namespace holiday_pass {

using namespace UserTimeActivityData_Utility;

// The lane number, 0 for free, 1 for VIP and 2 for SVIP, indexes the arrays below as well as the
// claim counts, buttons and items, so their orders must agree.
constexpr int kLaneCount = 3;
/// The shop rows that open the two bought lanes.
constexpr std::array<std::string_view, kLaneCount> kLaneShopIds{"", "4001_5", "4001_6"};
// Passed on to ask whether one particular lane has something to claim.
constexpr std::array<int, kLaneCount> kLaneModes{PassLane::kFree, PassLane::kVip, PassLane::kSVip};

// These values are used directly as controller pages of the reward button, so their order has to
// match the view.
enum RewardPage { kClaimed, kClaimable, kUnreached, kNotBought };
// Counts from 1, since the values are set as controller pages just as they are.
enum MarkerPage { kHighestReached = 1, kReached, kAhead };
enum LanePage { kForSale, kHasRewards, kNothingLeft };

/// Item types whose cells show a backdrop behind their picture.
constexpr std::string_view kBackedTypes[] = {"Hero",       "King",         "HeroSplinter",       "KingSplinter",
                                             "RandomHero", "RandomKing",   "RandomHeroSplinter", "RandomKingSplinter",
                                             "FunGear",    "RandomFunGear"};

/// What a pass is for the player now: good for this frame.
struct PassState {
  explicit PassState(std::string_view type, float points)
      : rows(GetTimeActivityFunRows(type)),
        claimed(GetTimeActivityFunIndex(type)),
        isBought{true, IsActivateTimeActivityFun(type), IsActivateTimeActivitySVIPFun(type)},
        points(points) {
    // Keeps the last row whose threshold is covered, which is the highest one when the rows
    // ascend. With thresholds 10, 20 and 30, 25 points give index 1; below 10 points it stays at
    // -1.
    for (int index = 0; index < Count(rows); ++index) {
      if (Threshold(index) <= points) lastReached = index;
    }
  }

  // A row's ID doubles as its threshold in points.
  int Threshold(int index) const { return ParseInt(rows.at(index)->ID); }
  int ClaimedOf(int lane) const { return std::array{claimed.free, claimed.paid, claimed.svip}.at(lane); }
  // Ownership is tested first, so a lane that isn't bought never shows a reward as claimed or
  // claimable. In a bought lane with two rows claimed and 25 points against thresholds 10, 20, 30,
  // the pages are claimed, claimed, unreached.
  RewardPage PageOf(int index, int lane) const {
    const bool isReached = points >= Threshold(index);
    if (!isBought.at(lane)) return isReached ? kNotBought : kUnreached;
    if (index < ClaimedOf(lane)) return kClaimed;
    return isReached ? kClaimable : kUnreached;
  }

  // A reference to the event's rows, not a copy, which is one reason to build this state afresh
  // instead of keeping it.
  const std::vector<Ptr<const FundStep>>& rows;
  TimeActivityFunIndex claimed;
  std::array<bool, kLaneCount> isBought;
  float points;
  int lastReached = -1;
};

void ShowRewardCell(UI_RewardItemAll& cell, const ItemPtr& item, bool withInfo, bool isDisplay) {
  UICommon_Utility::FreshRewardItemAll(&cell, item, {.isAddOnClickInfo = withInfo});
  if (!isDisplay) return;
  // The plain scale is set explicitly too, because a recycled cell may still carry a hero's 1.1.
  cell.SetScale(item->type == "Hero" ? 1.1f : 1.0f, item->type == "Hero" ? 1.1f : 1.0f);
  cell.m_ItemBtn->m_isBgState->SetIndex(0);
  cell.m_ItemBtn->m_Bg->SetVisible(std::ranges::find(kBackedTypes, std::string_view(item->type)) !=
                                   std::end(kBackedTypes));
}

}  // namespace holiday_pass

void HolidayPassLogic::SetUpPass() {
  const NewYearUI::UI_TimeActivityFunUI& pass = *Pass();
  const NewYearUI::UI_TimeActivityFunPanel& panel = *pass.m_obj_Panel;
  UI_Utility::OnClick(pass.m_btn_Touch, pass.m_btn_Touch, [this] { Close(); });
  pass.m_txt_Exit->SetText(Lz().GetText("EndlessUI_007"));
  panel.m_txt_Title->SetText(Lz().GetText("TimeActivityFunUI_001"));
  panel.m_txt_VIPTitle->SetText(Lz().GetText("TimeActivityFunUI_002"));
  panel.m_txt_SVIPTitle->SetText(Lz().GetText("TimeActivityFunUI_004"));
  panel.m_txt_FreeTitle->SetText(Lz().GetText("ShopUI_012"));
  panel.m_txt_Info->SetText(Lz().GetText("TimeActivityFunUI_003"));
  panel.m_n4->SetUrl(ResPath::GetItem_UIBG(look.banner, ".png"));
  panel.m_n24->SetUrl(ResPath::GetItem_UIBG(look.backdrop, ".png"));
  // Any granted purchase redraws the rows, whichever goods it was for, so a lane just bought
  // changes from its price to its rewards without reopening the screen.
  Purchases::OnGranted().Add(panel.m_list_Award, [this](const ShopData&) { FreshRewardList(); });
}

void HolidayPassLogic::InitNewYearUI() {
  // The points come first, because the rows are rendered against LvUnlock.
  ShowPoints();
  ui::List& list = *Pass()->m_obj_Panel->m_list_Award;
  list.SetRenderer<NewYearUI::UI_TimeActivityRewardTeam>(
      [this](int index, Ptr<NewYearUI::UI_TimeActivityRewardTeam> row) { RenderRow(index, *row); });
  // A virtual list reuses its row widgets, so RenderRow has to set or clear whatever an earlier
  // row may have left behind.
  list.SetVirtual(true);
  FreshRewardList();
}

void HolidayPassLogic::ShowPoints() {
  LvUnlock = static_cast<float>(
      UserItemData_Utility::GetItemCount(UserTimeActivityData_Utility::GetTimeActivityPassPtsType(ActivityType())));
  Pass()->m_obj_Panel->m_txt_Integral->SetText(ToText(ToInt(LvUnlock)));
}

void HolidayPassLogic::FreshRewardList() {
  // Purchases and point exchanges can finish after the screen has closed, when there is no list to
  // refresh.
  if (!IsOpen()) return;
  const holiday_pass::PassState pass(ActivityType(), LvUnlock);
  ui::List& list = *Pass()->m_obj_Panel->m_list_Award;
  list.SetItemCount(Count(pass.rows));
  // Before the first threshold lastReached is -1, so the view goes to row 0; an empty list has no
  // row to scroll to.
  if (!pass.rows.empty()) list.ScrollToView(std::max(pass.lastReached, 0));
}

// Each lane has two buttons: the shown one carries the state page and the picture, while the
// tapped one takes the click or opens the reward's details.
void HolidayPassLogic::RenderRow(int index, NewYearUI::UI_TimeActivityRewardTeam& row) {
  const holiday_pass::PassState pass(ActivityType(), LvUnlock);
  const int threshold = pass.Threshold(index);
  const std::array shown{Cast<UI_RewardButton>(row.m_Reward1.Get()), Cast<UI_RewardButton>(row.m_Reward2.Get()),
                         Cast<UI_RewardButton>(row.m_Reward3.Get())};
  const std::array tapped{Cast<UI_RewardButton>(row.m_btn_Reward1.Get()),
                          Cast<UI_RewardButton>(row.m_btn_Reward2.Get()),
                          Cast<UI_RewardButton>(row.m_btn_Reward3.Get())};
  const std::array lanes{Cast<UI_VipBtn>(row.m_lv->m_Btn_vip0.Get()), Cast<UI_VipBtn>(row.m_lv->m_Btn_vip1.Get()),
                         Cast<UI_VipBtn>(row.m_lv->m_Btn_vip2.Get())};
  row.m_txt_UnLock->SetText(Lz().GetText("Common_034"));
  row.m_title->SetText(ToText(threshold));
  // Set replaces the former handler, so a reused row sells the points for its present threshold
  // and not for an earlier one.
  row.m_btn_UnLock->onClick.Set(row.m_btn_UnLock, [this, threshold] { BuyMissingPoints(threshold); });

  const FundStep& step = *pass.rows.at(index);
  // The keys are listed in lane order, which is what lets the loop take items[lane]. A lane beyond
  // the end of the result gets null.
  const ItemList items =
      UserItemData_Utility::GetItemsByKeyList({step.FundBonus, step.VipBonus2, step.VipBonus3}, false);
  for (int lane = 0; lane < holiday_pass::kLaneCount; ++lane) {
    FillLaneButton(*lanes[lane], lane, pass.isBought[lane]);
    RenderReward(shown[lane], tapped[lane], lane, pass.PageOf(index, lane),
                 HasIndex(items, lane) ? items[lane] : nullptr);
  }

  const bool isReached = LvUnlock >= threshold;
  // The row that exactly matches the points is normally the last one reached and is caught by the
  // first test, so the strict comparison serves the rows below it.
  row.m_lv->m_lv->SetIndex(index == pass.lastReached ? holiday_pass::kHighestReached
                           : LvUnlock > threshold    ? holiday_pass::kReached
                                                     : holiday_pass::kAhead);
  row.m_c1->SetIndex(isReached ? 0 : 1);
  row.m_c2_Max->SetIndex(index == Count(pass.rows) - 1 ? 1 : 0);
}

void HolidayPassLogic::RenderReward(Ptr<UI_RewardButton> shown, Ptr<UI_RewardButton> tapped, int lane, int page,
                                    const ItemPtr& item) {
  shown->m_n4->SetText(Lz().GetText("Common_018"));
  shown->m_type_bonus->SetIndex(lane == 0 ? 0 : 2);
  shown->m_state->SetIndex(page);
  // A reused button may hold the claim handler of another row, so it is cleared even when this
  // reward can't be claimed.
  tapped->onClick.Clear();
  if (page == holiday_pass::kClaimable) {
    UI_Utility::OnClick(tapped, tapped, [this, cell = Ref<UI_RewardButton>(shown)] {
      // The page is read again at the moment of the tap, since the button may have been redrawn or
      // be gone by then.
      if (cell && cell->m_state->Index() == holiday_pass::kClaimable) GetFundReward();
    });
  }
  // Without an item the state page is still right, but there is nothing to put in the cells.
  if (!item) return;
  holiday_pass::ShowRewardCell(*shown->m_rewardItemAllBtn, item, /*withInfo=*/false, /*isDisplay=*/true);
  // A tap on a reward that can be claimed claims it, rather than describing it.
  holiday_pass::ShowRewardCell(*tapped->m_rewardItemAllBtn, item, page != holiday_pass::kClaimable,
                               /*isDisplay=*/false);
}

// Shows a lane as for sale, holding rewards, or empty. Whether it is bought is decided first, so a
// lane for sale never shows the reward page.
void HolidayPassLogic::FillLaneButton(UI_VipBtn& button, int lane, bool isBought) {
  button.m_txt_GetAll->SetText(Lz().GetText("ShopUI_050"));
  button.m_txt_free->SetText(Lz().GetText("ShopUI_012"));
  button.m_txt_GetOver->SetText(Lz().GetText("VIPUI_015"));
  button.m_c1_Money->SetIndex(lane);
  button.m_c2_NewPlay->SetIndex(lane == 0 ? 0 : 1);
  const bool hasRewards =
      UserTimeActivityData_Utility::IsShowRiskVipUIRedPoint(ActivityType(), holiday_pass::kLaneModes[lane]);
  button.m_c1->SetIndex(!isBought    ? holiday_pass::kForSale
                        : hasRewards ? holiday_pass::kHasRewards
                                     : holiday_pass::kNothingLeft);
  button.onClick.Clear();
  UI_Utility::OnClick(&button, &button, [this, lane] { TapLane(lane); });
  // The free lane has no price or discount, so the shop is asked only for the other two.
  if (lane == 0) return;

  const ShopDataHandler& shop = ShopDataHandler::Instance();
  const Ptr<const ShopData> row = shop.Get(holiday_pass::kLaneShopIds[lane]);
  button.m_n200->SetText(Lz().GetText("ShopUI_013"));
  button.m_title->SetText(shop.GetShopItemPrice(holiday_pass::kLaneShopIds[lane]));
  // Without a shop row the discount reads "0% ".
  button.m_txt_OnSale->SetText(ToText(row ? row->Discount_UI : 0) + "% ");
  button.m_txt_OnSaleTxt->SetText(Lz().GetText("ShopUI_003"));
}

// Ownership and rewards are looked up at the tap instead of being captured with the button, so a
// purchase made since the last drawing counts.
void HolidayPassLogic::TapLane(int lane) {
  const bool isBought =
      lane == 0 || (lane == 1 ? UserTimeActivityData_Utility::IsActivateTimeActivityFun(ActivityType())
                              : UserTimeActivityData_Utility::IsActivateTimeActivitySVIPFun(ActivityType()));
  if (!isBought) {
    Purchases::Buy(holiday_pass::kLaneShopIds.at(lane));
  } else if (UserTimeActivityData_Utility::IsShowRiskVipUIRedPoint(ActivityType(), holiday_pass::kLaneModes.at(lane))) {
    GetFundReward();
  } else {
    UI_Utility::ShowTip(Lz().GetText("TimeActivityFunUI_003"));
  }
}

// Claims everything that is open in all lanes at once, whichever reward or lane button was tapped.
void HolidayPassLogic::GetFundReward() {
  const holiday_pass::PassState pass(ActivityType(), LvUnlock);
  if (pass.lastReached < 0) return;
  // The keys have to be gathered before the claim counts move, as they are the rewards not yet
  // claimed under the old counts.
  const std::vector<std::string> keys = UserTimeActivityData_Utility::IsShowRiskVipAwardList(
      ActivityType(), UserTimeActivityData_Utility::PassLane::kAll);
  if (keys.empty()) return;

  // The rows are marked claimed before the rewards are handed over, so that nothing can pay them twice.
  const auto next = [&](int lane) {
    const int claimed = pass.ClaimedOf(lane);
    // The stored value is a count, hence lastReached + 1. With row 4 the last reached and two rows
    // claimed, a bought lane moves to 5. A lane not bought keeps its count, so its rewards are
    // still there if it is bought later.
    return pass.isBought[lane] && claimed <= pass.lastReached ? pass.lastReached + 1 : claimed;
  };
  UserTimeActivityData_Utility::SetTimeActivityFunIndex(ActivityType(), next(0), next(1), next(2));
  Goods::AddRewardKeysToUser(keys);
  TrackSdkUtility::holiday1_fund();
  FreshRewardList();
}

void HolidayPassLogic::BuyMissingPoints(int threshold) {
  const std::string pointsType = UserTimeActivityData_Utility::GetTimeActivityPassPtsType(ActivityType());
  // Works from the points held now, not from LvUnlock: for a threshold of 500 with 420 held, 80
  // are offered.
  const int missing = threshold - UserItemData_Utility::GetItemCount(pointsType);
  if (missing < 1) return;  // A row that is reached already has nothing to sell.
  const float gemsPerPoint = GameRule(UserActivity_Utility::GetTimeActivityFundRuleKey(ActivityType())).F1;
  // The exchange may complete after the screen has closed, hence the check. ShowPoints then goes
  // first, because the list is redrawn from the points that it reads.
  const auto bought = [this] {
    if (!IsOpen()) return;
    ShowPoints();
    FreshRewardList();
  };
  UICommon_Utility::ShowGemConvertItemTypeTip("Gem", pointsType, gemsPerPoint, missing, bought, {}, {},
                                              "TimeActivityFunUI");
}

void HolidayPassLogic::UpdataUIText() {
  // Only the countdown is written here; points and rows are refreshed when something changes them.
  Pass()->m_obj_Panel->m_txt_Time->SetText(UICommon_Utility::GetTimeActivityColorRemainingTimeString(
      UserActivity_Utility::GetTimeActivityEndTime(ActivityType()), 1, "#ffffff", "#FF5579"));
}
