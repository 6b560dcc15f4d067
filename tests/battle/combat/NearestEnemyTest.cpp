#include <gmock/gmock.h>

#include <limits>

#include "battle/combat/BuffKit.h"
#include "battle/combat/search/UnitUtility.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/Random.h"
#include "tests/support/BattleTest.h"

namespace {

/// The nearest enemy as a walk of every unit finds it: the first of the nearest, in the group's order.
Ptr<EcsEntity> WalkedNearest(Ptr<EcsEntity> caller, int team, int filterHitId, int myGroup) {
  const Vec3 from = PosOf(caller);
  Ptr<EcsEntity> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Ptr<EcsEntity> enemy : GameCore::World()->GetEntitys<TeamComponent, UnitComponent>()) {
    const TeamComponent& side = *enemy->Get<TeamComponent>();
    const UnitComponent& unit = *enemy->Get<UnitComponent>();
    if (side.teamId == team || !side.GroupKnow(myGroup) || unit.isDead || unit.IsGhost() || unit.isKing ||
        enemy->id == filterHitId)
      continue;
    const float distance =
        enemy->Has<WallComponent>() ? std::abs(PosOf(enemy).z - from.z) : Distance(PosOf(enemy), from);
    if (distance < bestDistance) best = enemy, bestDistance = distance;
  }
  return best;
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
    if (pick == 1) return {Random::Range(-500.0f, 500.0f), 0, Random::Range(-500.0f, 500.0f)};
    return {static_cast<float>(Random::Range(-8, 9)), static_cast<float>(Random::Range(0, 2)),
            static_cast<float>(Random::Range(-4, 27))};
  }
};

// Units come, go, move, die and change lanes between searches; every search gives the unit that the walk gives.
TEST_F(NearestEnemyTest, GivesWhatAWalkOfAllUnitsGives) {
  StartBattle();
  Random::Seed(11);
  std::vector<Ptr<EcsEntity>> units;
  for (int i = 0; i < 300; ++i) units.push_back(NewUnit(i % 2, SomePlace()));
  const Ptr<EcsEntity> wall = NewUnit(1, {0, 0, 20});
  wall->Add<WallComponent>();

  for (int round = 0; round < 400; ++round) {
    Ptr<EcsEntity> unit = units[Random::Range(0, Count(units))];
    switch (Random::Range(0, 8)) {
      case 0:
        unit->Destory();
        units.push_back(NewUnit(Random::Range(0, 2), SomePlace()));
        break;
      case 1: UnitOf(unit)->isDead = !UnitOf(unit)->isDead; break;
      case 2: UnitOf(unit)->ghost = Random::Range(0, 2); break;
      case 3: unit->Get<TeamComponent>()->group = Random::Range(-1, 4); break;
      case 4: MovePosOf(wall, {0, 0, static_cast<float>(Random::Range(0, 30))}); break;
      default: MovePosOf(unit, SomePlace());
    }
    std::erase_if(units, [](Ptr<EcsEntity> unit) { return unit->IsDestory(); });
    for (int search = 0; search < 20; ++search) {
      const Ptr<EcsEntity> caller = units[Random::Range(0, Count(units))];
      const int team = TeamOf(caller), lane = Random::Range(0, 4);
      const int skipped = Random::Range(0, 3) ? -1 : units[Random::Range(0, Count(units))]->id;
      ASSERT_EQ(UnitUtility::GetNestEnemyByfilterHit(caller, team, skipped, lane),
                WalkedNearest(caller, team, skipped, lane))
          << "round " << round << ", search " << search;
    }
  }
}

}  // namespace
