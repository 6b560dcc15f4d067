/*
 * Finds the range of numbers that fits a combat value in a rule's list of thresholds. The check
 * for an event reads that list from its rule and takes the player's current combat value; without
 * a readable entry, no number suits.
 */
#include "playerdata/events/cycle/CombatRange.h"

#include "config/tables/rules/GameRuleData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "playerdata/events/EventRecords.h"

std::optional<NumberRange> CombatRange::Find(std::string_view ruleText, int combatValue) {
  const std::vector<std::vector<int>> entries = EventRecords::ParseRuleEntries(ruleText, 3);
  if (entries.empty()) return std::nullopt;

  const auto threshold = [](const std::vector<int>& entry) { return entry[0]; };
  // Entries are tried as written, so thresholds should ascend. With 100 and 200, a value of 150
  // takes the entry of 200, and so does 300, through the fallback.
  auto chosen = std::ranges::find_if(entries, [&](const auto& entry) { return threshold(entry) >= combatValue; });
  if (chosen == entries.end()) chosen = std::ranges::max_element(entries, {}, threshold);
  return NumberRange::Between((*chosen)[1], (*chosen)[2]);
}

bool CombatRange::Suits(std::string_view activityType, int number) {
  const std::optional<NumberRange> range =
      Find(GameRule(activityType).F7, std::max(GameKnowledgeData::allCombatValue, 0));
  return range && range->Contains(number);
}
