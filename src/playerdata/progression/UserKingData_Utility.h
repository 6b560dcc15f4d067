// The player's kings: their stats, their skill, and what their upgrades give the army.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/progression/CombatValue.h"

struct EnemySkillData;
struct KingMainSkill;
struct RogueChooseData;
struct RogueData;

namespace UserKingData_Utility {

/// The owned kings in table order, but for `nocludeGroup`.
std::vector<std::string> GetUnlockKingList(const std::vector<std::string>& nocludeGroup = {});
std::vector<std::string> GetLockKingList();
/// The seated king, or empty.
std::string GetGroupKing();
bool IsKingInGroup(std::string_view king);

/// A king's rarity changes neither.
float GetKingHp(std::string_view id, int level, int rare);
float GetKingAtk(std::string_view id, int level, int rare);
/// The form that a king's picture shows, 1 or 2. A rarity of 0 is the king's own.
int GetKingSkinChanges(std::string_view id, int forceRare = 0);

/// The upgrades unlocked at that level and rarity, and all their entries.
std::vector<RogueChooseData> GetKingWillGetRougeList(std::string_view king, int level, int rare);
std::vector<std::string> GetKingUnlockedEntries(std::string_view king, int level, int rare);
/// Those of the entries that add a skill or act on heroes.
std::vector<std::string> GetKingWillGetEntryList(std::string_view king, int level, int rare);
/// The sum of the entries that contain `id`, with percentages as fractions.
float GetKingWillInitBasicById(std::string_view king, int level, int rare, std::string_view id);
/// The heroes whose stats the king raises, now or once fully grown, and what it gives one of them.
std::vector<std::string> GetKingHelpHeroIDs(std::string_view king, int level, int rare);
std::vector<std::string> GetKingHelpHeroAllIDs(std::string_view king);
std::vector<std::string> KingByHeroAddEntry(std::string_view kingId, int kLevel, int kRare, std::string_view heroId);

/// One king's bonus for all heroes, as a fraction.
float GetAloneKingAllEntryByKey(std::string_view tableID, int level, int rare, std::string_view entryKey);
/// The owned kings' bonuses for all heroes: the best king's attack, and everybody's hit points together.
std::string AllBuffKingEntryAtk();
std::string AllBuffKingEntryHp();
std::vector<std::string> AllBuffKingEntryInGame();
/// The king whose attack bonus counts; the seated one if none has any.
std::string AllBuffKingEntryAtkKingID();

/// The king's active skill; null without one.
Ptr<const EnemySkillData> KingSkillEnenmyData(std::string_view kingId);
/// A blank record for the board to fill in.
KingMainSkill GetKingWillGetKing(std::string_view king);
/// In seconds; the base is 0 for a king without a skill.
float KingBaseSkillCD(std::string_view kingID);
float KingSkillCD(std::string_view kingID, int level, int rare);
/// What the upgrades picked in a battle add to the cooldown.
float GetKingMainSkillCdExtraValue(const std::vector<Ptr<const RogueData>>& kingUserRouges);
/// The skill's damage as a multiple of the king's attack.
float GetKingSkillAtkBei(std::string_view id, int level, int rare);

/// An upgrade in words, a line for each thing that it does.
std::string GetKingEntryInfo(Ptr<const RogueData> rougue);
std::string KingSkillInfo(std::string_view kingId, int level, int rare);

}  // namespace UserKingData_Utility
