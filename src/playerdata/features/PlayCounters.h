// Counters of lost battles and of days since the first start.
#pragma once

namespace UserData_Utility {

/// Campaign battles lost, ever.
void AddFailedTime();
int GetFailedTime();
/// Campaign battles lost since the last win: (1, false) after a loss, (0, true) after a win.
void SetLevelFailPro(int addCount, bool isClearNum);
int GetLevelFailPro();

/// 1 on the day of the first start; 0 while that day is unknown.
int GetRegisterDay();

}  // namespace UserData_Utility
