// Guides a bullet to a unit or a point.
#pragma once

#include "ecs/components/Trajectory.h"
#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct BulletMoveToTargetComponent : ComponentOf<ComponentId::BulletMoveToTargetComponent> {
  int target = -1;
  Vec3 targetPos{};     ///< Follows the target while it exists.
  bool rotate = false;  ///< Turns towards the target when added.
  bool isReach = false;
  int trajectoryType = Trajectory::kStraight;
  float moveDis = 0;        ///< When not 0, the destination is this far along the bullet's direction.
  bool isCentre = false;    ///< `centre` has been passed.
  Vec3 centre{};            ///< The point that Trajectory::kArcThroughPoint passes; zero for the midpoint.
  float delayDealTime = 0;  ///< Seconds for which the bullet waits, hidden.

  JSON_FIELDS(target, targetPos, rotate, isReach, trajectoryType, moveDis, isCentre, centre, delayDealTime)
};
