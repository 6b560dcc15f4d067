/*
 * Answers who is near, on which side and in which lane. Searches with an upper bound on distance
 * go through the shared UnitGrid, while the others walk all units with ForEachLiving. Either way
 * IsLivingOnSide filters by team, lane and death, and the candidates arrive in the world's order
 * or are brought back to it. SortedByDistance then ranks a list where an order by distance is
 * wanted. The gate and point lookups at the end stand apart and use Closest.
 */
#include "battle/combat/search/UnitUtility.h"

#include "battle/combat/search/UnitGrid.h"

#include <limits>

#include "battle/combat/gates/ManpowerSystem.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/game/GameCore.h"
#include "engine/core/List.h"

namespace {

enum class Side { kEnemies, kFriends };
enum class SortOrder { kNearestFirst, kFarthestFirst };

const Vec3& PlaceOf(const EcsEntity& entity) { return entity.Get<TransformComponent>()->pos; }

float ReachTo(const EcsEntity& unit, Vec3 from) {
  return unit.Has<WallComponent>() ? std::abs(PlaceOf(unit).z - from.z) : Distance(PlaceOf(unit), from);
}

bool IsOnSide(const EcsEntity& unit, Side side, int team, int myGroup) {
  const TeamComponent& membership = *unit.Get<TeamComponent>();
  // Comparing the two truths serves both sides: for kFriends the team must match, for kEnemies it
  // must differ. The lane has to pass in either case.
  return (membership.teamId == team) == (side == Side::kFriends) && membership.GroupKnow(myGroup);
}

bool IsLivingOnSide(const EcsEntity& unit, Side side, int team, int myGroup) {
  return IsOnSide(unit, side, team, myGroup) && !unit.Get<UnitComponent>()->isDead;
}

template <class Visit>
void ForEachLiving(Side side, int team, int myGroup, Visit visit) {
  for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<TeamComponent, UnitComponent>()) {
    if (IsLivingOnSide(*entity, side, team, myGroup)) visit(*entity);
  }
}

/// Up to date with the world's units as they stand.
UnitGrid& GridOfUnits() {
  // One grid serves all searches, so it is checked against the world at each call. Use the
  // reference at once: after units move, only another call brings it up to date.
  static UnitGrid grid;
  // These must stay the same components that ForEachLiving asks for, or the two kinds of search
  // would see different units.
  constexpr int kUnits[] = {TeamComponent::ID, UnitComponent::ID};
  constexpr int kWalls[] = {WallComponent::ID};
  grid.Update(GameCore::World()->GetGroup(kUnits), GameCore::World()->GetGroup(kWalls));
  return grid;
}

template <class Accepts>
UnitList CollectLiving(Side side, int team, int myGroup, Accepts accepts) {
  UnitList found;
  ForEachLiving(side, team, myGroup, [&](EcsEntity& unit) {
    if (accepts(unit)) found.push_back(&unit);
  });
  return found;
}

/// Neither a king nor a unit that waits for manpower.
bool IsActiveFriend(const EcsEntity& unit) { return !unit.Has<KingComponent>() && !IsUnmanned(unit); }

template <class Accepts>
UnitList CollectActiveFriends(int team, int myGroup, Accepts accepts) {
  // `accepts` runs only for units that have passed the common test, so it need not check for kings
  // or waiting units itself.
  return CollectLiving(Side::kFriends, team, myGroup,
                       [&](const EcsEntity& unit) { return IsActiveFriend(unit) && accepts(unit); });
}

bool AnyUnit(const EcsEntity&) { return true; }

// Sorts by a key and, where keys are equal, by the place in the incoming list. Distances 3, 5, 3
// give the places 0, 2, 1 for nearest first; for farthest first the keys are -3, -5, -3 and the
// places 1, 0, 2.
UnitList SortedByDistance(UnitList units, Vec3 from, SortOrder order) {
  struct Ranked {
    float key;
    int place;
    EcsEntity* unit;
  };
  // Kept between calls to reuse its memory; it holds nothing of value once the function returns.
  static std::vector<Ranked> ranks;
  ranks.clear();
  for (const Ptr<EcsEntity> unit : units) {
    const float distance = Distance(PlaceOf(*unit), from);
    const float key = order == SortOrder::kNearestFirst ? distance : -distance;
    // A NaN key would break the ordering that sort relies on. As infinity it goes last in both
    // directions, since the sign has already been applied.
    ranks.push_back({std::isnan(key) ? std::numeric_limits<float>::infinity() : key, Count(ranks), unit});
  }
  std::ranges::sort(
      ranks, [](const Ranked& a, const Ranked& b) { return a.key != b.key ? a.key < b.key : a.place < b.place; });
  std::ranges::transform(ranks, units.begin(), &Ranked::unit);
  return units;
}

/// Keeps the first of the candidates at the smallest distance.
template <class T>
struct Closest {
  T best{};
  float distance = std::numeric_limits<float>::max();

  void Offer(T candidate, float candidateDistance) {
    // Written as a negation so that NaN is refused along with ties. If nothing is accepted, `best`
    // keeps its default: null for a pointer, 0 for an index.
    if (!(candidateDistance < distance)) return;
    best = candidate;
    distance = candidateDistance;
  }
};

}  // namespace

namespace UnitUtility {

Ptr<EcsEntity> GetNestEnemy(Ptr<EcsEntity> caller, int team, int myGroup) {
  // Relies on no unit having the id -1.
  return GetNestEnemyByfilterHit(caller, team, -1, myGroup);
}

Ptr<EcsEntity> GetNestEnemyByfilterHit(Ptr<EcsEntity> caller, int team, int filterHitId, int myGroup) {
  const Vec3 from = PlaceOf(*caller);
  return GridOfUnits().Nearest(from, [&](const EcsEntity& enemy) {
    const UnitComponent& unit = *enemy.Get<UnitComponent>();
    const bool counts = IsLivingOnSide(enemy, Side::kEnemies, team, myGroup) && !unit.IsGhost() && !unit.isKing &&
                        enemy.id != filterHitId;
    // NaN fails every comparison in the grid's Best::Offer, so a unit that does not count can
    // never be chosen. If none counts, the result is null.
    return counts ? ReachTo(enemy, from) : std::numeric_limits<float>::quiet_NaN();
  });
}

UnitList GetNestEnemyList(Ptr<EcsEntity> caller, int team, int myGroup) {
  return SortedByDistance(CollectLiving(Side::kEnemies, team, myGroup, AnyUnit), PlaceOf(*caller),
                          SortOrder::kNearestFirst);
}

// The range test matches the grid's demand that nothing beyond `range` on the plane is accepted: a
// full distance is never shorter than the one on the plane, and walls are visited whatever the
// range. The sort goes by full distance, for a wall too.
UnitList GetNestEnemyListByRange(Ptr<EcsEntity> caller, int team, float range, int myGroup) {
  const Vec3 from = PlaceOf(*caller);
  UnitList enemies = GridOfUnits().Within(from, range, [&](const EcsEntity& unit) {
    return IsLivingOnSide(unit, Side::kEnemies, team, myGroup) && ReachTo(unit, from) <= range;
  });
  return SortedByDistance(std::move(enemies), from, SortOrder::kNearestFirst);
}

UnitList GetFarthestEnemyList(Ptr<EcsEntity> caller, int team, int myGroup) {
  return SortedByDistance(CollectLiving(Side::kEnemies, team, myGroup, AnyUnit), PlaceOf(*caller),
                          SortOrder::kFarthestFirst);
}

// Unsorted, the list is in the world's order. Here a wall counts by its full distance, unlike in
// the search for enemies.
UnitList GetNestFirendListByRange(Ptr<EcsEntity> caller, int team, float range, int myGroup, bool needSort) {
  const Vec3 from = PlaceOf(*caller);
  UnitList friends = GridOfUnits().Within(from, range, [&](const EcsEntity& unit) {
    return IsLivingOnSide(unit, Side::kFriends, team, myGroup) && IsActiveFriend(unit) &&
           Distance(PlaceOf(unit), from) <= range;
  });
  if (!needSort) return friends;
  return SortedByDistance(std::move(friends), from, SortOrder::kNearestFirst);
}

// Walks all units, because the grid can only cut off what is too far, not what is too near.
UnitList GetOuterFirendListByRange(Ptr<EcsEntity> caller, int team, float range, int myGroup, bool needSort) {
  const Vec3 from = PlaceOf(*caller);
  UnitList friends = CollectActiveFriends(team, myGroup, [&](const EcsEntity& unit) {
    // Behind is judged in whole units of z: for a caller at 3.3, a friend at 3.1 is not behind,
    // but one at 2.1 is.
    return Distance(PlaceOf(unit), from) >= range && ToInt(PlaceOf(unit).z) < ToInt(from.z);
  });
  if (!needSort) return friends;
  return SortedByDistance(std::move(friends), from, SortOrder::kFarthestFirst);
}

UnitList GetFirendList(Ptr<EcsEntity>, int team, int myGroup, bool isOpen) {
  // CollectActiveFriends would not do here, since it drops the waiting units whatever `isOpen`
  // says.
  return CollectLiving(Side::kFriends, team, myGroup, [isOpen](const EcsEntity& unit) {
    return !unit.Has<KingComponent>() && !(isOpen && IsUnmanned(unit));
  });
}

UnitList GetInWallFirendList(Ptr<EcsEntity>, int team, int myGroup) {
  const Ptr<EcsWorld> world = GameCore::World();
  // The world must have its FormationComponent by now. The wall it names may be missing, and then
  // the list is empty.
  const Ptr<EcsEntity> wall = world->GetEntityByID(world->GetSingleCompoent<FormationComponent>()->WallID);
  if (!wall) return {};
  // The wall has to be left out by id, as its own z would pass the comparison.
  return CollectActiveFriends(
      team, myGroup, [&](const EcsEntity& unit) { return unit.id != wall->id && PlaceOf(unit).z <= PlaceOf(*wall).z; });
}

bool isInKing(Ptr<EcsEntity> entity) { return entity && entity->Has<KingComponent>(); }

Vec3 GetUnitBodyCenterPos(Ptr<EcsEntity> entity) {
  const Ptr<ColliderComponent> collider = entity->Get<ColliderComponent>();
  return collider ? PlaceOf(*entity) + collider->offset : PlaceOf(*entity);
}

Ptr<EcsEntity> GetNearPosDoor(const std::vector<int>& doors, Vec3 pos) {
  Closest<EcsEntity*> nearest;
  for (const int id : doors) {
    const Ptr<EcsEntity> door = GameCore::World()->GetEntityByID(id);
    // Ids without an entity are skipped, but one that has an entity must belong to a gate. The
    // distance is to gatePos, not to the entity's own position.
    if (door) nearest.Offer(door, Distance(door->Get<GateComponent>()->gatePos, pos));
  }
  return nearest.best;
}

NearestPoint GetNestPos(const std::vector<Vec3>& points, Vec3 pos, const std::vector<int>& blocked) {
  Closest<int> nearest;
  for (int i = 0; i < Count(points); ++i) {
    if (!Contains(blocked, i)) nearest.Offer(i, Distance(points[i], pos));
  }
  // With every index blocked, `best` is still 0, which yields the first point. at() throws if
  // there are no points.
  return {points.at(nearest.best), nearest.best};
}

}  // namespace UnitUtility
