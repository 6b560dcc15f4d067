// The experience of the duel mode.
#pragma once

namespace UserOnoData_Utility {

int OnoExp();
void SaveOnoExp(int exp);

}  // namespace UserOnoData_Utility
