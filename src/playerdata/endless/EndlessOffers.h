// The four gears and four heroes that the player takes into an endless battle, and the two classes of enemy in it.
#pragma once

#include <string>
#include <vector>

#include "playerdata/save/UserItemData.h"

enum class EndlockType { lockHero, lockGear };

namespace UserEndlessData_Utility {

inline constexpr int kOfferSize = 4;

// The stored lists themselves.
ItemList& GetEndlessGear();
ItemList& GetEndlessHero();
std::vector<std::string>& GetEndlessEnemy();
/// A new entry with the level and rarity that heroes have in the endless mode.
ItemPtr GetEndlessHeroLevel();

/// Rolls and stores an offer. Locked ids keep their places; a roll for a video also brings what the player lacks.
void SetEndlessGear(bool isAd, const std::vector<std::string>& locked = {});
void SetEndlessHero(bool isAd, const std::vector<std::string>& locked = {});
void SetEndlessEnemy();
// The same rolls, without storing.
ItemList SetRefreshEndlessGear(bool isAd, const std::vector<std::string>& locked = {});
ItemList SetRefreshEndlessHero(bool isAd, const std::vector<std::string>& locked = {});
std::vector<std::string> SetRefreshEndlessEnemy();

/// The ids that a roll chooses from.
struct OfferSources {
  std::vector<std::string> current, owned, notOwned;
  /// What a video brings once nothing is left that the player lacks.
  std::vector<std::string> all;
  std::vector<std::string> locked;
};
/// The ids of a new offer; empty text in a place that nothing is left for.
std::vector<std::string> RefreshList(bool isAd, const OfferSources& sources);
/// The candidates for one place: the current offer (unless `onlyNew`) and the pool, without what is taken.
std::vector<std::string> ListStringRNG(const std::vector<std::string>& taken, const std::vector<std::string>& current,
                                       const std::vector<std::string>& pool, bool onlyNew);
std::vector<std::string> GetNotHavingHero();
std::vector<std::string> GetNotHavingGear();
bool AreUserItemDataListsEqual(const ItemList& a, const ItemList& b);

/// The ids that the player has locked today. Edit a copy and store it.
std::vector<std::string> GetLockTheInformation(EndlockType type);
void SetLockTheInformation(EndlockType type, const std::vector<std::string>& ids);
void ClearLockTheInformation(EndlockType type);

}  // namespace UserEndlessData_Utility
