// The flow behind every button that offers a reward for a video.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"

namespace UI_Utility {

inline constexpr std::int64_t kNoCooldown = -1;

/// Runs `succee` after `needNoAdCoupon` coupons (if that is not 0 and the player has them) or else after a video.
/// By then the asking screen may be gone: grant in any case, and draw only if its view lives.
/// `pos` names the place for analytics, by default the top screen. `failFun` runs only for a video that was not
/// watched; having none left, or asking before the Unix time `time`, gives a toast.
void GetRewardBtnFun(Action succee, std::string_view pos = {}, int needNoAdCoupon = 0, int leftVideoCount = 1,
                     Action failFun = {}, std::int64_t time = kNoCooldown);

}  // namespace UI_Utility
