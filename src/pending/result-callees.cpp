// What the reward pop-up and the result screens call in areas that are not built yet.
#include "pending/Pending.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"

namespace UserCycleActivityData_Utility {
PENDING bool IsLimitTimeSprintChallengeStarted() { return NotBuiltYet<bool>(); }
PENDING Ptr<const TaskData> GetLimitTimeSprintTaskData() { return NotBuiltYet<Ptr<const TaskData>>(); }
}  // namespace UserCycleActivityData_Utility
