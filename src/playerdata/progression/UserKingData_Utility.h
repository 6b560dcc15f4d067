// The player's kings, and the combat value of the line-up.
#pragma once

#include <string>
#include <vector>

namespace UserKingData_Utility {

std::vector<std::string> GetUnlockKingList(const std::vector<std::string>& nocludeGroup);
/// The seated king, or empty.
std::string GetGroupKing();
int AllCombatValue();

}  // namespace UserKingData_Utility
