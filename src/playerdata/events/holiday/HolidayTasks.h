// A holiday's tasks, which open a day at a time, and the chests that their points open.
#pragma once

#include "playerdata/events/EventRecords.h"
#include "playerdata/events/holiday/HolidayRegistry.h"

namespace UserTimeActivityData_Utility {

using UserActivity_Utility::GetTimeActivityTaskIdPrefix;
inline std::string GetTimeActivityTaskTableType(std::string_view activityType) {
  return UserActivity_Utility::GetTimeActivityTaskType(activityType);
}
inline std::string GetTimeActivityApType(std::string_view activityType) {
  return UserActivity_Utility::GetTimeActivityTaskApItemType(activityType);
}

/// The tasks by day: within a day the claimable ones first and the claimed ones last.
TaskGroups GetTimeActivityTaskTable(std::string_view activityType);
/// The latest day so far with a claimable task; -1 if there is none.
int GetMaxCompletableTimeActivityTaskDay(std::string_view activityType);
bool HasCompletableTimeActivityTask(std::string_view activityType);

bool IsTimeActivityTaskChestClaimable(std::string_view activityType);
std::string GetTimeActivityTaskChestGetKey(std::string_view activityType);
/// The number of the last chest claimed.
int GetTimeActivityTaskChestGetIndex(std::string_view activityType);
void SetTimeActivityTaskChestGetIndex(std::string_view activityType, int index);
/// Also wipes the event's tasks and their points.
void ClearTimeActivityTaskChestGetIndex(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
