/*
 * Turns collected entry lines into a unit's current stats. Add only gathers text; WriteTo has
 * SumsOf look up or work out the totals and then assigns them. MergeEntries does the costly part
 * with the entry table, and its results are remembered, as many units share the same entries and
 * base stats. The remembered sums depend on nothing but their key, so whatever MergeEntries reads
 * from the unit must be part of that key.
 */
#include "battle/combat/stats/StatSheet.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "config/tables/upgrades/EntryData.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/Resettable.h"
#include "engine/core/Text.h"

namespace {

// When this many are held, all are dropped at once and the store fills anew.
constexpr std::size_t kMostRememberedSums = 2048;

constexpr std::array<std::pair<const char*, float UnitComponent::*>, 6> kBaseStats{{
    {"Atk_", &UnitComponent::baseAtk},
    {"Hp_", &UnitComponent::baseHp},
    {"AtkSpeed_", &UnitComponent::baseAtkSpeed},
    {"Range_", &UnitComponent::baseShotRange},
    {"Speed_", &UnitComponent::baseSpeed},
    {"SkillCd_", &UnitComponent::skillBaseCd},
}};

struct StatSums {
  float hp, atk, crit, critDmg, atkSpeed, range, speed, speedScale, addAttkTargets, dmgReduce, skillAtkScale, skillCd;
};

Resettable<std::unordered_map<std::string, StatSums>> rememberedSums;

StatSums MergeEntries(std::string_view lines, const UnitComponent& unit) {
  const EntryDataHandler& table = EntryDataHandler::Instance();
  std::vector<std::string> entries = SplitNonEmpty(lines, '\n');
  entries = table.GetEntryConverByHeroID(entries, unit.heroId);
  // Base stats join as entries of their own, such as "Atk_100", after the conversion by hero,
  // which therefore does not see them.
  for (const auto& [key, base] : kBaseStats) entries.push_back(key + ToText(unit.*base));
  entries.push_back("AddAttkTargets_0");
  entries = table.EntryList_Merge(entries);

  const auto sum = [&](std::string_view key) { return table.GetEntryValueByKey_F1(entries, key); };
  return {.hp = sum("Hp"),
          .atk = sum("Atk"),
          .crit = sum("Crit"),
          .critDmg = sum("CritDmg"),
          .atkSpeed = sum("AtkSpeed"),
          .range = sum("Range"),
          .speed = sum("Speed"),
          .speedScale = sum("SpeedScale"),
          .addAttkTargets = sum("AddAttkTargets"),
          .dmgReduce = sum("DmgReduce"),
          .skillAtkScale = sum("SkillAtkScale"),
          .skillCd = sum("SkillCd")};
}

StatSums SumsOf(std::string_view lines, const UnitComponent& unit) {
  static std::string key;
  key.assign(lines).append(unit.heroId);
  // The raw bytes tell apart values that might look alike as text. A stat added to kBaseStats
  // enters the key by itself, but another field read in MergeEntries would not.
  for (const auto& stat : kBaseStats) key.append(reinterpret_cast<const char*>(&(unit.*stat.second)), sizeof(float));
  if (const auto known = rememberedSums->find(key); known != rememberedSums->end()) return known->second;

  if (rememberedSums->size() >= kMostRememberedSums) rememberedSums->clear();
  return (*rememberedSums)[key] = MergeEntries(lines, unit);
}

/// A higher maximum adds its gain to the hit points; a lower one leaves them, unless they stand above it.
void SetMaxHp(UnitComponent& unit, float maxHp) {
  // Must come before maxHp is overwritten, as the gain is measured against the old one. 50 of 100
  // becomes 70 of 120, while a new maximum of 40 leaves 40 of 40.
  if (maxHp > unit.maxHp) unit.hp += maxHp - unit.maxHp;
  unit.maxHp = maxHp;
  unit.hp = std::min(unit.hp, maxHp);
}

}  // namespace

// The line break separates entries for MergeEntries, so an entry must not contain one. The order
// of the lines is part of the key too.
void StatSheet::Add(std::string_view entry) { lines.append(entry).push_back('\n'); }

void StatSheet::Add(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) Add(entry);
}

void StatSheet::WriteTo(UnitComponent& unit) const {
  const StatSums sums = SumsOf(lines, unit);
  SetMaxHp(unit, sums.hp);
  unit.atk = sums.atk;
  // Crit and critDmg are not in kBaseStats, so their bases are added here. The stats that are
  // listed there already include theirs.
  unit.crit = unit.baseCrit + sums.crit;
  unit.critDmg = unit.baseCritDmg + sums.critDmg;
  unit.atkSpeed = sums.atkSpeed;
  // Range entries have no effect on a melee unit.
  unit.shotRange = unit.isMelee ? unit.baseShotRange : sums.range;
  unit.speed = sums.speed;
  // Entries state the change from normal speed: a sum of 0.2 gives 1.2, and none gives 1.
  unit.speedScale = sums.speedScale + 1;
  unit.addAttkTargets = sums.addAttkTargets;
  unit.dmgReduce = sums.dmgReduce;
  unit.skillAtkScale = sums.skillAtkScale;
  unit.skillCd = unit.skillMaxCd = sums.skillCd;
}
