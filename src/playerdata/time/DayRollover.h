// The once-per-start reset of everything that counts per day, week or month.
#pragma once

namespace UserData_Utility {

/// Runs the resets of the periods that have turned since the last start, then saves and uploads the cloud copy.
void DealJumpDay();

}  // namespace UserData_Utility
