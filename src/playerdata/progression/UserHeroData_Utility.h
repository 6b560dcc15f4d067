// The player's heroes: the formation, levels, rarities and what they cost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace UserHeroData_Utility {

struct Milestone {
  /// Below 1 when there is none.
  int level = -1;
  int rare = -1;
};

/// The seats of the current formation, the king's first: an id, "Lock" or empty.
std::vector<std::string> GetGroupList(bool onlyHeroID, bool NoKingID);
void SaveNewGroup(const std::vector<std::string>& groupList);
/// The owned heroes in table order; of one table rarity unless `rare` is 0.
std::vector<std::string> GetUnlockHeroList(const std::vector<std::string>& nocludeGroup, int rare);
int GetHeroStartLevelByRare(int rare);
/// The next milestone that the extra materials would make reachable.
Milestone GetNextMilestoneLevel(std::string_view heroId, const ItemList& additionalMaterials);

// A hero's stats. A level or rarity of -1 is the player's own.
float GetHeroHp(std::string_view id, int star, int level, int rare);
float GetHeroAtk(std::string_view id, int star, int level, int rare);
float GetHeroCrit(std::string_view id, int star, int level);
float GetHeroCritDmg(std::string_view id, int star, int level);

}  // namespace UserHeroData_Utility
