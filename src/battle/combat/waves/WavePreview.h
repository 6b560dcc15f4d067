// The signs that tell the player, between waves, which enemies come next and along which lanes.
#pragma once

#include <array>
#include <vector>

#include "battle/combat/waves/LevelEvoEnemyInfoComingData.h"
#include "ecs/components/LevelComponent.h"

namespace WavePreview {

using Lines = std::vector<LevelEvoEnemyInfoComingData>;

/// One line for each kind of enemy.
Lines GetEnemyMainComingInfo(const LevelComponent& level);
/// The same for lanes 1, 2 and 3.
std::array<Lines, 3> GetEnemyInftComingInfo(const LevelComponent& level);

/// Puts the signs up while the board is being edited, and fades them out afterwards.
void DealBossComing(LevelComponent& level, bool isEditing);

}  // namespace WavePreview
