// A king's upgrades and skill in words.
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/EnemySkillData.h"
#include "config/tables/upgrades/EntryData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "engine/core/Math.h"
#include "playerdata/progression/Entries.h"
#include "playerdata/progression/UserKingData_Utility.h"

namespace UserKingData_Utility {
namespace {

/// Fills [F1] to [F9] from an upgrade or a skill.
template <class Row>
std::string WithParameters(std::string text, const Row& row) {
  // The order of the list below sets the numbers: its first value goes to [F1] and its ninth to
  // [F9]. F8 and F9 are text already and need no ToText.
  int number = 0;
  for (const std::string& value : {ToText(row.F1), ToText(row.F2), ToText(row.F3), ToText(row.F4), ToText(row.F5),
                                   ToText(row.F6), ToText(row.F7), row.F8, row.F9}) {
    text = ReplaceAll(text, fmt::format("[F{}]", ++number), value);
  }
  return text;
}

/// Only the big steps have a description of their own above their entries.
bool HasHeadline(const RogueData& upgrade) {
  const int level = RogueDataHandler::Instance().GetRougueLevel(upgrade.ID);
  return upgrade.Type == RogueType::KingRareUp || level == 20 || level == 40;
}

/// For an entry such as "Atk=10002_5%", in which `separator` comes before the hero.
std::string HeroEntryLine(std::string_view entry, char separator, std::string_view value) {
  // In that example the part after '=' is "10002_5%", and cutting it at '_' leaves the hero 10002.
  // "Atk", the part before '=', selects the wording.
  const std::string_view hero = BeforeFirst(AfterFirst(entry, separator), '_');
  return Lz().GetText_Hero_Name(hero) + " " + Entries::InWords(BeforeFirst(entry, separator), value);
}

// The first test that matches wins, so the special kinds must stay above the general '=' and '_'
// tests at the end. An entry that fits none of them gives an empty text.
std::string KingEntryLine(const RogueData& upgrade, const std::string& entry) {
  const std::string_view value = Entries::ValueText(entry);
  if (Contains(entry, "AddSkill")) {
    // The third part between the '_' goes into [F1] without its minus sign: "a_b_-3" shows 3. With
    // fewer than three parts, at() throws.
    return ReplaceAll(Lz().GetText_Rogue_Info(upgrade.ID), "[F1]", ReplaceAll(Split(entry, '_').at(2), "-", ""));
  }
  if (Contains(entry, "Advantage")) {
    return Entries::InWords(BeforeFirst(entry, '*'), Lz().GetText_Hero_Name(AfterFirst(entry, '*')));
  }
  if (EntryDataHandler::Instance().IsSpBasicEntry(entry)) return Entries::InWords(BeforeFirst(entry, '_'), value);
  // Only the form with '*' names a hero here. Without it, the entry falls through to the tests
  // below and keeps its sign.
  if (Contains(entry, "ReduceCostCoins") || Contains(entry, "ProductionSpeed")) {
    if (Contains(entry, "*")) return HeroEntryLine(entry, '*', ReplaceAll(value, "-", ""));
  }
  if (Contains(entry, "=")) return HeroEntryLine(entry, '=', value);
  return Contains(entry, "_") ? Entries::InWords(BeforeFirst(entry, '_'), value) : "";
}

}  // namespace

std::string GetKingEntryInfo(Ptr<const RogueData> rougue) {
  std::string text = HasHeadline(*rougue) ? WithParameters(Lz().GetText_Rogue_Info(rougue->ID), *rougue) : "";
  if (!text.empty()) text += '\n';
  // An entry without wording still adds a line break. The trimming after the loop removes such
  // breaks at the end of the text only.
  for (const std::string& entry : rougue->ExEntry) {
    if (!Contains(entry, "AllHero")) text += KingEntryLine(*rougue, entry) + '\n';
  }
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

std::string KingSkillInfo(std::string_view kingId, int level, int rare) {
  const std::string multiplier = ToText(ToInt(GetKingSkillAtkBei(kingId, level, rare)));
  // The multiplier must go in before WithParameters runs: once [F2] is gone, the skill row's own
  // F2 has no place to fill. Without a skill row, the other placeholders stay in the text.
  const std::string text = ReplaceAll(Lz().GetText_Hero_Info(kingId), "[F2]", multiplier);
  const Ptr<const EnemySkillData> skill = KingSkillEnenmyData(kingId);
  return skill ? WithParameters(text, *skill) : text;
}

}  // namespace UserKingData_Utility
