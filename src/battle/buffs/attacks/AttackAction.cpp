/*
 * Runs the clocks of a timed attack: one for the clip, one for the strike in it, and a cooldown
 * that makes the attack ready again. Begin sets the clip and strike clocks, and ClipEnds and
 * StrikeIsDue then count them down step by step. SwingAction adds a clock for the whole action and
 * leaves the blow itself to Strike.
 */
#include "battle/buffs/attacks/AttackAction.h"

#include "battle/buffs/Shooting.h"
#include "ecs/components/AnimatorComponent.h"

void AttackAction::BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity>, float delta) {
  if (Shooting::RunsOut(cd, delta)) isActionReady = true;
}

void AttackAction::ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> owner) { Shooting::EndActing(owner); }

void AttackAction::SetUsualClip(const Clip& clip) {
  f9 = clip.name;
  f4 = clip.length;
  f2 = clip.strikeMoment;
}

float AttackAction::Damage(Ptr<EcsEntity> owner) const { return Shooting::AttackShare(owner, f3); }

float AttackAction::Interval(Ptr<EcsEntity> owner) const {
  const float speedPercent = f1;
  // With f1 at 50 and an attack speed of 2 this gives 1 / (50 * 0.01 * 2) = 1 second. Neither
  // factor may be zero.
  return 1 / (speedPercent * 0.01f * UnitOf(owner)->atkSpeed);
}

void AttackAction::Begin(Ptr<EcsEntity> owner, const Clip& clip, float stretch) {
  isActionReady = false;
  Shooting::BeginActing(owner, clip.name);
  // Speed is the inverse of duration: a stretch of 0.5 plays the clip at double speed and halves
  // both clocks, so the strike stays on the same moment of the animation.
  owner->Get<AnimatorComponent>()->unitSpeedScale = 1 / stretch;
  clipLeft = clip.length * stretch;
  strikeLeft = clip.strikeMoment * stretch;
}

bool AttackAction::ClipEnds(float delta) { return clipLeft > 0 && Shooting::RunsOut(clipLeft, delta); }

bool AttackAction::StrikeIsDue(Ptr<EcsEntity> owner, float delta) {
  // Below zero means the strike is already made, so it cannot repeat until strikeLeft is set
  // again.
  if (strikeLeft < 0) return false;
  strikeLeft -= delta;
  if (strikeLeft >= 0) return false;
  // Only the wind-up is ever slowed.
  float& clipSpeed = owner->Get<AnimatorComponent>()->unitSpeedScale;
  clipSpeed = std::max(clipSpeed, 1.0f);
  return true;
}

void AttackAction::RotateToTarget(Ptr<EcsEntity> owner) { Shooting::Face(owner, Shooting::TargetOf(owner)); }

Ptr<EcsEntity> AttackAction::MakePlainBullet(Ptr<EcsEntity> owner, Vec3 pos) const {
  const Ptr<EcsEntity> bullet =
      GameEnetityFactory::CreatBullet(BulletTemplate(), owner->id, TeamOf(owner), Damage(owner), pos);
  if (bullet) Shooting::AddHitBuffs(bullet, HitBuffs());
  return bullet;
}

void SwingAction::ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> owner) {
  const Clip clip = UsualClip();
  actionLeft = 1 / UnitOf(owner)->atkSpeed;
  cd = Interval(owner);
  // At an attack speed of 2 the action has 0.5 seconds, so a clip of 0.8 gets a stretch of 0.625.
  Begin(owner, clip, StretchToFit(clip, actionLeft));
}

bool SwingAction::ActionUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) {
  if (ClipEnds(delta)) Shooting::ShowIdle(owner);
  // The end is tested first, so no strike is made in the step that finishes the action.
  if (Shooting::RunsOut(actionLeft, delta)) return true;
  if (!StrikeIsDue(owner, delta)) return false;
  if (const Ptr<EcsEntity> target = Shooting::TargetOf(owner)) Strike(owner, target->id);
  return false;
}

std::vector<int> SwingAction::NearestEnemies(Ptr<EcsEntity> owner) const {
  return Shooting::FirstIds(UnitUtility::GetNestEnemyList(owner, TeamOf(owner), GroupOf(owner)), f5);
}

std::vector<int> SwingAction::NearestEnemiesInReach(Ptr<EcsEntity> owner) const {
  const float reach = UnitOf(owner)->shotRange;
  return Shooting::FirstIds(UnitUtility::GetNestEnemyListByRange(owner, TeamOf(owner), reach, GroupOf(owner)), f5);
}
