// The once-per-start reset of everything that counts per day, week or month.
#pragma once

namespace UserData_Utility {

/// The record whose `l` is the time of the last check.
inline constexpr char kLastRolloverKey[] = "UserJumpDaySave";

/// Runs the resets of the periods that have turned since the last start, then saves and uploads the cloud copy.
void DealJumpDay();

}  // namespace UserData_Utility
