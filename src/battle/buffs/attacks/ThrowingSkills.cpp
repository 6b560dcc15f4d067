// Charged skills that throw something at the target.
#include "battle/buffs/attacks/ChargedSkill.h"
#include "ecs/components/AnimatorComponent.h"

/// A fan of spears, thrown the faster the higher the owner's attack speed.
class Buff_CrazySpear : public ChargedSkill {
 public:
  static constexpr char BuffName[] = "CrazySpear";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    // While isCanCall is false, Charge is not called at all, so those steps add nothing to it.
    if (!isCanCall || !Charge(delta)) return;
    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    if (!target) return;
    isActionReady = true;
    // The direction is fixed here and not when the throwing starts, so the spears go the same way
    // even if the target moves or is gone by then. Height is dropped because only the yaw of it is
    // used.
    dir = PosOf(target) - PosOf(owner);
    dir.y = 0;
  }

  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    Shooting::BeginActing(owner, "Attack");
    owner->Get<AnimatorComponent>()->unitSpeedScale = Haste();
    // Starting at a full 1, the first update throws a spear without any wait.
    windUp = 1;
    spearsLeft = SpearCount();
  }

  bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (spearsLeft <= 0) return true;
    // With atkSpeed 2, Haste 1.5 and steps of 0.1 s, each step adds 0.3: the first reaches 1.3,
    // throws and keeps 0.3, then come 0.6, 0.9 and 1.2, which throws again. Taking off 1 instead
    // of clearing keeps the surplus, but no step throws more than one spear.
    windUp += UnitOf(owner)->atkSpeed * delta * Haste();
    if (windUp < 1) return false;
    windUp -= 1;
    --spearsLeft;
    Throw(owner);
    return false;
  }

  void ActionEnd(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) override {
    // Undoes the scale set in ActionInit, which would otherwise go on speeding up the owner's
    // later clips.
    owner->Get<AnimatorComponent>()->unitSpeedScale = 1;
    ChargedSkill::ActionEnd(world, owner);
  }

 private:
  static constexpr float kFanDegrees = 40;

  float Haste() const { return f2; }
  int SpearCount() const { return CeilToInt(f3); }
  float DamagePercent() const { return f4; }

  void Throw(Ptr<EcsEntity> owner) {
    const Ptr<EcsEntity> spear =
        CreatBullet(PrefabName::Base_MyUnits_10004_10004Bullet, owner, Shooting::AttackShare(owner, DamagePercent()),
                    Shooting::BodyPoint(owner), true);
    if (!spear) return;
    spear->Get<BulletComponent>()->ismelee = UnitOf(owner)->isMelee;
    // The draw is centred on 0 before it is scaled: 0.75 turns the spear 10 degrees from the line
    // to the target, and 0 turns it 20 degrees the other way.
    const float yaw = YawOf(dir) + kFanDegrees * (GameCore::Random() - 0.5f);
    spear->Get<BulletComponent>()->dir = RotateYaw({0, 0, 1}, yaw);
    Shooting::SetYaw(spear, yaw);
    BuffUtility::TriggerOnCreatNewBullet(owner, this, spear);
  }

  Vec3 dir{};        ///< To where the target stood when the skill became ready.
  float windUp = 0;  ///< A spear leaves at 1.
  int spearsLeft = 0;
};
REGISTER_BUFF(Buff_CrazySpear);

/// A grenade whose cloud may poison those around it.
class Buff_PoisonExpo : public ChargedSkill {
 public:
  static constexpr char BuffName[] = "PoisonExpo";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity>, float delta) override {
    if (Charge(delta)) isActionReady = true;
  }

  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    Shooting::BeginActing(owner, "Attack");
    throwIn = kWindUp;
  }

  bool ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) override {
    if (throwIn <= 0) return true;
    if (!Shooting::RunsOut(throwIn, delta)) return false;
    // The target is looked up only now, at the end of the wind-up. Without one nothing is thrown,
    // and the next update ends the action all the same.
    if (const Ptr<EcsEntity> target = Shooting::TargetOf(owner)) Throw(owner, target->id);
    return false;
  }

 private:
  static constexpr float kWindUp = 0.1f;

  std::string_view Grenade() const {
    return f8.empty() ? PrefabName::Base_MyUnits_10013_GrenadeBullet : std::string_view(f8);
  }

  Shooting::Cloud PoisonCloud(Ptr<EcsEntity> owner) const {
    const float perSecond = Shooting::AttackShare(owner, f4), seconds = f5, spreadRange = f6;
    // The chance is a fraction while f3 is a percentage, so 30 becomes 0.3.
    return {.prefab = PrefabName::Base_MyUnits_10013_ExpoBullet,
            .scale = f2,
            .status = Shooting::Status("Poison", {seconds, perSecond, spreadRange}),
            .chance = f3 * 0.01f};
  }

  void Throw(Ptr<EcsEntity> owner, int targetId) {
    // The grenade itself is given 0 damage; the harm comes from the poison of the cloud it bursts
    // into.
    const Ptr<EcsEntity> grenade = CreatBullet(Grenade(), owner, 0, Shooting::BodyPoint(owner), true);
    if (!grenade) return;
    grenade->Get<BulletComponent>()->ismelee = false;
    Shooting::LockOn(grenade, targetId);
    Shooting::BurstInto(grenade, owner, PoisonCloud(owner));
    BuffUtility::TriggerOnCreatNewBullet(owner, this, grenade);
  }

  float throwIn = 0;
};
REGISTER_BUFF(Buff_PoisonExpo);
