// The developers' panel: commands for the running battle. Without one, or with a text that does not parse, they do
// nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Object.h"

class FomationInfoUI;

namespace GMBattle {

// Both return the new factor.
std::optional<float> SpeedUp();
std::optional<float> ResetSpeed();

void Win();
void AddCoins(int coins);
void LiftManpowerLimit();
void JumpToWave(std::string_view wave);
/// "id_level,id": they join the next wave.
void AddEnemies(std::string_view list);
/// "id,id_stars": the gear offer, now or else at the next reroll.
void ForceOffer(std::string_view list);
/// "id*x_y,id_level_lock_mode_count*x_y": gears that the next battle starts with.
void PresetGears(std::string_view list);
/// "id_level_lock_mode_count*x_y": locks the gear on that cell. The id and the level are not read.
void SetPurchaseMode(std::string_view entry);

/// The board's display of coins and manpower, or null.
Ptr<FomationInfoUI> InfoPlate();

}  // namespace GMBattle
