// The rewarded videos watched today, and how long the player waits between two for the same thing.
#pragma once

#include <cstdint>

namespace UserStatisticsData_Utility {

/// Adds `index` videos, or one for 0.
void SetAdNumber(int index = 0);
int GetAdNumber();
void RefreshAdNumber();

/// When an ad cooldown that starts at `now` ends.
int64_t AdCooldownEndFrom(int64_t now);

}  // namespace UserStatisticsData_Utility
