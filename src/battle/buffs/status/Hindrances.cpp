// Statuses that slow their carrier down or shove it about.
#include "battle/buffs/TimedStatus.h"
#include "ecs/components/CommonEffectComponent.h"

/// Changes its carrier's pace. Of two, the larger number and the longer time hold.
class Buff_Slow : public TimedStatus {
 public:
  static constexpr char BuffName[] = "Slow";

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    if (!effect.empty()) ShowEffect(effect, owner, false);
    Apply(owner);
  }

  void Renew(Ptr<EcsEntity> owner, const BuffBase& again) override {
    TimedStatus::Renew(owner, again);
    speedPercent = std::max(speedPercent, again.f1);
    Apply(owner);
  }

  void End(Ptr<EcsEntity> owner) override { SetEntries(owner, {}); }

  void Apply(Ptr<EcsEntity> owner) {
    if (const Ptr<CommonEffectComponent> looks = owner->Get<CommonEffectComponent>()) looks->FlashingWhite();
    SetEntries(owner, {"SpeedScale_" + ToText(speedPercent) + "%"});
  }

  float& speedPercent = f1;
  const std::string& effect = f8;
};
REGISTER_BUFF(Buff_Slow);

/// Slows its carrier's attacks.
class Buff_Fear : public TimedStatus {
 public:
  static constexpr char BuffName[] = "Fear";

 private:
  void Begin(Ptr<EcsEntity> owner) override {
    ShowEffect(PrefabName::Base_MyEffect_Buff_Fear_Effect, owner);
    SetEntries(owner, {"AtkSpeed_" + ToText(-hundredthsOfAnAttack * 0.01f)});
  }

  void End(Ptr<EcsEntity> owner) override { SetEntries(owner, {}); }

  const float& hundredthsOfAnAttack = f1;  ///< Lost each second.
};
REGISTER_BUFF(Buff_Fear);

/// A shove. Another one renews its speed and time, but not its direction.
class Buff_Push : public TimedStatus {
 public:
  static constexpr char BuffName[] = "Push";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override { SetVelocity(owner, speed * Direction()); }

 private:
  static constexpr float kAlongLane = 2;

  void Begin(Ptr<EcsEntity> owner) override { steering.Take(owner); }

  void Renew(Ptr<EcsEntity>, const BuffBase& again) override {
    buffKeepTime = again.buffKeepTime;
    CopyNumbers(&again, 1);
  }

  void End(Ptr<EcsEntity> owner) override {
    SetVelocity(owner, {});
    steering.Release(owner);
  }

  Vec3 Direction() const { return mode == kAlongLane ? Vec3(0, 0, dirZ >= 0 ? 1 : -1) : Vec3(dirX, 0, dirZ); }

  /// What cannot be pushed stands: a wall, a king, a hero dug in. A shoved wall would take its hit box along.
  static void SetVelocity(Ptr<EcsEntity> owner, Vec3 velocity) {
    const Ptr<FRigidComponent> body = BodyOf(owner);
    if (body && !body->isCanNotPush) body->vec = velocity;
  }

  const float &speed = f1, &dirX = f2, &dirZ = f3, &mode = f4;
  CounterHold steering{&UnitComponent::banDirCtrl};
};
REGISTER_BUFF(Buff_Push);

/// A shove that a shield-bearer's cover does not stop.
class Buff_PushFroce : public Buff_Push {
 public:
  static constexpr char BuffName[] = "PushFroce";
};
REGISTER_BUFF(Buff_PushFroce);

/// Only marks its carrier.
class Buff_FrostGear : public BuffBase {
 public:
  static constexpr char BuffName[] = "FrostGear";
};
REGISTER_BUFF(Buff_FrostGear);
