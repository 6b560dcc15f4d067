// The seasons and offers of the endless mode.
#pragma once

namespace UserEndlessData_Utility {

void InitData();
void SetAddEndlessChallengeRefresh(int number);

}  // namespace UserEndlessData_Utility
