// The player's heroes: the formation, levels, rarities and what they cost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

struct RogueData;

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

/// The extra crit chance from the upgrades that are unlocked at that level and rarity.
float HeroRougeExCtit(std::string_view hero, int level, int rare);
bool IsCanLevelUp(std::string_view id);
bool IsCanStarUp(std::string_view id);

// The form that a hero's picture shows. A level or rarity of 0 is the hero's own.
int GetHeroNormalChanges(std::string_view heroId, int forceLevel = 0);
int GetHeroUltimateChanges(std::string_view heroId, int forceRare = 0);
int GetEndlessHeroNormalChanges(Ptr<const UserItemData> data, int forceLevel = 0);

/// The hero's two skills, and how many of them a level and rarity unlock.
std::vector<Ptr<const RogueData>> GetHeroSkillRougue(std::string_view heroID);
int GetHeroUnlockSkillTime(int level, int rare);

}  // namespace UserHeroData_Utility
