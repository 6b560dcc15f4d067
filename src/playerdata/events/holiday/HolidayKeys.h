// The keys of the records that each holiday keeps for itself.
#pragma once

#include <string>
#include <string_view>

#include "playerdata/events/holiday/HolidayRegistry.h"

namespace UserTimeActivityData_Utility {

/// Empty for an empty type.
inline std::string KeyOfEvent(std::string_view activityType, std::string_view suffix) {
  return activityType.empty() ? std::string() : std::string(activityType).append(suffix);
}

/// The pop-up and red-dot records know the first holiday by its older name.
inline std::string GetTimeActivtyTypeKey(std::string_view activityType) {
  return std::string(activityType == TimeActivityType::Holiday1 ? "NewYear" : activityType);
}

}  // namespace UserTimeActivityData_Utility
