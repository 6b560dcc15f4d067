// The once-per-start reset of everything that counts per day, week or month.
#pragma once

#include <string_view>

namespace UserData_Utility {

/// The record whose `l` is the time of the last check.
inline constexpr char kLastRolloverKey[] = "UserJumpDaySave";

/// Runs the resets of the periods that have turned since the last start, then saves and uploads the cloud copy.
void DealJumpDay();

/// Which periods have begun since the limits kept in `record` were last rolled over.
struct TurnedPeriods {
  bool day, week, month;
};
/// For limits that roll over both at launch and when a day turns while the game runs: the periods begun since the
/// last call with this record (in saves from before it, since the last launch's check), which counts as now.
TurnedPeriods RollOver(std::string_view record);

}  // namespace UserData_Utility
