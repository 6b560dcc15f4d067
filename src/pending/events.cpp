// The holiday and cycle events, as far as the rest of the game calls them.
#include "pending/Pending.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"

namespace UserActivity_Utility {
// An empty prefix matches every string in a starts_with test, so a match on it proves nothing.
PENDING std::string GetTimeActivityTaskChestPrefix(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING void InitTimeActivity() { NotBuiltYet(); }
PENDING void ActivityOpen() { NotBuiltYet(); }
// With no types listed, a loop over them never reaches the calls that take a type.
PENDING std::vector<std::string> GetAllTimeActivityTypes() { return NotBuiltYet<std::vector<std::string>>(); }
PENDING bool IsTimeActivityUIOpen(std::string_view) { return NotBuiltYet<bool>(); }
// Zero, which as a Unix time is 1970, so a comparison with the current clock finds the event long
// over.
PENDING int64_t GetTimeActivityEndTime(std::string_view) { return NotBuiltYet<int64_t>(); }
PENDING std::string GetTimeActivityTaskApItemType(std::string_view) { return NotBuiltYet<std::string>(); }
// Empty despite the name: no default type is chosen. battle-progression.cpp holds the same weak
// body, and the linker keeps one of them.
PENDING std::string GetPreferredOpenTimeActivityTypeOrDefault() { return NotBuiltYet<std::string>(); }
PENDING int GetTimeActivityCoverBtnVisualIndex(std::string_view) { return NotBuiltYet<int>(); }
// The same key for every type, and without a warning, since this is a usable value and not a
// neutral one.
PENDING std::string GetTimeActivityAdventureRuleKey(std::string_view) { return "HolidayAdventure"; }
PENDING std::string GetTimeActivityTableName(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING bool IsTimeActivityUnlock(std::string_view) { return NotBuiltYet<bool>(); }
// Agrees with IsTimeActivityUIOpen, which is false for each type; a change to one needs the other.
PENDING bool HasAnyTimeActivityUIOpen() { return NotBuiltYet<bool>(); }
PENDING std::string GetTimeActivityTaskType(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivitySignInTaskType(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivityTaskIdPrefix(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING bool isTimeActivityTaskOpen(std::string_view) { return NotBuiltYet<bool>(); }
// Returning a void expression is legal C++, as T() is for void, so this equals a plain call.
PENDING void ClearCycleActivtyUIUp() { return NotBuiltYet<void>(); }
PENDING void TimeActivityOpenState() { NotBuiltYet(); }
PENDING bool IsTimeActivityOpen(std::string_view) { return NotBuiltYet<bool>(); }
PENDING int64_t GetTimeActivityUIEndTime(std::string_view) { return NotBuiltYet<int64_t>(); }
PENDING std::string GetFirstOpenTimeActivityType() { return NotBuiltYet<std::string>(); }
PENDING std::string GetFirstOpenTimeActivityUIType() { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivityMainUIName(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivityCoverBtnTitleKey(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivityGiftPackShopType(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING void ShowAndInitTimeActivityMainUI(std::string_view) { NotBuiltYet(); }
PENDING int GetCycleActivtyUIUpStage() { return NotBuiltYet<int>(); }
// The stage is not kept, so GetCycleActivtyUIUpStage still returns 0 afterwards.
PENDING void SetCycleActivtyUIUpStage(int) { NotBuiltYet(); }

// No inverse of GetTimeActivityGiftPackShopType yet: both give an empty string, so a type does not
// survive the round trip.
PENDING std::string GetTimeActivityTypeByGiftPackShopType(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivityItemExchangeKey(std::string_view) { return NotBuiltYet<std::string>(); }
// The second currency has a working body in duel-currency.cpp. Another weak one here could be
// linked in its place.
PENDING std::string GetTimeActivityCurrency1Type(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING std::string GetTimeActivityCurrency3Type(std::string_view) { return NotBuiltYet<std::string>(); }
}  // namespace UserActivity_Utility

namespace UserTimeActivityData_Utility {
PENDING void RefreshActivityStoreDataByRefreshType(RefreshType) { NotBuiltYet(); }
// These clearing calls have nothing to clear, as the setters in this namespace store nothing;
// their order has no effect.
PENDING void ClearTimeActivityFunTypeData(std::string_view) { NotBuiltYet(); }
PENDING void ClearAllActivityStoreData(std::string_view) { NotBuiltYet(); }
PENDING void ClearSignInData(std::string_view) { NotBuiltYet(); }
PENDING void ClearCJDrawData(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityTaskChestGetIndex(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityOneUIPopUpState(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityUIUpNumber(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityUIPopUpState(std::string_view) { NotBuiltYet(); }
// claim-progression.cpp defines this and the next four functions too. Either copy may be linked,
// so a change must be made in both.
PENDING OrderedMap<int, std::vector<Ptr<const TaskData>>> GetTimeActivityTaskTable(std::string_view) {
  return NotBuiltYet<OrderedMap<int, std::vector<Ptr<const TaskData>>>>();
}
PENDING int GetTimeActivityTaskChestGetIndex(std::string_view) { return NotBuiltYet<int>(); }
PENDING void SetTimeActivityTaskChestGetIndex(std::string_view, int) { NotBuiltYet(); }
PENDING bool IsActivateTimeActivityFun(std::string_view) { return NotBuiltYet<bool>(); }
PENDING bool IsActivateTimeActivitySVIPFun(std::string_view) { return NotBuiltYet<bool>(); }
PENDING bool GetTimeActivityUIPopUpState(std::string_view) { return NotBuiltYet<bool>(); }
PENDING int GetTimeActivityUIUpNumber(std::string_view, std::string_view) { return NotBuiltYet<int>(); }
// Counts nothing: GetTimeActivityUIUpNumber stays 0, so a limit above 0 is not reached through it.
PENDING void SetTimeActivityUIUpNumber(std::string_view, std::string_view) { NotBuiltYet(); }
PENDING bool GetTimeActivityRecyleState(std::string_view) { return NotBuiltYet<bool>(); }
// Value-initialised, so a plain enum or struct comes back as zero and not as garbage.
PENDING TimeActivityRedDot GetTimeActivityCoverBtn(std::string_view) { return NotBuiltYet<TimeActivityRedDot>(); }

// IsActivateTimeActivityFun stays false after this, so an activation does not show.
PENDING void SetActivateTimeActivityFun(std::string_view, int) { NotBuiltYet(); }
PENDING void SetActivateTimeActivitySVIPFun(std::string_view, int) { NotBuiltYet(); }
PENDING void ClearTimeActivityRecyleState(std::string_view) { NotBuiltYet(); }
// Neither takes payment nor records the purchase; GetActivityStorePurchaseCount stays 0, however
// often this is called.
PENDING void PurchaseActivityStore(std::string_view, std::string_view, int) { NotBuiltYet(); }
PENDING int GetActivityStorePurchaseCount(std::string_view, std::string_view) { return NotBuiltYet<int>(); }
}  // namespace UserTimeActivityData_Utility

namespace UserCycleActivityData_Utility {
PENDING int GetThemeChallengeThemeIndex() { return NotBuiltYet<int>(); }
PENDING bool GetCycleActivityOpenState(std::string_view) { return NotBuiltYet<bool>(); }
PENDING int GetCycleActivityTurnNumber(std::string_view) { return NotBuiltYet<int>(); }
PENDING float GetCycleActivityGiftBagCumRecharge() { return NotBuiltYet<float>(); }
PENDING bool ShouldKeepLimitTimeSprintEntry() { return NotBuiltYet<bool>(); }
// Same body as in claim-progression.cpp, as are the five functions down to
// SetThemeChallengeChestGetIndex; keep the copies alike.
PENDING OrderedMap<int, std::vector<Ptr<const TaskData>>> GetThemeChallengeTaskTable() {
  return NotBuiltYet<OrderedMap<int, std::vector<Ptr<const TaskData>>>>();
}
PENDING int GetThemeChallengeUnlockedGroupIndex() { return NotBuiltYet<int>(); }
PENDING bool IsThemeChallengeTaskClaimed(std::string_view) { return NotBuiltYet<bool>(); }
PENDING void MarkThemeChallengeTaskClaimed(std::string_view) { NotBuiltYet(); }
PENDING int GetThemeChallengeChestGetIndex() { return NotBuiltYet<int>(); }
PENDING void SetThemeChallengeChestGetIndex(int) { NotBuiltYet(); }
// False for every task, which agrees with the empty task table above.
PENDING bool IsThemeChallengeTaskUnlocked(std::string_view) { return NotBuiltYet<bool>(); }
PENDING bool IsLimitTimeSprintTaskEnabled(std::string_view) { return NotBuiltYet<bool>(); }
PENDING void RefreshLimitTimeSprintPlayerFinishStateIfNeeded() { return NotBuiltYet<void>(); }
PENDING int GetLimitTimeSprintCurrentRank() { return NotBuiltYet<int>(); }
// Zero, the same as a count-down that has just run out, so callers cannot tell the two apart.
PENDING int64_t GetCycleActivityCountDown(std::string_view) { return NotBuiltYet<int64_t>(); }
// False keeps a caller from opening a pop-up for rewards, which the preview functions below return
// as empty lists.
PENDING bool ShouldShowLimitTimeSprintRecyclePop() { return NotBuiltYet<bool>(); }
PENDING bool ShouldShowThemeChallengeRecyclePop() { return NotBuiltYet<bool>(); }
PENDING bool ShouldShowExplorationRecyclePop() { return NotBuiltYet<bool>(); }
PENDING bool HasCompletableThemeChallengeTask() { return NotBuiltYet<bool>(); }
PENDING bool IsThemeChallengeChestClaimable() { return NotBuiltYet<bool>(); }
PENDING int64_t GetLimitTimeSprintEntryCountDown() { return NotBuiltYet<int64_t>(); }
PENDING bool CanStartLimitTimeSprintChallenge() { return NotBuiltYet<bool>(); }
PENDING bool IsLimitTimeSprintTop3RewardClaimable() { return NotBuiltYet<bool>(); }
PENDING void HandleLimitTimeSprintClose() { NotBuiltYet(); }
PENDING bool IsExplorationAllRewardClaimed() { return NotBuiltYet<bool>(); }
PENDING int GetExplorationPickaxeCount() { return NotBuiltYet<int>(); }
// Count and cap are both 0, so count >= cap holds and reads as full; a progress ratio would divide
// by zero.
PENDING int GetExplorationPickaxeCap() { return NotBuiltYet<int>(); }
PENDING std::string GetExplorationSelectedBigPrize() { return NotBuiltYet<std::string>(); }

PENDING ItemList GetThemeChallengeRecycleRewardPreview() { return NotBuiltYet<ItemList>(); }
// Takes nothing away: a second call returns the same empty list, and so does the preview.
PENDING ItemList TakeThemeChallengeRecycleRewardSnapshot() { return NotBuiltYet<ItemList>(); }
PENDING ItemList GetExplorationRecycleRewardPreview() { return NotBuiltYet<ItemList>(); }
PENDING ItemList TakeExplorationRecycleRewardSnapshot() { return NotBuiltYet<ItemList>(); }
PENDING ItemList GetLimitTimeSprintPendingRewardPreview() { return NotBuiltYet<ItemList>(); }
// Empty like its preview, so showing the one and granting the other stay consistent.
PENDING ItemList TakeLimitTimeSprintPendingRewardSnapshot() { return NotBuiltYet<ItemList>(); }
}  // namespace UserCycleActivityData_Utility
