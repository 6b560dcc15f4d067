// Turrets aim by themselves. They are never ready for the AI: whoever starts their action gets one shot.
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/AttackAction.h"
#include "ecs/components/AnimatorComponent.h"
#include "engine/animation/Skeleton.h"

/// Faces the nearest enemy, and shoots from f1 ahead of the owner.
class Buff_WallShootAction : public AttackAction {
 public:
  static constexpr char BuffName[] = "WallShootAction";

  void BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float) override {
    if (!UnitOf(owner)) return;
    const Ptr<EcsEntity> enemy = UnitUtility::GetNestEnemy(owner, TeamOf(owner), GroupOf(owner));
    followTargetId = enemy ? enemy->id : -1;
    if (enemy) AimAt(owner, enemy);
  }

  void ActionInit(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) override {
    const Ptr<EcsEntity> enemy = world->GetEntityByID(followTargetId);
    if (!enemy || Distance(PosOf(owner), PosOf(enemy)) > UnitOf(owner)->shotRange) return;
    const Vec3 muzzleOffset{0, 0, f1};
    if (const Ptr<EcsEntity> bullet = MakePlainBullet(owner, PosOf(owner) + muzzleOffset)) {
      Shooting::LockOn(bullet, enemy->id);
    }
    owner->Get<AnimatorComponent>()->Play(UsualClip().name, "Idle");
  }

  void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity>) override {}

 protected:
  virtual void AimAt(Ptr<EcsEntity> owner, Ptr<EcsEntity> enemy) { Shooting::Face(owner, enemy); }

 private:
  int followTargetId = -1;
};
REGISTER_BUFF(Buff_WallShootAction);

/// The same, with a barrel that turns.
class Buff_MachineShootAction : public Buff_WallShootAction {
 public:
  static constexpr char BuffName[] = "MachineShootAction";

 private:
  void AimAt(Ptr<EcsEntity> owner, Ptr<EcsEntity> enemy) override {
    Buff_WallShootAction::AimAt(owner, enemy);
    const Ptr<Bone> barrel = owner->Get<AnimatorComponent>()->bone;
    if (barrel) barrel->rotation = YawOf(UnitOf(owner)->rotateDir) + 90;
  }
};
REGISTER_BUFF(Buff_MachineShootAction);
