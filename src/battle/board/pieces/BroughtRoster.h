// What the board knows of the heroes and function gears that the player has brought. Asking about one that was not
// brought gives a warning and a default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FormationComponent;

namespace FormatioUtility {

int GetHeroLevel(const FormationComponent& board, std::string_view heroid);
int GetHeroRare(const FormationComponent& board, std::string_view heroid);
int GetPlayerHeroNormalSkinLevel(const FormationComponent& board, std::string_view heroid);
int GetPlayerHeroSpSkinLevel(const FormationComponent& board, std::string_view heroid);
int GetPlayerFunGearLevel(const FormationComponent& board, std::string_view id);

/// Rounded up, and at least 1.
int GetPlayerHeroAverageLevel(const FormationComponent& board);
int GetPlayerFunGearAverageLevel(const FormationComponent& board);

/// The board's advanced upgrades for that hero; with `isUnlock`, only those that its level and rarity unlock.
std::vector<std::string> GetAdvRogue(const FormationComponent& board, std::string_view heroid, int level, int rare,
                                     bool isUnlock);

}  // namespace FormatioUtility
