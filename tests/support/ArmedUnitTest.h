// One unit of the player's with whatever buffs a test gives it, an enemy ahead of it, and a record of what it fires.
#pragma once

#include "battle/buffs/Shooting.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/BuffUnifyComponent.h"
#include "ecs/components/BulletAddBuffComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "engine/core/Random.h"
#include "kernel/MyTime.h"
#include "tests/support/CombatTest.h"

class ArmedUnitTest : public CombatTest {
 protected:
  static constexpr char kArrow[] = "Base_MyUnits_10003_Hero3Bullet";

  /// Nothing moves or hits here, so a bullet stays as it was made.
  struct Shot {
    float time;
    Ref<EcsEntity> entity;

    float Damage() const { return entity->Get<BulletComponent>()->dmg; }
    /// The template that it was made from.
    std::string Name() const { return entity->Get<BulletComponent>()->shootEffect; }
    int Target() const {
      const auto homing = entity->Get<BulletMoveToTargetComponent>();
      return homing ? homing->target : -1;
    }
    /// Such as "Push 0.1 15 100%": each status's name, keep time, f1 and chance.
    std::string Statuses() const {
      std::vector<std::string> texts;
      if (const auto carried = entity->Get<BulletAddBuffComponent>()) {
        for (const auto& buff : carried->addBuffs)
          texts.push_back(fmt::format("{} {:g} {:g} {:g}%", buff->buffName, buff->buffKeepTime, buff->f1,
                                      buff->bulletTriggerChance * 100));
      }
      return Join(texts, ", ");
    }
  };

  void SetUp() override {
    CombatTest::SetUp();
    for (const std::string_view name : PrefabName::AllPrefabList()) {
      const bool isBullet = Contains(AfterLast(name, '_'), "Bullet") || Contains(name, "_SpeedUpEffect");
      if (!isBullet && !name.starts_with("Base_MyUnits") && !name.starts_with("Base_MyEffect")) continue;
      const std::string bullet =
          fmt::format(R"(, "ColliderComponent_ECS": {{}}, "BulletComponent_ECS": {{"shootEffect": "{}"}})", name);
      Templates::Define(fmt::format(R"({{"{}": {{"TransformComponent_ECS": {{}}{}}}}})", name, isBullet ? bullet : ""));
    }
    Restart();
  }

  /// A new world, for the next case of a table.
  void Restart() {
    StartBattle({"BuffSystem", "Render3DSystem"});
    Spawn<BuffUnifyComponent>();
    shots.clear();
    now = 0;
    running = nullptr;
    hero = MakeFighter(TeamComponent::kPlayer, {});
    enemy = MakeFighter(TeamComponent::kEnemy, {0, 0, 3});
    hero->Get<AIComponent>()->followTarget = enemy->id;
  }

  /// With an attack of 100, once a second, at a range of 10.
  static Ptr<EcsEntity> MakeFighter(int team, Vec3 pos) {
    const Ptr<EcsEntity> unit = MakeUnit(team, pos);
    unit->Add<AIComponent>();
    unit->Add<AnimatorComponent>();
    unit->Add<UnitCtrlComponent>();
    UnitOf(unit)->atk = 100;
    UnitOf(unit)->shotRange = 10;
    return unit;
  }

  static BuffParams Attack(float f5 = 0, float f6 = 0) {
    return {.f1 = 100, .f2 = 0.3f, .f3 = 100, .f4 = 0.5f, .f5 = f5, .f6 = f6, .f8 = kArrow, .f9 = "Attack"};
  }

  Ptr<BuffBase> Give(std::string_view name, const BuffParams& params = {}, float keepTime = BuffBase::kPermanent) {
    BuffUtility::AddBuffToTarget(hero, name, true, keepTime, params, hero->id);
    return BuffUtility::GetBuff(hero, name);
  }

  void Upgrade(std::string_view name, std::string_view upgradeName, const BuffParams& params) {
    BuffBase upgrade;
    static_cast<BuffParams&>(upgrade) = params;
    upgrade.buffName = upgradeName;
    BuffUtility::GetBuff(hero, name)->BuffUpGrade(World(), hero, &upgrade);
  }

  /// Runs the hero's actions as his AI does while the target is in range.
  void Fight(float seconds) {
    for (const float end = now + seconds; now < end; now += MyTime::fixedDeltaTime()) {
      BuffUtility::ForEachBuff(hero, [&](BuffBase& buff) {
        if (running || !buff.isActionReady) return;
        running = &buff;
        buff.ActionInit(World(), hero);
      });
      if (running && running->ActionUpdate(World(), hero, MyTime::fixedDeltaTime())) Interrupt();
      RunSteps();
      for (const Ptr<EcsEntity> bullet : World()->GetEntitys<BulletComponent>()) {
        if (shots.empty() || bullet->id > shots.back().entity->id) shots.push_back({now, bullet});
      }
    }
  }

  void Interrupt() { std::exchange(running, nullptr)->ActionEnd(World(), hero); }

  template <class Read>
  auto Each(Read read) const {
    std::vector<std::decay_t<std::invoke_result_t<Read, const Shot&>>> values;
    for (const Shot& shot : shots) values.push_back(std::invoke(read, shot));
    return values;
  }

  static auto Near(const std::vector<float>& values, float tolerance = 0.01f) {
    return testing::Pointwise(testing::FloatNear(tolerance), values);
  }
  /// Each clock on the way may round up to a whole step.
  static auto AtTimes(const std::vector<float>& times) { return Near(times, 3 * MyTime::fixedDeltaTime()); }

  static void AlwaysRoll(double value) {
    Random::Replace([value] { return value; });
  }

  Ref<EcsEntity> hero, enemy;
  std::vector<Shot> shots;

 private:
  Ref<BuffBase> running;
  float now = 0;
};
