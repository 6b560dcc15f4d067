// A holiday's pass ("Fun"): a free lane and two bought lanes of rewards, opened row by row by pass points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct FundStep;

namespace UserTimeActivityData_Utility {

/// How many rows of each lane are claimed.
struct TimeActivityFunIndex {
  int free = 0, paid = 0, svip = 0;

  bool operator==(const TimeActivityFunIndex&) const = default;
};

namespace PassLane {
inline constexpr int kAll = 0, kFree = 1, kVip = 2, kSVip = 3;
}

std::string GetTimeActivityFunVipKey(std::string_view activityType);
std::string GetTimeActivityFunSVipKey(std::string_view activityType);
std::string GetTimeActivityFunGetIndexKey(std::string_view activityType);
std::string GetTimeActivityPassPtsType(std::string_view activityType);
const std::vector<Ptr<const FundStep>>& GetTimeActivityFunRows(std::string_view activityType);

/// `funType` is 1 for bought, else 0.
void SetActivateTimeActivityFun(std::string_view keyType, int funType);
void SetActivateTimeActivitySVIPFun(std::string_view keyType, int funType);
bool IsActivateTimeActivityFun(std::string_view activityType);
bool IsActivateTimeActivitySVIPFun(std::string_view activityType);

/// A lane that is not bought stays at 0.
void SetTimeActivityFunIndex(std::string_view keyType, int freeIndex, int payIndex, int someIndex);
TimeActivityFunIndex GetTimeActivityFunIndex(std::string_view activityType);

/// The reward keys that can be claimed now; `mode` is a PassLane.
std::vector<std::string> IsShowRiskVipAwardList(std::string_view activityType, int mode);
bool IsShowRiskVipUIRedPoint(std::string_view activityType, int mode);
void ClearTimeActivityFunTypeData(std::string_view activityType);

}  // namespace UserTimeActivityData_Utility
