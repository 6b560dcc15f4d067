// The boosted heroes of the day, of the week and of the kings. A boost is a hero record whose `data` names one of the
// hero's upgrades or, in the endless mode, kNotOccupy or kDoubling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/save/UserItemData.h"

namespace UserDailyBuffData_Utility {

inline constexpr char kNotOccupy[] = "NotOccupy";
inline constexpr char kDoubling[] = "Doubling";

/// Once the feature is open, these roll the lists that are empty, or that name no hero.
void InitData();
void EnsureDailyBuffPreviewData();

/// A new week, and a new day: yesterday's preview becomes today, and the kings' boosts are drawn anew.
void SetWeekBuffHero();
void SetDailyBuffHero();
// The steps of those.
void SetNowWeekBuffHero();
void SetNowDailyBuffHero();
void SetToMorrowDailyBuffHero();
void ClearKingBuffHero();
/// Draws a boost for each hero that an owned king favours and that has none yet.
void SetKingBuffHeroData();
/// Two heroes for the day after tomorrow, the first of them owned.
void SetAfterDailyBuffHero();
void SetAfterDailyBuffHeroEndless();
/// The owned heroes; or, without `isHave`, all heroes but `retList`, the owned first.
std::vector<std::string> HeroPool(bool isHave, const std::vector<std::string>& retList = {});

// These six roll whatever is missing first.
ItemList GetDailyBuffHero();
ItemList GetDailyBuffEndlessHero();
ItemList GetWeekBuffHero();
ItemList GetWeekBuffEndlessHero();
std::vector<std::string> GetToMorrowBuffHero();
std::vector<std::string> GetToMorrowBuffEndlessHero();

std::vector<std::string> GetAfterBuffHero();
std::vector<std::string> GetAfterBuffEndlessHero();
std::vector<std::string> GetEndlessModeNotOccupyHero();
std::vector<std::string> GetEndlessModeDoublingHero();

// Null without a boost.
ItemPtr GetDailyBuffHeroByID(std::string_view heroID);
ItemPtr GetWeekBuffHeroByID(std::string_view heroID);
ItemPtr GetWeekBuffEndlessHeroByID(std::string_view heroID);
/// The hero's boost of the day or else the week, in the main or (`isEnd`) the endless mode. Without `takeEffect`, only
/// if the hero has unlocked that upgrade.
ItemPtr GetIsDailyBuffHero(bool isEnd, std::string_view heroID, bool takeEffect, bool isEndlessUI);

/// The heroes that any owned king favours.
std::vector<std::string> GetGKingBuffHeroList();
/// Whether the seated king favours the hero: only then does its boost count, and show in the next two.
bool GetKingAddBuffTakeEffect(std::string_view heroID);
ItemList GetKingBuffHero();
ItemPtr GetKingBuffHeroByID(std::string_view heroID);

/// The boosts in force, index for index.
struct BoostedUpgrades {
  std::vector<std::string> rogueIds;
  std::vector<std::string> heroIds;
};
// For a battle's set-up, whatever its mode. A king's boost counts only for the hero of the day.
BoostedUpgrades GetDailyBuffHeroRogue(bool isInft);
BoostedUpgrades GetWeekBuffHeroRogue(bool isInft);
BoostedUpgrades GetKingBuffHeroRogue(bool isInft);

/// The boost's hero. Fills in the table id of a record that has only a uuid.
std::string NormalizeHeroId(const ItemPtr& entry);
bool HasValidHeroItemList(const ItemList& list);
bool HasValidHeroIdList(const std::vector<std::string>& list);

}  // namespace UserDailyBuffData_Utility
