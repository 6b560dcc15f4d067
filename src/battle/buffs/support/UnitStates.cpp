// Small buffs that change what a unit is, not how it attacks.
#include "battle/buffs/RefreshedBuff.h"
#include "battle/buffs/TimedStatus.h"
#include "battle/combat/BuffKit.h"

/// Makes a unit stronger and bigger, for life. A second one adds nothing.
class Buff_UnitPowerUp : public RefreshedBuff {
 public:
  static constexpr char BuffName[] = "UnitPowerUp";

  void BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> target, Ptr<BuffBase> newBuff) override {
    if (newBuff) return RefreshedBuff::BuffInit(world, target, newBuff);
    const float bonusPercent = f1, growthPercent = f2;
    if (const Ptr<UnitComponent> unit = UnitOf(target)) {
      const std::string bonus = ToText(bonusPercent) + "%";
      if (bonusPercent > 0) Append(unit->entrys, {"Hp_" + bonus, "Atk_" + bonus});
      unit->triggerCal = true;
    }
    ResizeOf(target, Vec3((growthPercent * 0.01f + 1) * ScaleOf(target).x));
  }
};
REGISTER_BUFF(Buff_UnitPowerUp);

/// A marker without any effect.
class Buff_Velocity : public BuffBase {
 public:
  static constexpr char BuffName[] = "Velocity";
};
REGISTER_BUFF(Buff_Velocity);

/// The stun. A second one can only prolong it.
class Buff_Vertigo : public TimedStatus {
 public:
  static constexpr char BuffName[] = "Vertigo";

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    ShowEffect(PrefabName::Base_MyEffect_Buff_Vertigo_VertigoEffect, owner);
    actions.Take(owner);
  }

  void End(Ptr<EcsEntity> owner) override { actions.Release(owner); }

  CounterHold actions{&UnitComponent::banAction};
};
REGISTER_BUFF(Buff_Vertigo);
