// The player's data of the holiday events.
#pragma once

#include <string_view>

#include "playerdata/offers/RefreshType.h"

namespace UserTimeActivityData_Utility {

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
