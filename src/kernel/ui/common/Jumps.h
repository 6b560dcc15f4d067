// The caption of a go-to button, and whether its target is open yet.
#pragma once

#include <string>
#include <string_view>

namespace UICommon_Utility {

/// Empty for a jump without a caption. `activityType` tells the two holiday events apart.
std::string GetJumpUIName(std::string_view goTargetUIType, std::string_view activityType = {});
bool GetJumpUIIsUnLock(std::string_view goTargetUIType);

}  // namespace UICommon_Utility
