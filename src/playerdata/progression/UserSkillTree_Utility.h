// The talent tree: which nodes are unlocked, and what they add up to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

struct SkillTreeData;

namespace UserSkillTree_Utility {

enum SkillState { kNoSuchNode = -1, kUnlocked = 0, kUnlockable = 1, kLocked = 2 };

/// The saved list itself, in the order of unlocking.
std::vector<std::string>& GetUnlockSkill();
SkillState GetSkillState(std::string_view TreeID);
/// Unlocks a node whose needs are met, or locks one again.
void SetSkillState(std::string_view TreeID, bool set);

std::vector<std::string> GetSkillEntrys(Ptr<const SkillTreeData> skilldata);
std::string GetSkillEntryTitle(Ptr<const SkillTreeData> skilldata);
/// 5% counts 5, and each hero 1; -1 for a malformed entry.
double GetSkillEntryValue(Ptr<const SkillTreeData> skilldata);
/// The unlocked nodes' values by title; and those as entries, without the heroes.
OrderedMap<std::string, double> GetSkillLevelDict();
std::vector<std::string> GetUnlockSkillEntrys();

/// Between a title and the key of its text; empty for any other.
std::string GetCodeIDByEntryTitle(std::string_view title);
std::string GetEntryTitleByCodeID(std::string_view codeID);
/// The nodes in rows of four cells, of which the empty ones are null.
std::vector<std::vector<Ptr<const SkillTreeData>>> GetDatasFlatList();

}  // namespace UserSkillTree_Utility
