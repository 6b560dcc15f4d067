/*
 * Rolls the gears, heroes and enemy classes of the endless mode and keeps them in the endless
 * record. For gears and heroes, the ids on offer, owned, missing and rare enough are first
 * gathered into one set of sources. RefreshList then keeps the locked places, lets a video fill
 * some of the free ones and fills the rest from what the player owns. The chosen ids become items
 * that share one level and rarity, and the result is stored only if it differs from the current
 * offer.
 */
#include "playerdata/endless/EndlessOffers.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "playerdata/endless/EndlessDay.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/Roster.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

namespace UserEndlessData_Utility {
namespace {

using Ids = std::vector<std::string>;

// The roll compares these with ids from the tables, so it relies on the uuid of a gear or hero
// being its table id.
Ids UuidsOf(const ItemList& items) {
  Ids ids;
  for (const ItemPtr& item : items) ids.push_back(item->uuid);
  return ids;
}

/// Of what the player owns of that type, rounded up.
int AverageLevel(std::string_view type) {
  // Levels 3, 4 and 4 add up to 11, and 11 / 3 rounds up to 4. The cast keeps the fraction that
  // the rounding needs, and owning nothing gives 0 instead of a division by zero.
  const ItemList owned = UserItemData_Utility::GetItemsByType(type);
  int total = 0;
  for (const ItemPtr& item : owned) total += item->level;
  return owned.empty() ? 0 : CeilToInt(static_cast<double>(total) / Count(owned));
}

/// A rarity for every ten levels, up to 50.
int RarityAtLevel(int level) { return level > 10 && level <= 50 ? (level + 9) / 10 : 1; }

template <class Rows>
OfferSources SourcesOf(std::string_view type, const Rows& table, const ItemList& offer, const Ids& locked) {
  // If the rule holds no finite number, rows of any rarity are let in.
  const float lowestRarity = GameRule("EndlessMode").F3;
  Ids rareEnough;
  for (const auto& row : table) {
    if (!std::isfinite(lowestRarity) || row->rare >= ToInt(lowestRarity)) rareEnough.push_back(row->ID);
  }
  // Filled by position, so the order must match the fields of OfferSources. They all have the same
  // type, and the compiler would not notice a swap.
  return {UuidsOf(offer), UuidsOf(UserItemData_Utility::GetItemsByType(type)), MissingIds(table), rareEnough, locked};
}

// Places left empty are dropped, so the offer can be shorter than four and later items move up.
// Each item gets the shared level, not the level of the player's own copy.
ItemList MakeOffer(const Ids& ids, std::string_view type, int level, int rare) {
  ItemList offer;
  for (const std::string& id : ids) {
    if (id.empty()) continue;
    const ItemPtr& item = offer.emplace_back(UserItemData_Utility::CreateItem(id, type, 1));
    item->tableID = id;
    item->level = level;
    item->rare = rare;
  }
  return offer;
}

// Compares before storing, so a roll that changes nothing does not mark the save.
void StoreOffer(ItemList& stored, ItemList offer) {
  if (AreUserItemDataListsEqual(stored, offer)) return;
  stored = std::move(offer);
  SaveData();
}

// The list must not be empty. The value is copied before it is removed, and a second call on the
// same list cannot return the same element again.
template <class T>
T TakeAny(std::vector<T>& items) {
  const T taken = Random::Pick(items);
  RemoveFirst(items, taken);
  return taken;
}

// Without candidates the place keeps its empty text, which MakeOffer later skips.
void FillPlace(std::string& place, const Ids& candidates) {
  if (!candidates.empty()) place = Random::Pick(candidates);
}

/// A video fills at least one of the free places, and all of them only if there is just one.
void FillPlacesForVideo(Ids& offer, std::vector<int>& freePlaces, const OfferSources& sources) {
  // Ids on the current offer do not count here, so this is also true when the missing ones are all
  // on offer already.
  const bool lacksNothing = ListStringRNG(offer, sources.current, sources.notOwned, true).empty();
  const Ids& pool = lacksNothing ? sources.all : sources.notOwned;
  // With one id locked, one or two of the three free places are filled. The check for free places
  // ends the loop early if they run out.
  for (int left = Random::Range(1, kOfferSize - Count(sources.locked)); left > 0 && !freePlaces.empty(); --left) {
    // Removes the place from the caller's list, so RefreshList does not fill it again from the
    // owned ids.
    const int place = TakeAny(freePlaces);
    FillPlace(offer[place], ListStringRNG(offer, sources.current, pool, lacksNothing));
  }
}

// These texts are keys in the save; changing one would leave the locks stored under it behind.
std::string LockKey(EndlockType type) {
  return type == EndlockType::lockHero ? "EndlessLockDatalockHero" : "EndlessLockDatalockGear";
}

}  // namespace

ItemList& GetEndlessGear() { return GetEndlessData().gearList; }
ItemList& GetEndlessHero() { return GetEndlessData().heroList; }
std::vector<std::string>& GetEndlessEnemy() { return GetEndlessData().enemyList; }

ItemPtr GetEndlessHeroLevel() {
  const ItemList& offer = GetEndlessHero();
  auto hero = std::make_shared<UserItemData>();
  hero->level = offer.empty() ? AverageLevel(UserItemType::Hero) : offer.front()->level;
  // Levels up to 10 give 1, level 11 gives (11 + 9) / 10 = 2 and level 50 gives 5; above 50 it is
  // 1 again. Items of one offer share level and rarity, so the first one speaks for all.
  hero->rare = offer.empty() ? RarityAtLevel(hero->level) : offer.front()->rare;
  return hero;
}

void SetEndlessGear(bool isAd, const Ids& locked) { StoreOffer(GetEndlessGear(), SetRefreshEndlessGear(isAd, locked)); }
void SetEndlessHero(bool isAd, const Ids& locked) { StoreOffer(GetEndlessHero(), SetRefreshEndlessHero(isAd, locked)); }

void SetEndlessEnemy() {
  GetEndlessEnemy() = SetRefreshEndlessEnemy();
  SaveData();
}

ItemList SetRefreshEndlessGear(bool isAd, const Ids& locked) {
  const OfferSources sources =
      SourcesOf(UserItemType::FunGear, FunGearDataHandler::Instance().GetAllFunGear(), GetEndlessGear(), locked);
  return MakeOffer(RefreshList(isAd, sources), UserItemType::FunGear, AverageLevel(UserItemType::FunGear), 0);
}

ItemList SetRefreshEndlessHero(bool isAd, const Ids& locked) {
  OfferSources sources =
      SourcesOf(UserItemType::Hero, HeroDataHandler::Instance().GetAllHero(), GetEndlessHero(), locked);
  // Boosted heroes join this list whatever their rarity. It matters only to a video roll that
  // draws from `all`.
  for (const ItemPtr& boosted : UserDailyBuffData_Utility::GetDailyBuffEndlessHero())
    AddUnique(sources.all, boosted->uuid);
  const int level = AverageLevel(UserItemType::Hero);
  return MakeOffer(RefreshList(isAd, sources), UserItemType::Hero, level, RarityAtLevel(level));
}

Ids SetRefreshEndlessEnemy() {
  Ids classes = {"Melee", "Cavalry", "Ranged", "Heavy", "Mage"};
  // The first class is gone from the list when the second is drawn, so the two always differ.
  return {TakeAny(classes), TakeAny(classes)};
}

Ids RefreshList(bool isAd, const OfferSources& sources) {
  // What the player owns fits without a choice, so it is returned as it is, without empty places
  // and without regard to locks.
  if (!isAd && Count(sources.owned) <= kOfferSize) return sources.owned;

  Ids offer(kOfferSize);
  std::vector<int> freePlaces;
  for (int place = 0; place < kOfferSize; ++place) {
    // A lock holds only while its id is on the current offer; otherwise the place is free.
    if (HasIndex(sources.current, place) && Contains(sources.locked, sources.current[place])) {
      offer[place] = sources.current[place];
    } else {
      freePlaces.push_back(place);
    }
  }
  // With four ids locked, the range for the number of video places would end below its start.
  if (isAd && Count(sources.locked) < kOfferSize) FillPlacesForVideo(offer, freePlaces, sources);
  for (const int place : freePlaces)
    FillPlace(offer[place], ListStringRNG(offer, sources.current, sources.owned, false));
  return offer;
}

// With A taken, A and B on offer and B and C in the pool, the candidates are B and C, or just C if
// `onlyNew`. The second loop skips ids on offer so that `onlyNew` also holds for those in the
// pool. No id is listed twice, which would raise its chance.
Ids ListStringRNG(const Ids& taken, const Ids& current, const Ids& pool, bool onlyNew) {
  Ids candidates;
  for (const std::string& id : current) {
    if (!onlyNew && !Contains(taken, id)) AddUnique(candidates, id);
  }
  for (const std::string& id : pool) {
    if (!Contains(taken, id) && !Contains(current, id)) AddUnique(candidates, id);
  }
  return candidates;
}

Ids GetNotHavingHero() { return MissingIds(HeroDataHandler::Instance().GetAllHero()); }
Ids GetNotHavingGear() { return MissingIds(FunGearDataHandler::Instance().GetAllFunGear()); }

bool AreUserItemDataListsEqual(const ItemList& a, const ItemList& b) {
  // Compares the items themselves, in order, and not their pointers. Two nulls are equal; a null
  // and an item are not.
  return std::ranges::equal(a, b, [](const ItemPtr& x, const ItemPtr& y) { return x && y ? *x == *y : x == y; });
}

Ids GetLockTheInformation(EndlockType type) { return GetUserKVData(LockKey(type))->list; }
void SetLockTheInformation(EndlockType type, const Ids& ids) { SetUserKVData({.key = LockKey(type), .list = ids}); }
void ClearLockTheInformation(EndlockType type) { SetLockTheInformation(type, {}); }

}  // namespace UserEndlessData_Utility
