// How shield-bearers strike back.
#include "battle/buffs/SkillKit.h"

/// Has a chance of returning a hit, in full, to its shooter.
class Buff_Counterattack : public BuffBase {
 public:
  static constexpr char BuffName[] = "Counterattack";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override { CopyNumbers(newBuff); }

  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> shooter, Ptr<EcsEntity> bullet) override {
    // The roll is drawn before the shooter is looked at, so it is used up even when there is none;
    // later rolls depend on that. A chance of 30 answers on rolls below 0.3.
    if (chancePercent <= GameCore::Random() * 100 || !shooter) return;
    // Carries the damage written on the shot, whatever the owner lost by it, and appears on the
    // shooter instead of flying there.
    const Ptr<EcsEntity> answer = CreatBullet(PrefabName::Base_MyUnits_10001_CounterattackBullet, owner,
                                              ShotOf(bullet)->dmg, PosOf(shooter), true);
    Shooting::LockOn(answer, shooter->id);
    Skills::FlashEffect(effectId, PrefabName::Base_MyUnits_10001_CounterattackEffect, owner);
  }

 private:
  const float& chancePercent = f1;
};
REGISTER_BUFF(Buff_Counterattack);

/// Only marks its carrier.
class Buff_CounterInjury : public BuffBase {
 public:
  static constexpr char BuffName[] = "CounterInjury";
};
REGISTER_BUFF(Buff_CounterInjury);

/// When `isTriggerSkill` is set, sends a wave that shoves the nearest enemy.
class Buff_ShieldStrikeWave : public BuffBase {
 public:
  static constexpr char BuffName[] = "ShieldStrikeWave";

  void BuffInit(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> newBuff) override { CopyNumbers(newBuff); }

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    const Ptr<EcsEntity> enemy = isTriggerSkill ? Skills::NearestEnemy(owner) : nullptr;
    if (!enemy) return;
    // Cleared only now, so that a request without an enemy stands until one turns up.
    isTriggerSkill = false;
    PlaySound(SoundAssetsEnum::UseSkill);
    SendWave(owner, enemy);
    Shooting::ReplayAttack(owner);
  }

  // The last upgrade decides the grade, so Level75 has to come after Level25 for the wave to go
  // far. At f1 = 20, Level25 turns a depth of 2 into 2.4, and the width grows alike.
  void BuffUpGrade(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<BuffBase> upgrade) override {
    if (upgrade->buffName == "Level75") grade = Grade::Far;
    if (upgrade->buffName != "Level25") return;
    grade = Grade::Large;
    depth *= 1 + upgrade->f1 * 0.01f;
    width *= 1 + upgrade->f1 * 0.01f;
  }

  void BeHitTarget(Ptr<EcsWorld>, Ptr<EcsEntity>, Ptr<EcsEntity>, Ptr<EcsEntity> bullet) override {
    const Ptr<BulletComponent> shot = ShotOf(bullet);
    if (grade == Grade::Plain && shot->speed > 0) shot->keeptime = reach / shot->speed;
  }

 private:
  enum class Grade { Plain, Large, Far };
  static constexpr float kFarReach = 50;

  void SendWave(Ptr<EcsEntity> owner, Ptr<EcsEntity> enemy) {
    const Ptr<EcsEntity> wave = CreatBullet(PrefabName::Base_MyUnits_50001_50001SkillBullet, owner,
                                            Shooting::AttackShare(owner, damagePercent), PosOf(owner), true);
    Shooting::SendTo(wave, enemy->id);
    Shooting::AddHitBuffs(wave, Shooting::PushStatus(pushSpeed));
    ResizeOf(wave, {width, depth, depth});
    // Only this grade sets a distance of its own; the others keep the one the wave already has.
    if (grade == Grade::Far) wave->Get<BulletMoveToTargetComponent>()->moveDis = kFarReach;
  }

  // References into the buff's own numbers: CopyNumbers and BuffUpGrade change them in place, and
  // SendWave reads the result.
  float &depth = f1, &width = f2;
  const float &reach = f3, &damagePercent = f4, &pushSpeed = f5;
  Grade grade = Grade::Plain;
};
REGISTER_BUFF(Buff_ShieldStrikeWave);
