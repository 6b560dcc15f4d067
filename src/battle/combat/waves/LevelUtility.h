// Prepares a wave: turns its rows into the creators that LevelSystem spawns from.
#pragma once

#include <memory>
#include <vector>

#include "ecs/components/LevelComponent.h"

using EnemyCreators = std::vector<std::shared_ptr<LevelEvoEnemyCreatorData>>;

namespace LevelUtility {

/// Prepares the campaign's wave `nowWave`, and builds its enemy wall in place of any earlier one.
void TriggerMainWaveEveLevel(Ptr<LevelComponent> level);
/// Draws and prepares the endless wave `nowWave`. Its wall is built when it starts.
void TriggerWaveEveLevel(Ptr<LevelComponent> level);

/// The creators of a campaign row. A wall entry is built at once and gets no creator.
EnemyCreators GetEnemyCreatDatas(const LevelEvoData& levelEvoData, Ptr<LevelComponent> level);
/// The creators of an endless row, walls included, all on that lane.
EnemyCreators GetEnemyCreatDatas(const LevelEvoData& levelEvoData, Ptr<LevelComponent> level, int track);

}  // namespace LevelUtility
