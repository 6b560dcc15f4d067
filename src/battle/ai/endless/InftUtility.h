// The lanes of the endless field.
#pragma once

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"

namespace InftUtility {

/// The band in which a position lies: 0, 1 or 2, from left to right.
int GetTrackIndexByPos(Vec3 pos);
/// In endless, puts a unit that has no lane on one; a `forceGroup` of -1 stands for that of the nearest door.
void HeroTrackDeal(Ptr<EcsEntity> target, Ptr<LevelComponent> level, Ptr<FormationComponent> formation, int forceGroup);

}  // namespace InftUtility
