/*
 * Keeps a holiday's prize wheel counters as separate number records and looks up its prizes and
 * milestones in the config tables. Each record key is the event type plus a suffix, so holidays do
 * not share counts. A prize is known by its pool index, its position in
 * GetTimeActivityLotteryPools, and a caller must use that same order when it adds or reads a
 * prize's count. The draws are totalled twice, once in a count that can be reset alone and once in
 * a count that only ClearCJDrawData sets back.
 */
#include "playerdata/events/holiday/HolidayDraws.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/tasks/TaskData.h"
#include "engine/core/List.h"
#include "playerdata/events/holiday/HolidayKeys.h"
#include "playerdata/events/holiday/HolidaySchedule.h"

namespace UserTimeActivityData_Utility {
namespace {

using EventRecords::AddNumber;
using EventRecords::GetNumber;
using EventRecords::SetNumber;

std::string PoolKey(std::string_view type, int poolIndex) { return KeyOfEvent(type, "_DrawTime_" + ToText(poolIndex)); }
std::string PityKey(std::string_view type) { return KeyOfEvent(type, "_DrawTime_Total"); }
std::string AllDrawsKey(std::string_view type) { return KeyOfEvent(type, "_DrawTime_Total_NoReset"); }
std::string MilestoneKey(std::string_view type) { return KeyOfEvent(type, "_CJDrawRewardIndex"); }
std::string SkipKey(std::string_view type) { return KeyOfEvent(type, "_IsCJAnimation"); }

}  // namespace

std::string GetDefaultTimeActivityType() { return UserActivity_Utility::GetPreferredOpenTimeActivityTypeOrDefault(); }

std::vector<Ptr<const LotteryData>> GetTimeActivityLotteryDatas(std::string_view activityType) {
  const std::string lottery = UserActivity_Utility::GetTimeActivityLotteryType(activityType);
  if (lottery.empty()) return {};
  return LotteryDataHandler::Instance().GetLotteryDatasById(lottery);
}

std::vector<Ptr<const LotteryData>> GetTimeActivityLotteryPools(std::string_view activityType) {
  std::vector<Ptr<const LotteryData>> pools = GetTimeActivityLotteryDatas(activityType);
  // Stable, so both halves keep table order: rows A, B, C, D with a Limit on B and D give B, D, A,
  // C, and index 0 is B. Saved counts hang on these indexes, so reordering rows or giving one a
  // Limit would hand its count to another prize.
  std::ranges::stable_partition(pools, [](Ptr<const LotteryData> pool) { return !pool->Limit.empty(); });
  return pools;
}

TaskRows GetTimeActivityLotteryMilestoneDatas(std::string_view activityType) {
  const std::string prefix = UserActivity_Utility::GetTimeActivityLotteryMilestonePrefix(activityType);
  if (prefix.empty()) return {};

  const TaskDataHandler& tasks = TaskDataHandler::Instance();
  TaskRows milestones;
  // Ids are tried from 1 upwards until one is missing, so with 1, 2 and 4 in the table only the
  // first two are found.
  while (const Ptr<const TaskData> next = tasks.Find(prefix + ToText(Count(milestones) + 1)))
    milestones.push_back(next);
  // If not even number 1 exists, the prefix itself is looked up as a key.
  return milestones.empty() ? tasks.GetDatasByKey(prefix) : milestones;
}

int GetCJDrawTime(std::string_view activityType, int poolIndex) { return GetNumber(PoolKey(activityType, poolIndex)); }
void AddCJDrawTime(std::string_view activityType, int poolIndex, int count) {
  AddNumber(PoolKey(activityType, poolIndex), count);
}

// True once each prize has been won MaxDraw times. An event without prizes also counts as over, as
// the loop then has nothing to check.
bool IsAllDrawOver(std::string_view activityType) {
  const std::vector<Ptr<const LotteryData>> pools = GetTimeActivityLotteryPools(activityType);
  for (int index = 0; index < Count(pools); ++index) {
    if (GetCJDrawTime(activityType, index) < pools[index]->MaxDraw) return false;
  }
  return true;
}

int TotalDrawTime(std::string_view activityType) { return GetNumber(PityKey(activityType)); }
void AddTotalDrawTime(std::string_view activityType, int count) { AddNumber(PityKey(activityType), count); }
void ResetTotalDrawTime(std::string_view activityType) { SetNumber(PityKey(activityType), 0); }
int TotalDrawTimeNoReset(std::string_view activityType) { return GetNumber(AllDrawsKey(activityType)); }
void AddTotalDrawTimeNoReset(std::string_view activityType, int count) { AddNumber(AllDrawsKey(activityType), count); }
int CjDrawUIGetRewardIndex(std::string_view activityType) { return GetNumber(MilestoneKey(activityType)); }
void CjDrawUISetRewardIndex(std::string_view activityType, int index) { SetNumber(MilestoneKey(activityType), index); }
bool IsSkipCJAnimation(std::string_view activityType) { return GetNumber(SkipKey(activityType)) == 1; }
// Pass what IsSkipCJAnimation returns now: true stores 0 and false stores 1.
void SetSkipCJAnimation(std::string_view activityType, bool skip) { SetNumber(SkipKey(activityType), skip ? 0 : 1); }

void ClearCJDrawData(std::string_view activityType) {
  // Table order will do here, as only the length matters and the pool list has the same one. The
  // lottery must still be configured: without it there are no indexes to walk and the prize counts
  // stay. The animation switch is kept in either case.
  const int pools = Count(GetTimeActivityLotteryDatas(activityType));
  for (int index = 0; index < pools; ++index) SetNumber(PoolKey(activityType, index), 0);
  ResetTotalDrawTime(activityType);
  SetNumber(AllDrawsKey(activityType), 0);
  CjDrawUISetRewardIndex(activityType, 0);
}

}  // namespace UserTimeActivityData_Utility
