/*
 * Picks apart, filters and combines entry strings, whose fields are separated by underscores.
 * Merging and adding up are left to EntryDataHandler, while the text helpers cut out the value,
 * parse it or put it into a localized sentence.
 */
#include "playerdata/progression/Entries.h"

#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/EntryData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/MyMath.h"

namespace Entries {

std::vector<std::string> Of(const std::vector<Ptr<const RogueData>>& upgrades) {
  std::vector<std::string> entries;
  for (const auto& upgrade : upgrades) {
    // Null upgrades are skipped, so a caller can pass on the result of a failed lookup.
    if (upgrade) Append(entries, upgrade->ExEntry);
  }
  return entries;
}

std::vector<std::string> Containing(std::vector<std::string> entries, std::string_view part) {
  std::erase_if(entries, [part](const std::string& entry) { return !Contains(entry, part); });
  return entries;
}

std::vector<std::string> Merged(const std::vector<std::string>& entries) {
  return EntryDataHandler::Instance().EntryList_Merge(entries);
}

float Total(const std::vector<std::string>& entries, std::string_view id) {
  return EntryDataHandler::Instance().GetEntryValueByKey_F1(Merged(entries), id);
}

std::vector<std::string> ForAllHeroes(std::vector<std::string> entries) {
  for (std::string& entry : entries) entry.insert(0, kAllHeroes);
  return entries;
}

// From "Atk_20%" the first cut leaves "20%"; the second drops any field that follows the value.
std::string_view ValueText(std::string_view entry) { return BeforeFirst(AfterFirst(entry, '_'), '_'); }

// "Atk_20%" gives 20 here, whereas Total would count it as 0.2.
float Number(std::string_view entry) { return MyMath::FloatParse(ReplaceAll(ValueText(entry), "%", "")); }

std::string InWords(std::string_view id, std::string_view value) {
  return ReplaceAll(Lz().GetText_Entry_Detail(id), "[F1]", value);
}

}  // namespace Entries
