/*
 * Works out, for a holiday's hub, which buttons have something to do and which should pulse. Each
 * row of one button table pairs a period check with a test of what can be claimed or afforded, and
 * the three cover functions all answer from that table. The tests look at items, shop rows and
 * tasks afresh on each call. What is stored here is just the press of a button, noted in the daily
 * data under a key made of the event and the button's mark.
 */
#include "playerdata/events/holiday/HolidayRedDots.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/progression/SeenRedDots.h"

namespace UserTimeActivityData_Utility {
namespace {

using UserActivity_Utility::IsTimeActivityOpen;
using UserActivity_Utility::IsTimeActivityUIOpen;
using UserActivity_Utility::ResourcesOf;
using UserItemData_Utility::GetItemCount;

// A mark is part of the key under which a press is noted, so the setter, the getter and the table
// row of a button must share the same one.
constexpr std::string_view kSuperPackMark = "_SurpassGiftBagRed";
constexpr std::string_view kPackMark = "_GiftBagRed";
constexpr std::string_view kStoreMark = "_StoreRed";
constexpr std::string_view kDuelMark = "_RiskRed";

void MarkPressed(std::string_view activityType, std::string_view mark) {
  UserDailyBuffData_Utility::SetRedPosClick(GetTimeActivityRedKey(activityType, mark));
}

// True before the press, not after it. The public getters ending in ClickRed pass this on, so
// their true means that the button may still call.
bool IsUnpressed(std::string_view activityType, std::string_view mark) {
  return !UserDailyBuffData_Utility::GetRedPosClick(GetTimeActivityRedKey(activityType, mark));
}

// A press hides the store's dot altogether, while the marks in the button table merely stop a dot
// from pulsing. That is why the Store row carries no mark. The press is checked first, which
// spares the walk through the store rows.
bool IsStoreCalling(std::string_view activityType) {
  return GetTimeActivityStoreClickRed(activityType) && GetTimeActivityStoreRed(activityType);
}

struct HubButton {
  std::string_view name;
  bool (*isOpen)(std::string_view activityType);
  bool (*hasSomething)(std::string_view activityType);
  // Empty for a button that pulses as long as its dot is shown.
  std::string_view calmedByMark = {};

  // A closed button or one with nothing to do gets both flags false, so a dot never pulses without
  // being shown. A free pack after the press of GiftBag gives {true, false}: still shown, but
  // calm.
  TimeActivityRedDot DotIn(std::string_view activityType) const {
    if (!isOpen(activityType) || !hasSomething(activityType)) return {};
    return {true, calmedByMark.empty() || IsUnpressed(activityType, calmedByMark)};
  }
};

// The order is a priority, as GetTimeActivityCoverBtn stops at the first dot shown. A pressed
// SurpassGiftBag with packs left therefore wins with {true, false} over a Risk that would pulse.
// Store alone asks for the screen period, so its dot can outlast the play period.
constexpr HubButton kHubButtons[] = {
    {"Draw", IsTimeActivityOpen, GetTimeActivityDrawRed},
    {"SignIn", IsTimeActivityOpen, GetTimeActivitySignInRed},
    {"Fun", IsTimeActivityOpen, GetTimeActivityFunRed},
    {"Task", IsTimeActivityOpen, GetTimeActivityTaskRed},
    {"SurpassGiftBag", IsTimeActivityOpen, GetTimeActivitySurpassGiftBagRed, kSuperPackMark},
    {"GiftBag", IsTimeActivityOpen, GetTimeActivityGiftBagRed, kPackMark},
    {"Store", IsTimeActivityUIOpen, IsStoreCalling},
    {"Risk", IsTimeActivityOpen, GetTimeActivityRiskRed, kDuelMark},
};

// Checks each row from the current reward index to the end, so the rows need not be sorted by
// their Ap. With 12 draws and rows at 10 and 20, index 0 finds one due and index 1 does not.
bool HasDrawMilestoneDue(std::string_view activityType) {
  const TaskRows milestones = GetTimeActivityLotteryMilestoneDatas(activityType);
  for (int index = CjDrawUIGetRewardIndex(activityType); HasIndex(milestones, index); ++index) {
    if (TotalDrawTimeNoReset(activityType) >= milestones[index]->Ap) return true;
  }
  return false;
}

// The pack must cost nothing and have purchases left today or in its limit; then either a held
// coupon or a finished wait is enough.
bool CanTakeFreePack(Ptr<const ShopData> pack) {
  if (pack->Price != 0 || UserGiftBagData_Utility::GetRemainingPurchaseCount(pack->ID) <= 0) return false;
  const int64_t waited =
      MyTime::SystemTime() - UserGiftBagData_Utility::GetActivityGiftLastPurchaseTime(pack->Type, pack->ID);
  // F2 is in minutes and the timestamps are in seconds: an F2 of 5 asks for a wait of 300.
  return GetItemCount(UserItemType::NoAdCoupon) > 0 || waited >= ToInt64(GameRule("AdCD").F2 * kSecondsPerMinute);
}

// An unknown event has empty names, so its key ends here without a lookup. Callers take null as no
// dot.
Ptr<const GameRuleData> FindRule(std::string_view key) {
  return key.empty() ? nullptr : GameRuleDataHandler::Instance().Get(key);
}

}  // namespace

// Buttons without a dot get an entry too, with both flags false.
OrderedMap<std::string, TimeActivityRedDot> GetTimeActivityCoverBtnAll(std::string_view activityType) {
  OrderedMap<std::string, TimeActivityRedDot> dots;
  for (const HubButton& button : kHubButtons) dots[button.name] = button.DotIn(activityType);
  return dots;
}

TimeActivityRedDot GetTimeActivityCoverBtn(std::string_view activityType) {
  for (const HubButton& button : kHubButtons) {
    if (const TimeActivityRedDot dot = button.DotIn(activityType); dot.isShown) return dot;
  }
  return {};
}

TimeActivityRedDot GetTimeActivityCoverBtnByType(std::string_view activityType, std::string_view type) {
  for (const HubButton& button : kHubButtons) {
    if (EqualsIgnoringCase(button.name, type)) return button.DotIn(activityType);
  }
  return {};
}

// Milestones come before the check for finished draws, because a reward can still be due after the
// last draw.
bool TimeActivityDrawUIRedPoint(std::string_view activityType) {
  if (HasDrawMilestoneDue(activityType)) return true;
  if (IsAllDrawOver(activityType)) return false;
  const Ptr<const GameRuleData> prices = FindRule(ResourcesOf(activityType).LotteryRuleKey);
  // The cheaper of the two prices decides: with F1 at 10 and F2 at 90, holding 10 is enough.
  return prices && GetItemCount(ResourcesOf(activityType).Currency1Type) >= ToInt(std::min(prices->F1, prices->F2));
}

// The number of past sign-ins is also the index of the next row: after three, row 3 holds the
// fourth day. HasIndex must come before the access, since the count lies past the end once all
// days are taken.
bool GetTimeActivitySignInRed(std::string_view activityType) {
  const TaskRows days = GetSignInTasksData(activityType);
  const int next = GetSignInCount(activityType);
  return !IsSignedInToday(activityType) && HasIndex(days, next) &&
         !UserItemData_Utility::GetItemsByKeyList(days[next]->ChestReward, false).empty();
}

bool GetTimeActivityFunRed(std::string_view activityType) {
  return IsShowRiskVipUIRedPoint(activityType, PassLane::kAll);
}

bool GetTimeActivityTaskRed(std::string_view activityType) {
  return IsTimeActivityTaskChestClaimable(activityType) || HasCompletableTimeActivityTask(activityType);
}

bool GetTimeActivitySurpassGiftBagRed(std::string_view activityType) {
  return !GetTimeActivitySurpassGiftBagSessionSoldOut(activityType) && HasPurchasableHolidayPaidGiftBag(activityType);
}

bool GetTimeActivityGiftBagRed(std::string_view activityType) {
  const std::string& shopType = ResourcesOf(activityType).GiftPackShopType;
  return !shopType.empty() &&
         std::ranges::any_of(ShopDataHandler::Instance().GetTypeShopDataList(shopType, -1, true, "daily"),
                             CanTakeFreePack);
}

bool GetTimeActivityStoreRed(std::string_view activityType) {
  const HolidayActivityResourceConfig& names = ResourcesOf(activityType);
  if (names.StoreType.empty() || names.Currency2Type.empty()) return false;
  const int held = GetItemCount(names.Currency2Type);
  return std::ranges::any_of(
      StoreDataHandler::Instance().GetTypeStoreDataList(names.StoreType), [&](Ptr<const StoreData> item) {
        // The price is the number after the first underscore, so "Coin_50" needs 50. The item
        // before it is not looked at, so these rows have to be priced in the event's
        // Currency2Type.
        return held >= ParseInt(AfterFirst(item->Expend, '_')) && CanPurchaseActivityStore(activityType, item->ID);
      });
}

bool GetTimeActivityRiskRed(std::string_view activityType) {
  const Ptr<const GameRuleData> price = FindRule(ResourcesOf(activityType).AdventureConditionKey);
  return price && GetItemCount(ResourcesOf(activityType).Currency3Type) >= price->F1;
}

std::string GetTimeActivityRedKey(std::string_view activityType, std::string_view suffix) {
  return KeyOfEvent(GetTimeActivtyTypeKey(activityType), suffix);
}

void SetTimeActivitySurpassGiftBagClickRed(std::string_view activityType) { MarkPressed(activityType, kSuperPackMark); }
void SetTimeActivityGiftBagClickRed(std::string_view activityType) { MarkPressed(activityType, kPackMark); }
void SetTimeActivityStoreClickRed(std::string_view activityType) { MarkPressed(activityType, kStoreMark); }
void SetTimeActivityRiskClickRed(std::string_view activityType) { MarkPressed(activityType, kDuelMark); }
bool GetTimeActivitySurpassGiftBagClickRed(std::string_view activityType) {
  return IsUnpressed(activityType, kSuperPackMark);
}
bool GetTimeActivityGiftBagClickRed(std::string_view activityType) { return IsUnpressed(activityType, kPackMark); }
bool GetTimeActivityStoreClickRed(std::string_view activityType) { return IsUnpressed(activityType, kStoreMark); }
bool GetTimeActivityRiskClickRed(std::string_view activityType) { return IsUnpressed(activityType, kDuelMark); }

}  // namespace UserTimeActivityData_Utility
