// Puts a wave's enemies and walls on the field, with the stats that the wave and the stage give them.
#pragma once

#include "ecs/components/LevelComponent.h"

namespace EnemySpawner {

inline constexpr int kLaneCount = 3;

/// At a random point along the top of the field, or at a door of the enemy wall; in endless, in its creator's lane.
void SpawnEnemy(LevelComponent& level, const LevelEvoEnemyCreatorData& creator);

/// Builds the enemy wall, which shortens the field.
void BuildWall(LevelComponent& level, LevelEvoEnemyCreatorData& creator);
/// Takes away any enemy wall that still stands, and gives the field its whole length.
void ClearWall(LevelComponent& level);

}  // namespace EnemySpawner
