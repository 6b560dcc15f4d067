// A running game with hand-made units and bullets, for tests of combat and of buffs.
#pragma once

#include "battle/combat/BuffKit.h"
#include "config/tables/upgrades/EntryData.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/HudComponent.h"
#include "tests/support/BattleTest.h"
#include "tests/support/GameTest.h"

class CombatTest : public GameTest, public BattleRig {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string rows;
    for (const char* id : {"Hp", "Atk", "Crit", "CritDmg", "AtkSpeed", "Range", "Speed", "SpeedScale", "DmgReduce",
                           "AddAttkTargets", "SkillAtkScale", "SkillCd"})
      rows += fmt::format(R"({}{{"ID": "{}", "IsCombine": true}})", rows.empty() ? "" : ",", id);
    PatchRows<EntryDataHandler>("[" + rows + "]");
  }

  /// With 100 health, and a circle of radius 0.8.
  static Ptr<EcsEntity> MakeUnit(int team, Vec3 pos = {}) {
    const auto unit = Spawn<TransformComponent, TeamComponent, UnitComponent, FRigidComponent, ColliderComponent,
                            BuffComponent, HudComponent>();
    Place(*unit->Get<TransformComponent>(), pos);
    unit->Get<TeamComponent>()->teamId = team;
    return unit;
  }

  /// One of the player's, that lasts until it hits and is never critical.
  static Ptr<EcsEntity> MakeBullet(float damage, Vec3 pos = {}) {
    const auto bullet = Spawn<TransformComponent, BulletComponent, ColliderComponent>();
    Place(*bullet->Get<TransformComponent>(), pos);
    BulletComponent& shot = *bullet->Get<BulletComponent>();
    shot.dmg = damage;
    shot.crit = -1;
    shot.keeptime = -1;
    shot.startpos = pos;
    return bullet;
  }

 private:
  static void Place(TransformComponent& transform, Vec3 pos) {
    transform.MoveTo(pos);
    transform.Resize(Vec3(1));
    transform.eulerAngles = {};
  }
};
