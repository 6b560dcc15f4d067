// Attacks that pick several enemies within reach at their strike moment and shoot them one after another.
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/AttackAction.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/ShotPointComponent.h"

/// One shot a step. Those still queued when the attack ends open the next one.
class Buff_VolleyAction : public SwingAction {
 public:
  static constexpr char BuffName[] = "VolleyAction";

  bool ActionUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    if (SwingAction::ActionUpdate(world, owner, delta)) return true;
    if (queue.empty() || !ShotIsDue(delta)) return false;
    ShootAt(owner, world->GetEntityByID(queue.front()));
    queue.erase(queue.begin());
    return false;
  }

 private:
  virtual bool ShotIsDue(float /*delta*/) { return true; }
  virtual bool Turns(const UnitComponent& unit) const { return !unit.isKing; }

  void Strike(Ptr<EcsEntity> owner, int) override { Append(queue, NearestEnemiesInReach(owner)); }

  /// An enemy that has gone still costs its bullet.
  void ShootAt(Ptr<EcsEntity> owner, Ptr<EcsEntity> enemy) {
    if (enemy && Turns(*UnitOf(owner))) {
      Shooting::Face(owner, enemy);
      owner->Get<TransformComponent>()->eulerAngles.y = YawOf(UnitOf(owner)->rotateDir);
    }
    const Ptr<EcsEntity> bullet = MakePlainBullet(owner, Muzzle(owner));
    if (bullet && enemy) Shooting::LockOn(bullet, enemy->id);
  }

  static Vec3 Muzzle(Ptr<EcsEntity> owner) {
    const Ptr<TransformComponent> transform = owner->Get<TransformComponent>();
    if (const Ptr<ShotPointComponent> point = owner->Get<ShotPointComponent>()) {
      return transform->pos + RotateYaw(point->shotpos, transform->eulerAngles.y);
    }
    const Ptr<ColliderComponent> collider = owner->Get<ColliderComponent>();
    return collider ? transform->pos + collider->offset : transform->pos;
  }

  std::vector<int> queue;
};
REGISTER_BUFF(Buff_VolleyAction);

/// The same with a pause between the shots, in which even a king turns.
class Buff_TurnToShootAction : public Buff_VolleyAction {
 public:
  static constexpr char BuffName[] = "TurnToShootAction";

 private:
  static constexpr float kShotGap = 0.1f;

  bool Turns(const UnitComponent&) const override { return true; }

  bool ShotIsDue(float delta) override {
    shotIn -= delta;
    if (shotIn >= 0) return false;
    shotIn = kShotGap;
    return true;
  }

  float shotIn = 0;
};
REGISTER_BUFF(Buff_TurnToShootAction);
