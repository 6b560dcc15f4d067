// Finding living units by side, lane and distance from a caller.
//
// An enemy is a unit that is not of `team`, a friend one that is; `myGroup` is the searcher's lane (see
// TeamComponent::GroupKnow). Units at the same distance keep the world's order.
#pragma once

#include <vector>

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"

using UnitList = std::vector<Ptr<EcsEntity>>;

namespace UnitUtility {

/// Never a ghost or a king. A wall spans the field, so only the distance along z counts for it.
Ptr<EcsEntity> GetNestEnemy(Ptr<EcsEntity> caller, int team, int myGroup);
/// The same, other than the unit with that id.
Ptr<EcsEntity> GetNestEnemyByfilterHit(Ptr<EcsEntity> caller, int team, int filterHitId, int myGroup);

// The lists of enemies include ghosts and kings.
UnitList GetNestEnemyList(Ptr<EcsEntity> caller, int team, int myGroup);
/// Nearest first. A wall is in range by its distance along z.
UnitList GetNestEnemyListByRange(Ptr<EcsEntity> caller, int team, float range, int myGroup);
UnitList GetFarthestEnemyList(Ptr<EcsEntity> caller, int team, int myGroup);

// The lists of friends include the caller, but no king and no unit that waits for manpower.
UnitList GetNestFirendListByRange(Ptr<EcsEntity> caller, int team, float range, int myGroup, bool needSort);
/// Those at least `range` away and behind the caller; sorted, the farthest comes first.
UnitList GetOuterFirendListByRange(Ptr<EcsEntity> caller, int team, float range, int myGroup, bool needSort);
/// Unless `isOpen`, the waiting units are listed too.
UnitList GetFirendList(Ptr<EcsEntity> caller, int team, int myGroup, bool isOpen);
/// Those still behind the player's wall.
UnitList GetInWallFirendList(Ptr<EcsEntity> caller, int team, int myGroup);

bool isInKing(Ptr<EcsEntity> entity);
Vec3 GetUnitBodyCenterPos(Ptr<EcsEntity> entity);

/// The nearest of these gate entities that exists, or null.
Ptr<EcsEntity> GetNearPosDoor(const std::vector<int>& doors, Vec3 pos);

struct NearestPoint {
  Vec3 pos;
  int index;
};
/// The nearest point whose index is not blocked; the first one when all are. `points` must not be empty.
NearestPoint GetNestPos(const std::vector<Vec3>& points, Vec3 pos, const std::vector<int>& blocked = {});

}  // namespace UnitUtility
