/*
 * Works on the saved list of unlocked node ids, looking up each node's needs and effects in the
 * skill tree table. GetSkillState derives a node's state from that list, and SetSkillState edits
 * the list only when that state allows it. For the effects, GetSkillLevelDict splits each unlocked
 * node's entry into title and value and sums by title, and GetUnlockSkillEntrys turns the sums
 * back into entry texts.
 */
#include "playerdata/progression/UserSkillTree_Utility.h"

#include "config/tables/upgrades/SkillTreeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/MyMath.h"
#include "playerdata/progression/Entries.h"
#include "playerdata/save/UserData.h"

namespace UserSkillTree_Utility {
namespace {

constexpr int kColumns = 4;
// Travels in place of a value, so no entry may be worth exactly -1: GetSkillLevelDict would leave
// it out.
constexpr double kMalformed = -1;

struct TitleText {
  std::string_view title, key;
};
constexpr TitleText kTitleTexts[] = {
    {"Atk", "SkillsUI_001"},    {"Health", "SkillsUI_002"},          {"Luck", "SkillsUI_003"},
    {"Income", "SkillsUI_004"}, {"ProductionSpeed", "SkillsUI_005"}, {"Dodge", "SkillsUI_006"}};

}  // namespace

std::vector<std::string>& GetUnlockSkill() { return UserDoc().skillTree; }

SkillState GetSkillState(std::string_view TreeID) {
  const Ptr<const SkillTreeData> node = SkillTreeDataHandler::Instance().Find(TreeID);
  if (!node) {
    Debuger::Error(fmt::format("GetSkillState(): {} 对应的技能不存在", TreeID));
    return kNoSuchNode;
  }
  const auto isUnlocked = [](std::string_view id) { return Contains(GetUnlockSkill(), id); };
  // Tested before the needs, so a node stays unlocked even after one of its needs is locked again.
  // A node without needs is unlockable from the start, since all_of is true for an empty list.
  if (isUnlocked(TreeID)) return kUnlocked;
  return std::ranges::all_of(node->NeedUnlockIDs, isUnlocked) ? kUnlockable : kLocked;
}

// A request that does not fit the state, such as unlocking a locked or unknown node, leaves the
// list as it is. Locking removes just this node; nodes that need it stay in the list.
void SetSkillState(std::string_view TreeID, bool set) {
  const SkillState state = GetSkillState(TreeID);
  if (set && state == kUnlockable) GetUnlockSkill().emplace_back(TreeID);
  if (!set && state == kUnlocked) RemoveFirst(GetUnlockSkill(), TreeID);
  SaveData();
}

std::vector<std::string> GetSkillEntrys(Ptr<const SkillTreeData> skilldata) {
  std::vector<std::string> entries = Split(skilldata->Entry, ',');
  for (std::string& entry : entries) {
    // A hero entry has no amount, so it gets a count of 1: Hero_10003 becomes Hero_10003_1.
    if (Contains(entry, "Hero")) entry += "_1";
  }
  return entries;
}

std::string GetSkillEntryTitle(Ptr<const SkillTreeData> skilldata) {
  return std::string(BeforeFirst(skilldata->Entry, '_'));
}

double GetSkillEntryValue(Ptr<const SkillTreeData> skilldata) {
  const std::string& entry = skilldata->Entry;
  // Tested first, because a hero entry can contain an underscore too and its id would then be
  // parsed as an amount. Hero_10003,Hero_10004 counts 2.
  if (Contains(entry, "Hero")) return Count(Split(entry, ','));
  if (Contains(entry, "_")) return MyMath::DoubleParse(BeforeFirst(Entries::ValueText(entry), '%'));
  Debuger::Error(fmt::format("GetSkillEntryValue: 节点 {} 的词条格式有误，无法获取信息", skilldata->ID));
  return kMalformed;
}

OrderedMap<std::string, double> GetSkillLevelDict() {
  OrderedMap<std::string, double> sums;
  for (const std::string& id : GetUnlockSkill()) {
    const Ptr<const SkillTreeData> node = SkillTreeDataHandler::Instance().Get(id);
    if (!node) continue;
    if (const double value = GetSkillEntryValue(node); value != kMalformed) {
      sums[GetSkillEntryTitle(node)] += value;
    } else {
      Debuger::Error(fmt::format("GetSkillLevelDict(): 节点 {} 的词条格式有误，未统计该值", id));
    }
  }
  return sums;
}

std::vector<std::string> GetUnlockSkillEntrys() {
  std::vector<std::string> entries;
  for (const auto& [title, sum] : GetSkillLevelDict()) {
    // The sums carry no percent sign, so Atk_5% and Atk_3% come out as Atk_8. Heroes are left out
    // because their sum is a mere count that no longer tells which ones.
    if (title != "Hero") entries.push_back(title + "_" + ToText(sum));
  }
  return entries;
}

std::string GetCodeIDByEntryTitle(std::string_view title) {
  const auto found = std::ranges::find(kTitleTexts, title, &TitleText::title);
  return std::string(found == std::end(kTitleTexts) ? "" : found->key);
}

std::string GetEntryTitleByCodeID(std::string_view codeID) {
  const auto found = std::ranges::find(kTitleTexts, codeID, &TitleText::key);
  return std::string(found == std::end(kTitleTexts) ? "" : found->title);
}

std::vector<std::vector<Ptr<const SkillTreeData>>> GetDatasFlatList() {
  std::vector<std::vector<Ptr<const SkillTreeData>>> grid;
  for (const auto& node : SkillTreeDataHandler::Instance().GetDatas()) {
    const std::string place = ReplaceAll(node->ID, "SkillTree", "");
    const int row = TryParseInt(BeforeFirst(place, '_')).value_or(0);
    // An id without an underscore goes to the last column: SkillTree3 lands in row 3, column 4,
    // and SkillTree3_2 in column 2.
    const int column = Contains(place, "_") ? TryParseInt(AfterFirst(place, '_')).value_or(0) : kColumns;
    // A part that is not a number has become 0 and is dropped here, before it could index the grid
    // at -1.
    if (row < 1 || column < 1 || column > kColumns) continue;
    while (Count(grid) < row) grid.emplace_back(kColumns);
    // Ids count from 1 and the grid from 0. Rows are added up to the one needed, so nodes may come
    // in any order, and a row without nodes below the highest one stays as four nulls.
    grid[row - 1][column - 1] = node;
  }
  return grid;
}

}  // namespace UserSkillTree_Utility
