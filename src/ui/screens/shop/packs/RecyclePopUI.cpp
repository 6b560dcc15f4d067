/*
 * Pays out the remains of an ended event in two steps. The event type is turned into a set of
 * functions: Init calls the one that reads, to fill the pop-up, and Claim the one that takes,
 * before adding the rewards to the inventory. If there is nothing to read, the event is settled
 * and the pop-up closes. Only the type string is kept between the two steps.
 */
#include "ui/screens/shop/packs/RecyclePopUI.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/CycleActivityType.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "services/analytics/ActivityEvents.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_RecyclePopUI.h"

REGISTER_SCREEN(RecyclePopUI);

namespace {

// The order counts: HolidayExchange pairs these with the rates F1, F2 and F3.
std::array<std::string, 3> CurrenciesOf(std::string_view holiday) {
  using namespace UserActivity_Utility;
  return {GetTimeActivityCurrency1Type(holiday), GetTimeActivityCurrency2Type(holiday),
          GetTimeActivityCurrency3Type(holiday)};
}

/// Each currency is rounded up by itself.
ItemList HolidayExchange(std::string_view holiday) {
  const GameRuleData& rule = GameRule(UserActivity_Utility::GetTimeActivityItemExchangeKey(holiday));
  const std::array rates{rule.F1, rule.F2, rule.F3};
  const std::array currencies = CurrenciesOf(holiday);
  int total = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    // With rates of 0.5, 0.1 and 0 and holdings of 3, 4 and 10, the parts are 1.5, 0.4 and 0. They
    // round up to 2, 1 and 0, which makes 3, where rounding the sum of 1.9 would give 2.
    const float worth = rates[i] * UserItemData_Utility::GetItemCount(currencies[i]);
    total = SaturatingAdd(total, CeilToInt(worth));
  }
  return total < 1 ? ItemList() : UserItemData_Utility::CreatUserItemListByKey({rule.F5 + "_" + ToText(total)});
}

ItemList TakeHolidayExchange(std::string_view holiday) {
  using namespace UserItemData_Utility;
  // Worked out before the loop below takes the currencies, since the result depends on how many
  // are held.
  ItemList rewards = HolidayExchange(holiday);
  for (const std::string& currency : CurrenciesOf(holiday)) {
    if (const int held = GetItemCount(currency); held > 0) ReduceUserItemCount(currency, held);
  }
  UserTimeActivityData_Utility::ClearTimeActivityRecyleState(holiday);
  return rewards;
}

ItemList TakeSprintRewards() {
  using namespace UserCycleActivityData_Utility;
  constexpr int kSentAutomatically = 1;
  ItemList rewards = TakeLimitTimeSprintPendingRewardSnapshot();
  // An empty take is not reported to the analytics.
  if (rewards.empty()) return rewards;
  TrackSdkUtility::sprint_reward_claim(GetLimitTimeSprintCurrentRank(), rewards, kSentAutomatically,
                                       GetCycleActivityTurnNumber(CycleActivityType::LimitTimeSprint));
  return rewards;
}

// What Init and Claim need for one kind of event. The keys are views, so they have to point at
// text that outlives this struct, as the literals in LeftOversOf do.
struct LeftOvers {
  std::string_view titleKey, infoKey;
  std::function<ItemList()> read, take;
  /// Settles an event with nothing to hand out.
  std::function<void()> settleEmpty;
};

LeftOvers CycleLeftOvers(std::string_view infoKey, ItemList (*read)(), ItemList (*take)()) {
  return {"RecylePopUI_003", infoKey, read, take, [take] { take(); }};  // An empty take settles the turn.
}

// A type that matches none of the three cycle events is handled as a holiday. The lambdas hold
// copies of the type, so they don't depend on the caller's string.
LeftOvers LeftOversOf(const std::string& type) {
  using namespace UserCycleActivityData_Utility;
  if (type == CycleActivityType::LimitTimeSprint) {
    return CycleLeftOvers("RecylePopUI_004", GetLimitTimeSprintPendingRewardPreview, TakeSprintRewards);
  }
  if (type == CycleActivityType::ThemeChallenge) {
    return CycleLeftOvers("RecylePopUI_005", GetThemeChallengeRecycleRewardPreview,
                          TakeThemeChallengeRecycleRewardSnapshot);
  }
  if (type == CycleActivityType::ExplorationOpen) {
    return CycleLeftOvers("RecylePopUI_006", GetExplorationRecycleRewardPreview, TakeExplorationRecycleRewardSnapshot);
  }
  // Currencies worth nothing stay in the inventory; only the pending exchange goes.
  return {"RecylePopUI_001", type == "Holiday2OpenRule" ? "RecylePopUI_007" : "RecylePopUI_002",
          [type] { return HolidayExchange(type); }, [type] { return TakeHolidayExchange(type); },
          [type] { UserTimeActivityData_Utility::ClearTimeActivityRecyleState(type); }};
}

}  // namespace

void RecyclePopUI::OnLoad() {
  PopIn();
  OnClick(view->m_btn_Get, [this] { Claim(); });
}

void RecyclePopUI::Init(std::string_view activityType) {
  showTimeActivityType = activityType;
  const LeftOvers leftOvers = LeftOversOf(showTimeActivityType);
  const ItemList rewards = leftOvers.read();
  if (rewards.empty()) {
    leftOvers.settleEmpty();
    return Hide();
  }

  view->m_txt_Title->SetText(Lz().GetText(leftOvers.titleKey));
  view->m_txt_Info->SetText(Lz().GetText(leftOvers.infoKey));
  PackDisplay::ShowRewards(view->m_list_RecycleAward, rewards);
}

void RecyclePopUI::Claim() {
  // Taken anew rather than kept from Init, so a holiday pays for the currencies held at the moment
  // of the claim.
  const ItemList rewards = LeftOversOf(showTimeActivityType).take();
  if (!rewards.empty()) {
    // The pop-up gets copies and is shown first, so what the granting does to the items cannot
    // alter what it displays.
    UICommon_Utility::ShowReward(UserItemData_Utility::CopyItemList(rewards));
    UserItemData_Utility::AddUserItemData(rewards);
  }
  Hide();
}
