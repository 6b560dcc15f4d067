/*
 * Reduces a unit, or the whole line-up, to one integer. KingOrHeroCombatValue collects entries
 * such as "Atk_5" from unlocked upgrades, the army's bonuses and the unit's base stats, has them
 * merged, and passes them to RateUnit, which multiplies the figures. AllCombatValue sums the seats
 * and the castle. UpdateAllCombatValue stores that sum as a snapshot, which does not follow later
 * changes until it is called again.
 */
#include "playerdata/progression/CombatValue.h"

#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/EntryData.h"
#include "config/tables/upgrades/RogueData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "kernel/Debuger.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/Entries.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserData.h"

namespace UserKingData_Utility {
namespace {

/// Whether the entry changes a stat of its own unit that the formula knows.
bool CountsForCombat(std::string_view entry) {
  static constexpr std::string_view kStats[] = {"Atk",  "Hp",      "AtkSpeed",        "Range",    "Speed",
                                                "Crit", "CritDmg", "ProductionSpeed", "DmgReduce"};
  // Only the plain form of name, underscore and value counts: "Atk_5" passes, an entry with "*" or
  // "=" does not. The name must match in full.
  if (!Contains(entry, "_") || entry.find_first_of("*=") != entry.npos) return false;
  return std::ranges::count(kStats, BeforeFirst(entry, '_')) > 0;
}

/// What the seated king, and all owned heroes and kings, give that hero.
std::vector<std::string> ArmyBonuses(std::string_view heroId) {
  std::vector<std::string> entries;
  if (const ItemPtr king = UserItemData_Utility::GetItem(GetGroupKing())) {
    entries = KingByHeroAddEntry(king->tableID, king->level, king->rare, heroId);
  }
  Append(entries, UserHeroData_Utility::AllBuffHeroRareEntry());
  Append(entries, {AllBuffKingEntryHp(), AllBuffKingEntryAtk()});
  return entries;
}

// The stats are written as entries so that Entries::Merged can join them with the bonuses to the
// same stats.
std::vector<std::string> BaseStats(const HeroData& unit, int level, int rare, bool isKing) {
  const float attack =
      isKing ? GetKingAtk(unit.ID, level, rare) : UserHeroData_Utility::GetHeroAtk(unit.ID, 1, level, rare);
  const float hp = isKing ? GetKingHp(unit.ID, level, rare) : UserHeroData_Utility::GetHeroHp(unit.ID, 1, level, rare);
  return {"Atk_" + ToText(attack), "Hp_" + ToText(hp), "AtkSpeed_" + ToText(unit.APS), "Range_" + ToText(unit.Range),
          "Speed_" + ToText(unit.Speed)};
}

int RateUnit(const HeroData& unit, const std::vector<std::string>& stats, float skillPower) {
  const auto stat = [&](std::string_view id) { return EntryDataHandler::Instance().GetEntryValueByKey_F1(stats, id); };
  const GameRuleData& weights = GameRule("Power");
  const float critChance = unit.Crit + stat("Crit");
  // Less 1, to leave only what a critical hit adds: a multiplier of 1.5 counts as 0.5.
  const float critBonus = UserHeroData_Utility::GetHeroCritDmg(unit.ID, 1, 1) + stat("CritDmg") - 1;

  // A reduction of 0.5 doubles the toughness: 1000 / 0.5 = 2000. The floor of 0.01 keeps a
  // reduction of 1 or more from dividing by zero or turning the value negative.
  const float toughness = stat("Hp") / std::max(1 - stat("DmgReduce"), 0.01f);
  // The average over critical and normal hits: with F1 at 1, a chance of 0.2 and a bonus of 0.5
  // give a factor of 1.1.
  const float damage = stat("Atk") * stat("AtkSpeed") * (critChance * critBonus * weights.F1 + 1);
  // A range of exactly F2 is neutral, and each unit beyond it adds F3: range 5 with F2 at 3 and F3
  // at 0.1 gives 1.2. Speed works likewise with F4 and F5.
  const float reach = (stat("Range") - weights.F2) * weights.F3 + 1;
  const float pace = (stat("Speed") - weights.F4) * TryParseFloat(weights.F5).value_or(0) + 1;
  const float output = unit.CreatSpeed + stat("ProductionSpeed");
  // As all parts are multiplied, a single part of 0 makes the whole value 0.
  return CeilToInt(toughness * damage * reach * pace * (skillPower + unit.PowerTroop) * output * 0.5f);
}

int SeatCombatValue(std::string_view id, bool isKing) {
  const ItemPtr unit = UserItemData_Utility::GetItem(id);
  // An empty seat adds nothing to the total.
  if (!unit) return 0;
  const int value = KingOrHeroCombatValue(unit->tableID, unit->level, unit->rare, isKing, true);
  Debuger::Log(fmt::format("{}{} id{}", isKing ? "国王加成战斗值" : "英雄全加成战斗值", value, unit->tableID));
  return value;
}

}  // namespace

int KingOrHeroCombatValue(std::string_view id, int level, int rare, bool isKingOrHero, bool isAllBuff) {
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().GetByKey(id);
  if (!unit) return 0;
  const RogueDataHandler& table = RogueDataHandler::Instance();
  const auto upgrades =
      isKingOrHero ? table.GetKingUnlockRogue(id, level, rare) : table.GetHeroUnlockRogue(id, level, rare);

  std::vector<std::string> entries;
  // These bonuses go in as they are; CountsForCombat filters only the entries of the unit's own
  // upgrades.
  if (!isKingOrHero && isAllBuff) entries = ArmyBonuses(id);
  float skillPower = 0;
  for (const auto& upgrade : upgrades) {
    // The skill power counts for each unlocked upgrade, even if none of its entries passes the
    // filter.
    skillPower += upgrade->PowerSkill;
    std::ranges::copy_if(upgrade->ExEntry, std::back_inserter(entries), CountsForCombat);
  }
  Append(entries, BaseStats(*unit, level, rare, isKingOrHero));
  return RateUnit(*unit, Entries::Merged(entries), skillPower);
}

int CastleCombatValue() {
  const auto wall = CastleHpLvDataHandler::Instance().GetByLevel(UserDoc().castle.hpLevel);
  const auto castle = CastleLvUpDataHandler::Instance().GetByLevel(UserDoc().castle.level);
  return (wall ? wall->Power : 0) + (castle ? castle->Power : 0);
}

int AllCombatValue() {
  // Summed in 64 bits and limited to int only at the end, so that several large seats cannot
  // overflow on the way.
  int64_t total = CastleCombatValue();
  for (const std::string& hero : UserHeroData_Utility::GetGroupList(true, true)) total += SeatCombatValue(hero, false);
  total += SeatCombatValue(GetGroupKing(), true);
  Debuger::Log(fmt::format("阵容战斗值{}", total));
  return Saturate(total);
}

void UpdateAllCombatValue() { GameKnowledgeData::allCombatValue = AllCombatValue(); }

std::string CombatValueAcronym(int value) {
  constexpr int kShortFrom = 100000;
  // The division drops the rest, so 123999 reads "123k".
  return value > -kShortFrom && value < kShortFrom ? ToText(value) : fmt::format("{}k", value / 1000);
}

}  // namespace UserKingData_Utility
