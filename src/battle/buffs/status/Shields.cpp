// What keeps damage off the buff's own carrier.
#include "battle/buffs/TimedStatus.h"
#include "ecs/components/RogueChanceSubDmgComponent.h"

/// Each application fills the shield to the sum of all of them, in percent of the carrier's health.
class Buff_Shield : public BuffBase {
 public:
  static constexpr char BuffName[] = "Buff_Shield";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    // Must come first, since healthPercent is f1 of this buff.
    CopyNumbers(newBuff, 4);
    totalPercent += healthPercent;
    // Replaces what is left instead of adding to it. With 1000 health, 20 and then 30 percent give
    // 200 and then 500, however worn the first was.
    UnitOf(owner)->shield = totalPercent * UnitOf(owner)->maxHp * 0.01f;
    if (effectId == -1) ShowEffect(PrefabName::Base_MyUnits_60004_Shiled, owner);
  }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // Only the look goes; the buff stays, and its sum counts for the next application.
    if (UnitOf(owner)->shield <= 0) DestroyEffect();
  }

 private:
  const float& healthPercent = f1;
  float totalPercent = 0;
};
REGISTER_BUFF(Buff_Shield);

// Keeps its carrier invincible while it lasts. A nonzero f7 turns the look on, and f6 scales it
// unless it is 0.
class Buff_InvincibleShield : public TimedStatus {
 public:
  static constexpr char BuffName[] = "InvincibleShield";

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    if (showsEffect != 0) ShowEffect(PrefabName::Base_MyUnits_60004_Shiled, owner);
    if (effectScale != 0) GameEnetityFactory::SetEffectScale(effectId, Vec3(effectScale));
    invincibility.Take(owner);
  }

  void End(Ptr<EcsEntity> owner) override { invincibility.Release(owner); }

  const float &effectScale = f6, &showsEffect = f7;
  CounterHold invincibility{&UnitComponent::invincible};
};
REGISTER_BUFF(Buff_InvincibleShield);

/// Makes its carrier invincible for the first moments of its fight.
class Buff_AddInvincibleShieldWhenStart : public BuffBase {
 public:
  static constexpr char BuffName[] = "AddInvincibleShieldWhenStart";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    // The halt is tested first, so isGiven stays false until the owner is free and the shield's
    // time is not spent waiting.
    if (Skills::IsHalted(owner) || std::exchange(isGiven, true)) return;
    BuffUtility::AddBuffToTarget(owner, Buff_InvincibleShield::BuffName, true, seconds);
  }

 private:
  const float& seconds = f1;
  bool isGiven = false;
};
REGISTER_BUFF(Buff_AddInvincibleShieldWhenStart);

/// Takes a share off every hit, from the moment it is given.
class Buff_DmgReduce : public TimedStatus {
 public:
  static constexpr char BuffName[] = "DmgReduce";

  // A recalculation builds dmgReduce anew, so the share has to be put back.
  void OnStatsRecalculated(Ptr<EcsEntity> owner) override { AddReduction(owner, percent); }

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    ShowEffect(PrefabName::Base_MyUnits_60022_InvincibleGateHero, owner, false);
    AddReduction(owner, percent);
  }

  // Takes back what was added: 25 percent went in as 0.25 and leaves as 0.25.
  void End(Ptr<EcsEntity> owner) override { AddReduction(owner, -percent); }

  static void AddReduction(Ptr<EcsEntity> owner, float added) { UnitOf(owner)->dmgReduce += added * 0.01f; }

  const float& percent = f1;
};
REGISTER_BUFF(Buff_DmgReduce);

/// Softens every ranged hit, for good.
class Buff_ShieldReduction : public BuffBase {
 public:
  static constexpr char BuffName[] = "ShieldReduction";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<BuffBase> newBuff) override {
    CopyNumbers(newBuff, 4);
    // The component does the softening, and nothing here removes it. Its chance of 1 covers every
    // ranged hit, and a new application replaces the share instead of adding to it.
    const Ptr<RogueChanceSubDmgComponent> softening = owner->GetOrAdd<RogueChanceSubDmgComponent>();
    softening->noMeleeDmgReduce = percent * 0.01f;
    softening->subNoMeleeChance = 1;
  }

  // Only shows the hit; the damage is lowered through the component.
  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity>, Ptr<EcsEntity> bullet) override {
    if (!ShotOf(bullet)->ismelee)
      Skills::FlashEffect(effectId, PrefabName::Base_MyUnits_10001_DmgReductionShield, owner);
  }

 private:
  const float& percent = f1;
};
REGISTER_BUFF(Buff_ShieldReduction);
