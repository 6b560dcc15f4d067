/*
 * Finds upgrades by composing their ids: a unit's id plus a suffix for level or rarity, looked up
 * and then checked for its type. Single lookups feed the lists up to a given level or rarity,
 * which are then joined into one. A second path walks a hero's fixed suffixes; from it come the
 * draw pool and the ids that the hero's saved level and rarity have unlocked. Nothing is stored
 * between calls.
 */
#include "config/tables/upgrades/RogueData.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/vocabulary/RogueType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/WeightRandom.h"
#include "playerdata/inventory/Inventory.h"

namespace {

using Rogues = RogueDataHandler::Rows;

/// A hero's eight upgrades in the order they are shown: by level and by rarity in turn.
constexpr std::string_view kHeroUpgradeSuffixes[] = {"05", "01", "15", "02", "25", "03", "35", "04"};

// Keeps the order of the suffixes. An id without a row, or with a row of another type, is left
// out, so the list can be shorter than the suffixes.
Rogues HeroUpgrades(const RogueDataHandler& table, std::string_view heroID) {
  Rogues upgrades;
  for (const std::string_view suffix : kHeroUpgradeSuffixes) {
    const auto row = table.Get(std::string(heroID).append(suffix));
    if (row && (row->Type == RogueType::HeroUpGrade || row->Type == RogueType::RareUp)) upgrades.push_back(row);
  }
  return upgrades;
}

// "1000215" with a count of 2 gives 15. The ID must have at least `count` characters, or the
// subtraction wraps around and substr throws.
int LastDigits(const RogueData& row, size_t count) { return ParseInt(row.ID.substr(row.ID.size() - count)); }

// A HeroUpGrade ending in 15 needs level 15, but a RareUp ending in 02 needs rarity 3, since 2 <=
// 3 - 1.
bool HasUnlocked(const UserItemData& hero, const RogueData& upgrade) {
  return LastDigits(upgrade, 2) <= (upgrade.Type == RogueType::HeroUpGrade ? hero.level : hero.rare - 1);
}

// An item without a tableID is matched by its uuid instead.
bool IsEntryOfHero(const UserItemData& item, std::string_view heroID) {
  return (item.tableID.empty() ? item.uuid : item.tableID) == heroID;
}

/// The upgrades that `find` gives for the steps 1 to `top`. Ids hold the step in two digits, so a level that a
/// damaged save puts beyond them costs no more than the highest.
template <class Find>
Rogues UpgradesUpTo(int top, Find find) {
  constexpr int kHighestStep = 99;
  Rogues upgrades;
  // A top of 0 or less gives an empty list. A step without a row is skipped and does not end the
  // walk, because upgrades exist only at some steps.
  for (int step = 1; step <= std::min(top, kHighestStep); ++step) {
    if (const auto row = find(step)) upgrades.push_back(row);
  }
  return upgrades;
}

Rogues Joined(Rogues first, const Rogues& second) {
  Append(first, second);
  return first;
}

}  // namespace

Rogues RogueDataHandler::GetListByType(std::string_view type) const { return WhereEqual(&RogueData::Type, type); }

// The type check matters because level and rarity ids share one form: a hero's level 1 and rarity
// 2 both compose the suffix 01, and only the type tells which of them the row is.
Ptr<const RogueData> RogueDataHandler::GetDataByIdType(std::string_view id, std::string_view type) const {
  const auto row = Find(id);
  return row && row->Type == type ? row : nullptr;
}

Rogues RogueDataHandler::GetListByIdType(std::string_view id, std::string_view type) const {
  return Where([&](const RogueData& row) { return row.Type == type && Contains(row.ID, id); });
}

int RogueDataHandler::GetRougueLevel(std::string_view id) const {
  const auto row = Get(id);
  const bool byLevel = row && (row->Type == RogueType::HeroUpGrade || row->Type == RogueType::KingUpGrade);
  return byLevel ? LastDigits(*row, 2) : 1;
}

// Reverses GetKingRareUpRogue: an ID ending in "x3" gives 4. Only one digit is read, so this holds
// for rarities up to 10.
int RogueDataHandler::GetRougueKingRare(std::string_view id) const {
  const auto row = Get(id);
  return row && row->Type == RogueType::KingRareUp ? LastDigits(*row, 1) + 1 : 1;
}

std::vector<std::string> RogueDataHandler::GetHeroUnLockRogue(std::string_view heroID,
                                                              Ptr<const UserItemData> endlessHero,
                                                              bool isNoWeight) const {
  Ptr<const UserItemData> hero = endlessHero;
  // The passed hero counts only if it is the one asked for; otherwise the player's own item
  // decides, and a hero found in neither place has unlocked nothing.
  if (!hero || !IsEntryOfHero(*hero, heroID)) hero = UserItemData_Utility::GetItem(heroID);
  if (!hero) return {};

  std::vector<std::string> ids;
  for (const auto& upgrade : HeroUpgrades(*this, heroID)) {
    // At level 15 and rarity 2, the level rows 05 and 15 and the rarity row 01 pass, while 25 and
    // 02 do not.
    if ((isNoWeight || upgrade->Weight != 0) && HasUnlocked(*hero, *upgrade)) ids.push_back(upgrade->ID);
  }
  return ids;
}

Rogues RogueDataHandler::GetHeroRogue(std::string_view heroID) const {
  Rogues upgrades = HeroUpgrades(*this, heroID);
  std::erase_if(upgrades, [](const auto& upgrade) { return upgrade->Weight == 0; });
  return upgrades;
}

Ptr<const RogueData> RogueDataHandler::GetRandom(std::string_view heroID,
                                                 const std::vector<std::string>& takeOut) const {
  WeightRandom<Ptr<const RogueData>> pool;
  for (const auto& upgrade : GetHeroRogue(heroID)) {
    // Filtering before the draw leaves the remaining upgrades their weights relative to each
    // other.
    if (!Contains(takeOut, upgrade->ID)) pool.Add(upgrade, ToInt(upgrade->Weight));
  }
  return pool.IsEmpty() ? nullptr : pool.GetRandom();
}

bool RogueDataHandler::IsHeroSkill(std::string_view id) const {
  const auto row = Get(id);
  // The skills are the level 25 upgrade and the one for rarity 2. The type is checked too, since a
  // king's level ID can also end in 25.
  return row && ((row->Type == RogueType::HeroUpGrade && id.ends_with("25")) ||
                 (row->Type == RogueType::RareUp && id.ends_with("01")));
}

Rogues RogueDataHandler::GetHeroAllRogue(std::string_view heroID) const {
  // Goes by Target and not by ID, so rows of any type that aim at this hero are included, even
  // those of weight 0.
  return WhereEqual(&RogueData::Target, heroID);
}

Ptr<const RogueData> RogueDataHandler::GetHeroUpGradeRogue(std::string_view heroID, int level) const {
  // Pads to two digits: hero 10002 at level 5 gives "1000205".
  return GetDataByIdType(fmt::format("{}{:02}", heroID, level), RogueType::HeroUpGrade);
}

Ptr<const RogueData> RogueDataHandler::GetHeroRareUpRogue(std::string_view heroID, int rare) const {
  // Rarity 3 looks for the suffix 02, and rarity 1 for 00.
  return GetDataByIdType(fmt::format("{}{:02}", heroID, rare - 1), RogueType::RareUp);
}

Rogues RogueDataHandler::GetHeroAllLevelRogueByLevel(std::string_view heroID, int level) const {
  return UpgradesUpTo(level, [&](int step) { return GetHeroUpGradeRogue(heroID, step); });
}

Rogues RogueDataHandler::GetHeroAllRareRogueByRare(std::string_view heroID, int rare) const {
  return UpgradesUpTo(rare, [&](int step) { return GetHeroRareUpRogue(heroID, step); });
}

// Works from the given numbers alone and keeps rows of weight 0, unlike GetHeroUnLockRogue, which
// reads the hero's item and by default drops them.
Rogues RogueDataHandler::GetHeroUnlockRogue(std::string_view heroID, int level, int rare) const {
  return Joined(GetHeroAllLevelRogueByLevel(heroID, level), GetHeroAllRareRogueByRare(heroID, rare));
}

Ptr<const RogueData> RogueDataHandler::GetKingUpGradeRogue(std::string_view kingID, int level) const {
  return GetDataByIdType(fmt::format("{}{:02}", kingID, level), RogueType::KingUpGrade);
}

Ptr<const RogueData> RogueDataHandler::GetKingRareUpRogue(std::string_view kingID, int rare) const {
  // Not padded, unlike the level: rarity 4 gives "x3".
  return GetDataByIdType(fmt::format("{}x{}", kingID, rare - 1), RogueType::KingRareUp);
}

Rogues RogueDataHandler::GetKingllLevelRogueByLevel(std::string_view kingID, int level) const {
  return UpgradesUpTo(level, [&](int step) { return GetKingUpGradeRogue(kingID, step); });
}

Rogues RogueDataHandler::GetKingAllRareRogueByRare(std::string_view kingID, int rare) const {
  return UpgradesUpTo(rare, [&](int step) { return GetKingRareUpRogue(kingID, step); });
}

Rogues RogueDataHandler::GetKingUnlockRogue(std::string_view kingID, int level, int rare) const {
  return Joined(GetKingllLevelRogueByLevel(kingID, level), GetKingAllRareRogueByRare(kingID, rare));
}
