/*
 * Checks UnitUtility's searches for the nearest enemy, the enemies in range and the friends in
 * range against plain walks over every unit. The two Walked functions restate the filters and
 * distances without any index, so they serve as the expected answer. The crowd test changes one
 * unit or the wall each round, then compares both sides from random callers, and a mismatch means
 * that a search missed a change or orders equal distances differently. Both sides read the same
 * world, so nothing may change between the two calls.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle/combat/BuffKit.h"
#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/Random.h"
#include "tests/support/BattleTest.h"

namespace {

/// The nearest enemy as a walk of every unit finds it: the first of the nearest, in the group's order.
Ptr<EcsEntity> WalkedNearest(Ptr<EcsEntity> caller, int team, int filterHitId, int myGroup) {
  const Vec3 from = PosOf(caller);
  Ptr<EcsEntity> best;
  // With no match the result stays null. A NaN distance is never below this, so a unit standing
  // nowhere is never picked.
  float bestDistance = std::numeric_limits<float>::max();
  for (const Ptr<EcsEntity> enemy : GameCore::World()->GetEntitys<TeamComponent, UnitComponent>()) {
    const TeamComponent& side = *enemy->Get<TeamComponent>();
    const UnitComponent& unit = *enemy->Get<UnitComponent>();
    if (side.teamId == team || !side.GroupKnow(myGroup) || unit.isDead || unit.IsGhost() || unit.isKing ||
        enemy->id == filterHitId)
      continue;
    // A wall counts by depth alone: at z 20 it is 17 away from a caller at z 3, whatever x either
    // has. A caller whose x is NaN can therefore find the wall and nothing else.
    const float distance =
        enemy->Has<WallComponent>() ? std::abs(PosOf(enemy).z - from.z) : Distance(PosOf(enemy), from);
    // Strictly less, so that the first of several at the same distance stays.
    if (distance < bestDistance) best = enemy, bestDistance = distance;
  }
  return best;
}

/// Those within range as a walk finds them, nearest first and in the group's order at the same distance.
UnitList WalkedWithin(Ptr<EcsEntity> caller, int team, float range, int myGroup, bool friends) {
  const Vec3 from = PosOf(caller);
  // NaN would break the ordering that the sort relies on, so it goes last as infinity. This
  // happens to the wall, which can be in range by depth while the full distance from a caller with
  // a NaN x is NaN.
  const auto keyOf = [&](Ptr<EcsEntity> unit) {
    const float distance = Distance(PosOf(unit), from);
    return std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance;
  };
  UnitList found;
  for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<TeamComponent, UnitComponent>()) {
    const TeamComponent& side = *unit->Get<TeamComponent>();
    // Unlike the nearest search, this one keeps ghosts. Among friends the caller itself counts
    // too, at distance 0.
    if ((side.teamId == team) != friends || !side.GroupKnow(myGroup) || UnitOf(unit)->isDead) continue;
    const Ptr<ManpowerComponent> manpower = unit->Get<ManpowerComponent>();
    if (friends && (unit->Has<KingComponent>() || (manpower && !manpower->useManpower))) continue;
    // The wall is admitted by depth but sorted by its full distance, so it can come after units
    // that are further off in depth.
    const float reach =
        !friends && unit->Has<WallComponent>() ? std::abs(PosOf(unit).z - from.z) : Distance(PosOf(unit), from);
    if (reach <= range) found.push_back(unit);
  }
  std::ranges::stable_sort(found, {}, keyOf);
  return found;
}

class NearestEnemyTest : public BattleTest {
 protected:
  static Ptr<EcsEntity> NewUnit(int team, Vec3 pos) {
    const Ptr<EcsEntity> unit = Spawn<TransformComponent, TeamComponent, UnitComponent>();
    unit->Get<TeamComponent>()->teamId = team;
    MovePosOf(unit, pos);
    return unit;
  }

  /// On a small lattice, so that many stand at the same distance; now and then far off, or nowhere.
  static Vec3 SomePlace() {
    const int pick = Random::Range(0, 40);
    if (pick == 0) return {std::numeric_limits<float>::quiet_NaN(), 0, 3};
    if (pick == 1) return {Random::Range(-30.0f, 30.0f), 0, Random::Range(-30.0f, 30.0f)};
    // The upper bound of an integer range is left out, so this gives 17 by 2 by 31 places, 1054 in
    // all.
    return {static_cast<float>(Random::Range(-8, 9)), static_cast<float>(Random::Range(0, 2)),
            static_cast<float>(Random::Range(-4, 27))};
  }
};

// Units come, go, move, die and change lanes between searches; every search gives what the walk gives. A sparse
// field makes the nearest lie several cells away, a crowded one makes many stand at the same distance.
class NearestEnemyCrowdTest : public NearestEnemyTest, public testing::WithParamInterface<int> {};

TEST_P(NearestEnemyCrowdTest, GivesWhatAWalkOfAllUnitsGives) {
  StartBattle();
  Random::Seed(11);
  std::vector<Ptr<EcsEntity>> units;
  for (int i = 0; i < GetParam(); ++i) units.push_back(NewUnit(i % 2, SomePlace()));
  // The wall is kept out of the list, so it is moved but never destroyed, killed or chosen as the
  // caller.
  const Ptr<EcsEntity> wall = NewUnit(1, {0, 0, 20});
  wall->Add<WallComponent>();

  for (int round = 0; round < 400; ++round) {
    Ptr<EcsEntity> unit = units[Random::Range(0, Count(units))];
    switch (Random::Range(0, 9)) {
      case 0:
        // One goes and one comes, so the list keeps its size and is never empty when an index is
        // drawn from it.
        unit->Destory();
        units.push_back(NewUnit(Random::Range(0, 2), SomePlace()));
        break;
      case 1: UnitOf(unit)->isDead = !UnitOf(unit)->isDead; break;
      case 2: UnitOf(unit)->ghost = Random::Range(0, 2); break;
      case 3: unit->Get<TeamComponent>()->group = Random::Range(-1, 4); break;
      case 4:
        if (!unit->Has<KingComponent>()) unit->Add<KingComponent>();
        unit->GetOrAdd<ManpowerComponent>()->useManpower = Random::Range(0, 2);
        break;
      case 5: MovePosOf(wall, {0, 0, static_cast<float>(Random::Range(0, 30))}); break;
      default: MovePosOf(unit, SomePlace());
    }
    // Must run before the searches, or a destroyed unit could be drawn as the caller.
    std::erase_if(units, [](Ptr<EcsEntity> unit) { return unit->IsDestory(); });
    for (int search = 0; search < 20; ++search) {
      const Ptr<EcsEntity> caller = units[Random::Range(0, Count(units))];
      const int team = TeamOf(caller), lane = Random::Range(0, 4);
      // Two searches in three skip nobody; the third skips a random unit, which may be a friend or
      // the caller.
      const int skipped = Random::Range(0, 3) ? -1 : units[Random::Range(0, Count(units))]->id;
      ASSERT_EQ(UnitUtility::GetNestEnemyByfilterHit(caller, team, skipped, lane),
                WalkedNearest(caller, team, skipped, lane))
          << "round " << round << ", search " << search;
      // Three in four ranges are whole numbers from 0 to 11, which lattice distances often equal
      // exactly, so the inclusive edge of the range is tried as well.
      const float range = Random::Range(0, 4) ? static_cast<float>(Random::Range(0, 12)) : Random::Range(0.0f, 30.0f);
      EXPECT_EQ(UnitUtility::GetNestEnemyListByRange(caller, team, range, lane),
                WalkedWithin(caller, team, range, lane, false));
      EXPECT_EQ(UnitUtility::GetNestFirendListByRange(caller, team, range, lane, true),
                WalkedWithin(caller, team, range, lane, true));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, NearestEnemyCrowdTest, testing::Values(30, 300));

}  // namespace
