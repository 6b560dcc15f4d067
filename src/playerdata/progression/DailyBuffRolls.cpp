// Draws the boosted heroes.
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/UserData.h"

namespace UserDailyBuffData_Utility {
namespace {

using Ids = std::vector<std::string>;

// A boost is saved as a hero item: tableID names the hero, and data holds what was drawn for it,
// an upgrade id in the main mode or a kind in the endless one.
ItemPtr MakeBoost(const std::string& heroId, std::string boost) {
  ItemPtr entry = UserItemData_Utility::CreateItem(heroId, UserItemType::Hero, 1);
  entry->tableID = heroId;
  entry->data = std::move(boost);
  return entry;
}

/// One hero, or none if no other is left.
Ids DrawHero(const Ids& except) {
  const Ids pool = HeroPool(false, except);
  return pool.empty() ? Ids() : Ids{Random::Pick(pool)};
}

// The saved boosts are items, so their ids are normalized before they can be compared with the
// plain ids of the pool.
Ids DrawHeroBesides(const ItemList& boosts) {
  Ids taken;
  for (const ItemPtr& boost : boosts) taken.push_back(NormalizeHeroId(boost));
  return DrawHero(taken);
}

// Empty text means that no upgrade was left to draw. SetKingBuffHeroData relies on this to leave
// such a hero out.
std::string DrawUpgrade(const std::string& heroId, const Ids& except) {
  const Ptr<const RogueData> upgrade = RogueDataHandler::Instance().GetRandom(heroId, except);
  return upgrade ? upgrade->ID : "";
}

// There are two kinds, and RollWeek and RollToday exclude at most one, so one remains to pick
// from. Excluding both would leave Pick an empty list.
std::string DrawEndlessKind(const std::string& /*heroId*/, const Ids& except) {
  Ids kinds = {kNotOccupy, kDoubling};
  for (const std::string& kind : except) RemoveFirst(kinds, kind);
  return Random::Pick(kinds);
}

/// The lists of the main or of the endless mode, and how a boost is drawn for it.
struct BoostedMode {
  ItemList &week, &today;
  Ids& tomorrow;
  std::string (*drawBoost)(const std::string& heroId, const Ids& except);

  // With an empty hero pool the loop does not run and the week's list stays empty.
  void RollWeek() const {
    week.clear();
    for (const std::string& hero : DrawHero({})) week.push_back(MakeBoost(hero, drawBoost(hero, {})));
  }

  /// A hero of both the day and the week gets two different boosts.
  void RollToday() const {
    today.clear();
    // The hero announced for today takes precedence, and only the first id of that list counts.
    // Without a valid announcement a new hero is drawn that is not among the week's.
    for (const std::string& hero : HasValidHeroIdList(tomorrow) ? Ids{tomorrow.front()} : DrawHeroBesides(week)) {
      // An announced hero can also be the week's if the week was rolled again after the
      // announcement. The week's boost is then excluded: with kDoubling for the week, today gets
      // kNotOccupy.
      const auto weekly = std::ranges::find(week, hero, NormalizeHeroId);
      today.push_back(MakeBoost(hero, drawBoost(hero, weekly == week.end() ? Ids() : Ids{(*weekly)->data})));
    }
  }

  void RollTomorrow() const { tomorrow = DrawHeroBesides(week); }
};

// Takes the step as a member pointer, so that the main and the endless lists go through the same
// rules and differ only in how a boost is drawn.
void RollBothModes(void (BoostedMode::*roll)() const) {
  UserBuffHeroData& lists = EditUserDoc().buffHeroData;
  (BoostedMode{lists.weekHeroList, lists.heroList, lists.toMorrowHeroList, DrawUpgrade}.*roll)();
  (BoostedMode{lists.weekEndlessHeroList, lists.endlessheroList, lists.toMorrowendlessHeroList, DrawEndlessKind}.*
   roll)();
}

// The owned hero comes first, and the second is drawn from all other heroes, owned or not. With no
// owned hero both come from the whole pool. The list is shorter if the pool runs out.
Ids DrawOwnedHeroAndAnother() {
  const Ids owned = HeroPool(true);
  Ids heroes = owned.empty() ? DrawHero({}) : Ids{Random::Pick(owned)};
  Append(heroes, DrawHero(heroes));
  return heroes;
}

}  // namespace

std::vector<std::string> HeroPool(bool isHave, const std::vector<std::string>& retList) {
  Ids heroes;
  for (const ItemPtr& hero : UserItemData_Utility::GetItemsByType(UserItemType::Hero)) AddUnique(heroes, hero->tableID);
  // Returns before the filter, so retList has no effect on the owned heroes.
  if (isHave) return heroes;
  Append(heroes, UserHeroData_Utility::GetLockHeroList());
  std::erase_if(heroes, [&](const std::string& hero) { return Contains(retList, hero); });
  return heroes;
}

void InitData() { EnsureDailyBuffPreviewData(); }

void EnsureDailyBuffPreviewData() {
  if (!UserData_Utility::IsUnUnlock(FunName::DailyBuff)) return;
  const UserBuffHeroData& lists = UserDoc().buffHeroData;
  // The week comes first because today's and tomorrow's draws exclude its heroes.
  if (!HasValidHeroItemList(lists.weekHeroList) || !HasValidHeroItemList(lists.weekEndlessHeroList)) SetWeekBuffHero();
  const bool hasToday = HasValidHeroItemList(lists.heroList) && HasValidHeroItemList(lists.endlessheroList);
  const bool hasTomorrow =
      HasValidHeroIdList(lists.toMorrowHeroList) && HasValidHeroIdList(lists.toMorrowendlessHeroList);
  // One invalid daily list in either mode rolls today and tomorrow anew for both modes.
  if (!hasToday || !hasTomorrow) SetDailyBuffHero();
}

void SetWeekBuffHero() { SetNowWeekBuffHero(); }

// The order matters. Today uses up the old announcement before tomorrow overwrites it, and the
// king's boosts come last because they avoid the upgrades in today's list. Clearing first is
// needed, since SetKingBuffHeroData keeps the boosts that it finds.
void SetDailyBuffHero() {
  ClearKingBuffHero();
  SetNowDailyBuffHero();
  SetToMorrowDailyBuffHero();
  SetKingBuffHeroData();
}

void SetNowWeekBuffHero() { RollBothModes(&BoostedMode::RollWeek); }
void SetNowDailyBuffHero() { RollBothModes(&BoostedMode::RollToday); }
void SetToMorrowDailyBuffHero() { RollBothModes(&BoostedMode::RollTomorrow); }
void SetAfterDailyBuffHero() { EditUserDoc().buffHeroData.afterHeroList = DrawOwnedHeroAndAnother(); }
void SetAfterDailyBuffHeroEndless() { EditUserDoc().buffHeroData.afterEndlessHeroList = DrawOwnedHeroAndAnother(); }
void ClearKingBuffHero() { UserDoc().buffHeroData.kingBuffHero.clear(); }

void SetKingBuffHeroData() {
  UserBuffHeroData& lists = EditUserDoc().buffHeroData;
  const Ids favoured = GetGKingBuffHeroList();
  if (favoured.empty()) return ClearKingBuffHero();

  Ids usedUpgrades;
  for (const ItemPtr& boost : lists.heroList) usedUpgrades.push_back(boost->data);
  for (const std::string& hero : favoured) {
    const auto boostsHero = [&](const ItemPtr& boost) {
      return NormalizeHeroId(boost) == hero && !boost->data.empty();
    };
    // Heroes that already have a boost keep it, so a repeated call only fills gaps. An entry with
    // empty data does not count as a boost.
    if (hero.empty() || std::ranges::any_of(lists.kingBuffHero, boostsHero)) continue;
    const std::string upgrade = DrawUpgrade(hero, usedUpgrades);
    if (!upgrade.empty()) lists.kingBuffHero.push_back(MakeBoost(hero, upgrade));
  }
}

}  // namespace UserDailyBuffData_Utility
