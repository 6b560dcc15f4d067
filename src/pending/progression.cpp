// Progression, tasks, stages and events, as far as the save and the stores call them.
#include "pending/Pending.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace UserHeroData_Utility {
// The return type is spelled out as the template argument because a call without arguments gives
// the compiler nothing to deduce it from. The void functions call NotBuiltYet plainly.
PENDING std::vector<std::string> GetGroupList(bool, bool) { return NotBuiltYet<std::vector<std::string>>(); }
// The list comes in by const reference, so this function cannot change the caller's group through
// it.
PENDING void SaveNewGroup(const std::vector<std::string>&) { NotBuiltYet(); }
// The result is a vector by value: the caller owns it and can sort or trim it without touching the
// list that it passed in.
PENDING std::vector<std::string> GetUnlockHeroList(const std::vector<std::string>&, int) {
  return NotBuiltYet<std::vector<std::string>>();
}
// Parameters stay unnamed here because the bodies read none of them, which also avoids
// unused-parameter warnings.
PENDING int GetHeroStartLevelByRare(int) { return NotBuiltYet<int>(); }
// Both arguments are borrowed. A string_view does not keep its text alive and the item list is a
// reference, so a body that needs either of them after the call has to copy it.
PENDING Milestone GetNextMilestoneLevel(std::string_view, const ItemList&) { return NotBuiltYet<Milestone>(); }
}  // namespace UserHeroData_Utility

namespace UserKingData_Utility {
// Unlike GetUnlockHeroList, this takes no int beside the list. The two live in different
// namespaces and do not overload each other.
PENDING std::vector<std::string> GetUnlockKingList(const std::vector<std::string>&) {
  return NotBuiltYet<std::vector<std::string>>();
}
// Returns an owning string rather than a view, so the result does not depend on the lifetime of
// any saved record.
PENDING std::string GetGroupKing() { return NotBuiltYet<std::string>(); }
PENDING int AllCombatValue() { return NotBuiltYet<int>(); }
}  // namespace UserKingData_Utility

namespace UserHeadData_Utility {
// The daily buff and endless namespaces below define an InitData with the same signature, so the
// namespace alone decides which one a call reaches.
PENDING void InitData() { NotBuiltYet(); }
PENDING void AddHaveHead(std::string_view) { NotBuiltYet(); }
PENDING void AddHaveHeadBox(std::string_view) { NotBuiltYet(); }
}  // namespace UserHeadData_Utility

namespace UserDailyBuffData_Utility {
PENDING void InitData() { NotBuiltYet(); }
PENDING void SetKingBuffHeroData() { NotBuiltYet(); }
// HintsAtTenDraws in UserDivinationData_Utility.cpp calls this with positions such as
// "BottomUITenHero". A true result there suppresses the ten-draw hint, even when the player can
// afford the draws.
PENDING bool GetRedPosClick(std::string_view) { return NotBuiltYet<bool>(); }
}  // namespace UserDailyBuffData_Utility

namespace UserTaskData_Utility {
// Shared ownership: the task record stays alive for as long as a caller holds the returned
// pointer. The type can also be null, so test it before use.
PENDING std::shared_ptr<UserTaskData> GetUserTaskData(std::string_view) {
  return NotBuiltYet<std::shared_ptr<UserTaskData>>();
}
PENDING int GetTaskState(std::string_view) { return NotBuiltYet<int>(); }
// An int and a bool convert into each other silently, so swapping the last two arguments still
// compiles. Check their order at the call.
PENDING void AddTaskTrackingID(std::string_view, int, bool) { NotBuiltYet(); }
PENDING void LoginSetData() { NotBuiltYet(); }
// The pointee is const, so a caller can read the task's data through the result but not change it.
PENDING Ptr<const TaskData> GetMonsterBookKillTask(std::string_view, int) { return NotBuiltYet<Ptr<const TaskData>>(); }
PENDING void UnlockMonsterBookByHeroID(std::string_view, bool) { NotBuiltYet(); }
// Two ints stand side by side, and the compiler will not notice when a caller swaps them.
PENDING void AddMonsterBookKillCount(std::string_view, int, int, bool) { NotBuiltYet(); }
}  // namespace UserTaskData_Utility

namespace UserOnoData_Utility {
PENDING void SaveOnoExp(int) { NotBuiltYet(); }
}  // namespace UserOnoData_Utility

namespace UserStageData_Utility {
PENDING bool IsUnlock(std::string_view, int) { return NotBuiltYet<bool>(); }
PENDING bool IsMainLevelPass(int) { return NotBuiltYet<bool>(); }
PENDING int GetDifficultyTaskGetNumber() { return NotBuiltYet<int>(); }
PENDING void SetChooseDegree(int) { NotBuiltYet(); }
PENDING int GetNowLevelCoinByLevelId() { return NotBuiltYet<int>(); }
PENDING void SetShowMainLevelPassTip(bool) { NotBuiltYet(); }
}  // namespace UserStageData_Utility

namespace UserPratolData_Utility {
PENDING void PatrolParameter() { NotBuiltYet(); }
PENDING void PatoleRefreshMaxDurationMintue() { NotBuiltYet(); }
// The result is 64 bits wide, unlike the int results of the stage functions above. Storing it in
// an int can lose the upper half.
PENDING int64_t PatrolMaxDurationMintue() { return NotBuiltYet<int64_t>(); }
PENDING void PratolTimeInit() { NotBuiltYet(); }
}  // namespace UserPratolData_Utility

namespace UserEndlessData_Utility {
PENDING void InitData() { NotBuiltYet(); }
PENDING void SetAddEndlessChallengeRefresh(int) { NotBuiltYet(); }
}  // namespace UserEndlessData_Utility

namespace UserActivity_Utility {
PENDING std::string GetTimeActivityTaskChestPrefix(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING void InitTimeActivity() { NotBuiltYet(); }
PENDING void ActivityOpen() { NotBuiltYet(); }
// The type names come back as owned strings, so they can be passed on as the string_view that the
// neighbouring functions take, provided the vector outlives those calls.
PENDING std::vector<std::string> GetAllTimeActivityTypes() { return NotBuiltYet<std::vector<std::string>>(); }
PENDING bool IsTimeActivityUIOpen(std::string_view) { return NotBuiltYet<bool>(); }
PENDING int64_t GetTimeActivityEndTime(std::string_view) { return NotBuiltYet<int64_t>(); }
}  // namespace UserActivity_Utility

namespace UserTimeActivityData_Utility {
// Selects by RefreshType, where the Clear functions below take text instead.
PENDING void RefreshActivityStoreDataByRefreshType(RefreshType) { NotBuiltYet(); }
PENDING void ClearTimeActivityFunTypeData(std::string_view) { NotBuiltYet(); }
PENDING void ClearAllActivityStoreData(std::string_view) { NotBuiltYet(); }
PENDING void ClearSignInData(std::string_view) { NotBuiltYet(); }
PENDING void ClearCJDrawData(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityTaskChestGetIndex(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityOneUIPopUpState(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityUIUpNumber(std::string_view) { NotBuiltYet(); }
PENDING void ClearTimeActivityUIPopUpState(std::string_view) { NotBuiltYet(); }
}  // namespace UserTimeActivityData_Utility

namespace UserCycleActivityData_Utility {
// result-callees.cpp adds two more functions to this namespace, so look in both places when you
// change the header's declarations.
PENDING int GetThemeChallengeThemeIndex() { return NotBuiltYet<int>(); }
PENDING bool GetCycleActivityOpenState(std::string_view) { return NotBuiltYet<bool>(); }
PENDING int GetCycleActivityTurnNumber(std::string_view) { return NotBuiltYet<int>(); }
PENDING float GetCycleActivityGiftBagCumRecharge() { return NotBuiltYet<float>(); }
PENDING bool ShouldKeepLimitTimeSprintEntry() { return NotBuiltYet<bool>(); }
}  // namespace UserCycleActivityData_Utility
