// A holiday's daily sign-in. The screen grants the day's reward.
#pragma once

#include "playerdata/events/EventRecords.h"

namespace UserTimeActivityData_Utility {

/// False if the player has signed in today already.
bool SignIn(std::string_view activityType);
bool IsSignedInToday(std::string_view activityType);
/// Also the index of the next day's row.
int GetSignInCount(std::string_view activityType);
int64_t GetLastSignInTime(std::string_view activityType);
/// One row a day.
TaskRows GetSignInTasksData(std::string_view activityType);
std::string GetTimeActivitySignInTableTyoe(std::string_view activityType);
void ClearSignInData(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
