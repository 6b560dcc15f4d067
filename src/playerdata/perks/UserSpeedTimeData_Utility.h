// The battle speed-up that a video grants, and the speed the player has chosen.
#pragma once

#include <cstdint>

namespace UserSpeedTimeData_Utility {

inline constexpr int kSpeedUpSeconds = 900;

void SetSpeedTime();
/// When the speed-up ends.
int64_t GetSpeedTime();

void SetSpeedScale(float scale);
/// 1 until the player chooses.
float GetSpeedScale();

}  // namespace UserSpeedTimeData_Utility
