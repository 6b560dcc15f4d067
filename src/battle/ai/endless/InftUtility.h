// The endless mode's lanes, speed-up and rewards. A null `level` or `formation` stands for the battle's own.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"
#include "playerdata/save/UserItemData.h"

namespace InftUtility {

// Lanes are numbered 1 to 3, after the doors from left to right.
inline constexpr int kNearestLane = -1;

/// The band in which a position lies: 0, 1 or 2, from left to right.
int GetTrackIndexByPos(Vec3 pos);
/// The position moved sideways into that lane, or for 0 into the field.
Vec3 GetPosByTrackLimit(Vec3 pos, int group);
/// In endless, puts a unit that has no lane on one.
void HeroTrackDeal(Ptr<EcsEntity> target, Ptr<LevelComponent> level, Ptr<FormationComponent> formation, int forceGroup);
/// The lane that such a unit is about to join, given the blocked doors; 0 for any other unit.
int HeroWillToTrack(Ptr<EcsEntity> target, Ptr<LevelComponent> level, Ptr<FormationComponent> formation);

/// The speed-up is for the waves well below the player's best.
bool IsAbleInftSpeed(Ptr<LevelComponent> level = nullptr);
float RealityInftSpeed();

/// What a won wave yields. A chest holds its reward keys in `data`; with `isTask` it counts towards its pool's pity.
ItemList GetWaveWinReward(int wave, bool isTask);
/// Ends the run: stops its rules, grants what it has collected and records its wave. A second call does nothing.
void DealOverSaveRw(Ptr<LevelComponent> level = nullptr, Ptr<FormationComponent> formation = nullptr);

}  // namespace InftUtility
