// The player's kings, and the combat value of the line-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UserKingData_Utility {

std::vector<std::string> GetUnlockKingList(const std::vector<std::string>& nocludeGroup);
/// The seated king, or empty.
std::string GetGroupKing();
int AllCombatValue();

float GetKingHp(std::string_view id, int level, int rare);
float GetKingAtk(std::string_view id, int level, int rare);
/// In seconds; 0 for a king without a skill.
float KingBaseSkillCD(std::string_view kingID);

/// The form that a king's picture shows. A rarity of 0 is the king's own.
int GetKingSkinChanges(std::string_view id, int forceRare = 0);

}  // namespace UserKingData_Utility
