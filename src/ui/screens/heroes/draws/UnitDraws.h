// The hero draw and the king draw, with their guarantees. Neither pays nor grants.
#pragma once

#include "playerdata/save/UserData.h"

namespace UnitDraws {

inline constexpr char kHeroPools[] = "Chest_1_1";
inline constexpr char kHeroPool[] = "HeroChest";
inline constexpr char kSplinterPool[] = "HeroSplinterChest";
inline constexpr char kKingPool[] = "CommonKingLottery";

/// Both move their counters on. What a tutorial has queued takes the place of the result.
ItemList DrawHeroes(int count);
ItemList DrawKings(int count);

/// The rarity of a pool row's prize: a unit's, or a splinter's. 0 for anything else.
int RarityOfBonus(std::string_view bonus);
std::string GearPoolOf(int level);

}  // namespace UnitDraws
