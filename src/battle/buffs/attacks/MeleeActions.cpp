// Close combat. A blow is a bullet like any other, made where the owner stands.
#include "battle/buffs/Shooting.h"
#include "battle/buffs/attacks/AttackAction.h"

/// One blow on the target, or one on each of the f5 nearest enemies.
class Buff_MeleeAction : public SwingAction {
 public:
  static constexpr char BuffName[] = "MeleeAction";

  bool ActionUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    RotateToTarget(owner);
    return SwingAction::ActionUpdate(world, owner, delta);
  }

 private:
  static constexpr float kOnTheSpot = 0;
  static constexpr float kThrown = -1;

  void Strike(Ptr<EcsEntity> owner, int targetId) override {
    const float mode = f5;
    for (const int id : mode == kOnTheSpot || mode == kThrown ? std::vector{targetId} : NearestEnemies(owner)) {
      const Ptr<EcsEntity> blow = MakePlainBullet(owner, PosOf(owner));
      if (!blow) return;
      if (mode != kThrown) blow->Get<BulletComponent>()->onlyHitTargetID = id;
      if (mode != kOnTheSpot) Shooting::SendTo(blow, id);
      BuffUtility::TriggerOnCreatNewBullet(owner, this, blow);
    }
  }
};
REGISTER_BUFF(Buff_MeleeAction);

/// A flurry of f5 slashes in one clip, all at the target that the owner had when it began.
class Buff_SlashMeleeAction : public AttackAction {
 public:
  static constexpr char BuffName[] = "SlashMeleeAction";

  void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) override {
    const Clip clip = UsualClip();
    Begin(owner, clip, 1 / UnitOf(owner)->atkSpeed / clip.length);
    cd = Interval(owner);
    slashesLeft = CeilToInt(f5);
    const Ptr<EcsEntity> target = Shooting::TargetOf(owner);
    followTarget = target ? target->id : -1;
  }

  bool ActionUpdate(Ptr<EcsWorld> world, Ptr<EcsEntity> owner, float delta) override {
    RotateToTarget(owner);
    if (Shooting::RunsOut(clipLeft, delta)) return true;
    if (slashesLeft <= 0 || !StrikeIsDue(owner, delta)) return false;
    --slashesLeft;
    strikeLeft = kSlashGap;
    if (!world->GetEntityByID(followTarget)) return false;
    if (const Ptr<EcsEntity> slash = MakePlainBullet(owner, PosOf(owner))) Shooting::LockOn(slash, followTarget);
    return false;
  }

 private:
  static constexpr float kSlashGap = 0.2f;

  int followTarget = -1;
  int slashesLeft = 0;
};
REGISTER_BUFF(Buff_SlashMeleeAction);
