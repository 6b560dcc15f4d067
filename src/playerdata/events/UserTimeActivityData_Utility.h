// The player's data of the holiday events.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "playerdata/offers/RefreshType.h"

struct TaskData;

namespace UserTimeActivityData_Utility {

/// The event's tasks by day.
OrderedMap<int, std::vector<Ptr<const TaskData>>> GetTimeActivityTaskTable(std::string_view activityType);
int GetTimeActivityTaskChestGetIndex(std::string_view activityType);
void SetTimeActivityTaskChestGetIndex(std::string_view activityType, int index);
bool IsActivateTimeActivityFun(std::string_view activityType);
bool IsActivateTimeActivitySVIPFun(std::string_view activityType);

void RefreshActivityStoreDataByRefreshType(RefreshType refreshType);
void ClearTimeActivityFunTypeData(std::string_view activityType);
void ClearAllActivityStoreData(std::string_view activityType);
void ClearSignInData(std::string_view activityType);
void ClearCJDrawData(std::string_view activityType);
void ClearTimeActivityTaskChestGetIndex(std::string_view activityType);
void ClearTimeActivityOneUIPopUpState(std::string_view activityType);
void ClearTimeActivityUIUpNumber(std::string_view activityType);
void ClearTimeActivityUIPopUpState(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
