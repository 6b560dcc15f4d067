// The one number by which the game shows how strong a hero, a king, the castle or the whole line-up is.
#pragma once

#include <string>
#include <string_view>

namespace UserKingData_Utility {

/// `isKingOrHero` is true for a king. With `isAllBuff`, a hero counts what the player's kings and heroes give it.
int KingOrHeroCombatValue(std::string_view id, int level, int rare, bool isKingOrHero, bool isAllBuff);
int CastleCombatValue();
/// The seated heroes, their king and the castle.
int AllCombatValue();
/// Stores that in GameKnowledgeData::allCombatValue.
void UpdateAllCombatValue();
/// "99999", then "100k".
std::string CombatValueAcronym(int value);

}  // namespace UserKingData_Utility
