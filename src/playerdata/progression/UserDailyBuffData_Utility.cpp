/*
 * Reads the saved boosts and hands them to screens and battles. The lists for screens, from
 * today's to tomorrow's, go through RolledBoosts, which fills what is missing; the lookups by hero
 * and the lists for a battle take the saved data as it stands. Records are matched by
 * NormalizeHeroId, which also repairs them, so even a lookup can write to a record. The kings'
 * boosts are filtered on reading by the seated king's unlocked entries, and for a battle by the
 * heroes of the day as well.
 */
#include "playerdata/progression/UserDailyBuffData_Utility.h"

#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserData.h"

namespace UserDailyBuffData_Utility {
namespace {

UserBuffHeroData& Boosts() { return UserDoc().buffHeroData; }

const UserBuffHeroData& RolledBoosts() {
  // The roll comes first, so that callers read the lists after it has filled them.
  EnsureDailyBuffPreviewData();
  return Boosts();
}

ItemList Normalized(const ItemList& boosts) {
  // Called for its side effect: it completes the records themselves, and the returned list points
  // to the same ones.
  std::ranges::for_each(boosts, NormalizeHeroId);
  return boosts;
}

ItemPtr BoostOf(const ItemList& boosts, std::string_view heroId) {
  const auto found = std::ranges::find(boosts, heroId, NormalizeHeroId);
  return found == boosts.end() ? nullptr : *found;
}

/// Today's, then the week's.
ItemList BoostsInForce(bool isEndless) {
  // This is a copy, so appending the week's boosts leaves the saved list alone. The order matters:
  // BoostOf stops at the first match, so today's boost hides the week's for the same hero.
  ItemList boosts = isEndless ? Boosts().endlessheroList : Boosts().heroList;
  Append(boosts, isEndless ? Boosts().weekEndlessHeroList : Boosts().weekHeroList);
  return boosts;
}

std::vector<std::string> EndlessHeroesWith(std::string_view kind) {
  std::vector<std::string> heroes;
  for (const ItemPtr& boost : BoostsInForce(true)) {
    // A hero with this kind both today and this week is listed twice.
    if (boost->data == kind) heroes.push_back(NormalizeHeroId(boost));
  }
  return heroes;
}

std::vector<std::string> FavouredBy(const UserItemData& king) {
  std::vector<std::string> heroes;
  for (const std::string& entry : UserKingData_Utility::GetKingUnlockedEntries(king.tableID, king.level, king.rare)) {
    // "Advantage*10002" splits into "Advantage" and "10002", and the second part is the hero. Only
    // entries that the king's level and rarity have unlocked get here.
    if (entry.starts_with("Advantage*")) heroes.push_back(Split(entry, '*')[1]);
  }
  return heroes;
}

BoostedUpgrades ForBattle(const ItemList& boosts) {
  BoostedUpgrades upgrades;
  for (const ItemPtr& boost : boosts) {
    // Both lists grow in the same step, which keeps them in line index for index.
    upgrades.rogueIds.push_back(boost->data);
    upgrades.heroIds.push_back(NormalizeHeroId(boost));
  }
  return upgrades;
}

}  // namespace

std::string NormalizeHeroId(const ItemPtr& entry) {
  // A null record counts as one without a hero, so the list checks and searches can pass it in.
  if (!entry) return {};
  if (entry->tableID.empty()) entry->tableID = entry->uuid;
  return entry->tableID;
}

bool HasValidHeroItemList(const ItemList& list) {
  // One usable record makes the list valid; an empty list, or one with only null or blank records,
  // is not.
  return std::ranges::any_of(list, [](const ItemPtr& entry) { return !NormalizeHeroId(entry).empty(); });
}

bool HasValidHeroIdList(const std::vector<std::string>& list) {
  // all_of is true for an empty list, so that one is invalid too, while a blank id beside "10002"
  // is valid.
  return !std::ranges::all_of(list, &std::string::empty);
}

ItemList GetDailyBuffHero() { return Normalized(RolledBoosts().heroList); }
ItemList GetDailyBuffEndlessHero() { return Normalized(RolledBoosts().endlessheroList); }
ItemList GetWeekBuffHero() { return Normalized(RolledBoosts().weekHeroList); }
ItemList GetWeekBuffEndlessHero() { return Normalized(RolledBoosts().weekEndlessHeroList); }
std::vector<std::string> GetToMorrowBuffHero() { return RolledBoosts().toMorrowHeroList; }
std::vector<std::string> GetToMorrowBuffEndlessHero() { return RolledBoosts().toMorrowendlessHeroList; }

std::vector<std::string> GetAfterBuffHero() { return Boosts().afterHeroList; }
std::vector<std::string> GetAfterBuffEndlessHero() { return Boosts().afterEndlessHeroList; }
std::vector<std::string> GetEndlessModeNotOccupyHero() { return EndlessHeroesWith(kNotOccupy); }
std::vector<std::string> GetEndlessModeDoublingHero() { return EndlessHeroesWith(kDoubling); }

ItemPtr GetDailyBuffHeroByID(std::string_view heroID) { return BoostOf(Boosts().heroList, heroID); }
ItemPtr GetWeekBuffHeroByID(std::string_view heroID) { return BoostOf(Boosts().weekHeroList, heroID); }
ItemPtr GetWeekBuffEndlessHeroByID(std::string_view heroID) { return BoostOf(Boosts().weekEndlessHeroList, heroID); }

// The owned hero decides what is unlocked, on the endless screen too.
ItemPtr GetIsDailyBuffHero(bool isEnd, std::string_view heroID, bool takeEffect, bool /*isEndlessUI*/) {
  ItemPtr boost = BoostOf(BoostsInForce(isEnd), heroID);
  if (!boost || takeEffect) return boost;
  // The locked case gives null, just as if the hero had no boost.
  return Contains(RogueDataHandler::Instance().GetHeroUnLockRogue(heroID), boost->data) ? boost : nullptr;
}

std::vector<std::string> GetGKingBuffHeroList() {
  std::vector<std::string> heroes;
  for (const ItemPtr& king : UserItemData_Utility::GetItemsByType(UserItemType::King))
    Append(heroes, FavouredBy(*king));
  // A hero that two kings favour appears twice.
  return heroes;
}

bool GetKingAddBuffTakeEffect(std::string_view heroID) {
  // The seated king must also be among the player's items; otherwise no hero is favoured.
  const ItemPtr king = UserItemData_Utility::GetItem(UserKingData_Utility::GetGroupKing());
  return king && Contains(FavouredBy(*king), heroID);
}

ItemList GetKingBuffHero() {
  ItemList boosts = Boosts().kingBuffHero;
  // Only the copy is thinned out. The saved boosts of the other kings' heroes stay, and show again
  // once such a king is seated.
  std::erase_if(boosts, [](const ItemPtr& boost) { return !GetKingAddBuffTakeEffect(NormalizeHeroId(boost)); });
  return boosts;
}

ItemPtr GetKingBuffHeroByID(std::string_view heroID) { return BoostOf(GetKingBuffHero(), heroID); }

BoostedUpgrades GetDailyBuffHeroRogue(bool /*isInft*/) { return ForBattle(Boosts().heroList); }
BoostedUpgrades GetWeekBuffHeroRogue(bool /*isInft*/) { return ForBattle(Boosts().weekHeroList); }

BoostedUpgrades GetKingBuffHeroRogue(bool /*isInft*/) {
  ItemList boosts = GetKingBuffHero();
  // `tableID` can be read directly because GetKingBuffHero has just normalized each of these
  // records. A king's boost for hero 10002 is dropped here unless 10002 is in today's main list;
  // being in the week's is not enough.
  std::erase_if(boosts, [](const ItemPtr& boost) { return !GetDailyBuffHeroByID(boost->tableID); });
  return ForBattle(boosts);
}

}  // namespace UserDailyBuffData_Utility
