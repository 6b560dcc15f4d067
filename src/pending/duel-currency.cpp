// The holiday currency that the duel's result pays out.
#include "config/vocabulary/UserItemType.h"
#include "pending/Pending.h"
#include "playerdata/events/UserActivity_Utility.h"

PENDING std::string UserActivity_Utility::GetTimeActivityCurrency2Type(std::string_view activityType) {
  return activityType == "Holiday2OpenRule" ? UserItemType::Holiday2Currency2 : UserItemType::Holiday1Currency2;
}
