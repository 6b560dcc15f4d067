/*
 * Tracks which pass lanes are bought, how many rows of each are claimed, and which rewards are
 * open. Pass points are held as an item, and each row's ID is the number of points it needs.
 * IsShowRiskVipAwardList joins the three: in each bought lane, and in the free one, it lists the
 * rows from the claimed count up to the last one reached. SetTimeActivityFunIndex reads the
 * purchase flags as it saves, so a lane must be marked as bought before its claimed count is
 * stored.
 */
#include "playerdata/events/holiday/HolidayPass.h"

#include "config/tables/shop/FundData.h"
#include "engine/core/List.h"
#include "playerdata/events/EventRecords.h"
#include "playerdata/events/holiday/HolidayKeys.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"

namespace UserTimeActivityData_Utility {
namespace {

// The key is empty when the event type is, and such a lane is never bought.
bool IsLaneBought(const std::string& key) { return !key.empty() && EventRecords::GetNumber(key) > 0; }

void SetLaneBought(const std::string& key, int funType) {
  if (!key.empty()) EventRecords::SetNumber(key, funType);
}

int ReachedRowCount(std::string_view activityType) {
  const auto& rows = GetTimeActivityFunRows(activityType);
  const int points = UserItemData_Utility::GetItemCount(GetTimeActivityPassPtsType(activityType));
  // Walks back from the last row until one is affordable, which relies on the rows being in
  // ascending order of ID. With IDs 10, 20 and 30 and 25 points, the third row is dropped and 2
  // are reached.
  int reached = Count(rows);
  while (reached > 0 && ParseInt(rows[reached - 1]->ID) > points) --reached;
  return reached;
}

}  // namespace

std::string GetTimeActivityFunVipKey(std::string_view activityType) { return KeyOfEvent(activityType, "_FunVip"); }
std::string GetTimeActivityFunSVipKey(std::string_view activityType) { return KeyOfEvent(activityType, "_FunSVip"); }
std::string GetTimeActivityFunGetIndexKey(std::string_view activityType) {
  return KeyOfEvent(activityType, "_FunGetIndex");
}
std::string GetTimeActivityPassPtsType(std::string_view activityType) {
  return UserActivity_Utility::GetTimeActivityPassPtsItemType(activityType);
}

const std::vector<Ptr<const FundStep>>& GetTimeActivityFunRows(std::string_view activityType) {
  // Any type other than Holiday2, even an empty one, gets the rows of Holiday1.
  return activityType == TimeActivityType::Holiday2 ? Holiday2FundDataHandler::Instance().GetDatas()
                                                    : Holiday1FundDataHandler::Instance().GetDatas();
}

void SetActivateTimeActivityFun(std::string_view keyType, int funType) {
  SetLaneBought(GetTimeActivityFunVipKey(keyType), funType);
}
void SetActivateTimeActivitySVIPFun(std::string_view keyType, int funType) {
  SetLaneBought(GetTimeActivityFunSVipKey(keyType), funType);
}
bool IsActivateTimeActivityFun(std::string_view activityType) {
  return IsLaneBought(GetTimeActivityFunVipKey(activityType));
}
bool IsActivateTimeActivitySVIPFun(std::string_view activityType) {
  return IsLaneBought(GetTimeActivityFunSVipKey(activityType));
}

void SetTimeActivityFunIndex(std::string_view keyType, int freeIndex, int payIndex, int someIndex) {
  if (keyType.empty()) return;
  // One record holds all three counts: free in v, paid in l and svip as text in s.
  // GetTimeActivityFunIndex must read the same fields. The record is replaced as a whole, so
  // callers pass all three counts even if only one has changed.
  SetUserKVData({.key = GetTimeActivityFunGetIndexKey(keyType),
                 .s = ToText(IsActivateTimeActivitySVIPFun(keyType) ? someIndex : 0),
                 .v = static_cast<float>(freeIndex),
                 .l = IsActivateTimeActivityFun(keyType) ? payIndex : 0});
}

TimeActivityFunIndex GetTimeActivityFunIndex(std::string_view activityType) {
  if (activityType.empty()) return {};
  const KVRecord record = GetUserKVData(GetTimeActivityFunGetIndexKey(activityType));
  // Text in s that is not a number reads as 0 claimed rows.
  return {ToInt(record->v), Saturate(record->l), TryParseInt(record->s).value_or(0)};
}

std::vector<std::string> IsShowRiskVipAwardList(std::string_view activityType, int mode) {
  const auto& rows = GetTimeActivityFunRows(activityType);
  const int reached = ReachedRowCount(activityType);
  std::vector<std::string> keys;
  // Rows count from 0, so with 2 claimed and 5 reached, rows 2, 3 and 4 are added; if no more are
  // reached than claimed, none are. The member pointer picks the lane's reward column.
  const auto addLane = [&](int lane, int claimed, std::string FundStep::*reward) {
    if (mode != PassLane::kAll && mode != lane) return;
    for (int row = claimed; row < reached; ++row) keys.push_back((*rows.at(row)).*reward);
  };

  const TimeActivityFunIndex claimed = GetTimeActivityFunIndex(activityType);
  addLane(PassLane::kFree, claimed.free, &FundStep::FundBonus);
  if (IsActivateTimeActivityFun(activityType)) addLane(PassLane::kVip, claimed.paid, &FundStep::VipBonus2);
  if (IsActivateTimeActivitySVIPFun(activityType)) addLane(PassLane::kSVip, claimed.svip, &FundStep::VipBonus3);
  return keys;
}

bool IsShowRiskVipUIRedPoint(std::string_view activityType, int mode) {
  return !IsShowRiskVipAwardList(activityType, mode).empty();
}

// Takes the pass points as well, as leftover points would open the rows again at once.
void ClearTimeActivityFunTypeData(std::string_view activityType) {
  SetActivateTimeActivityFun(activityType, 0);
  SetActivateTimeActivitySVIPFun(activityType, 0);
  SetTimeActivityFunIndex(activityType, 0, 0, 0);
  EventRecords::RemoveAll(GetTimeActivityPassPtsType(activityType));
}

}  // namespace UserTimeActivityData_Utility
