/*
 * Drives a charge that speeds its carrier up and moves it in one or more legs. BuffUpdate steps a
 * phase from waiting to moving, and the derived class supplies the readiness test, the start of a
 * leg, the movement and the aftermath. Speed and the hold on actions are taken as a leg starts and
 * given back in EndLeg, through which every end of a leg passes.
 */
#include "battle/buffs/movement/Rush.h"

#include "battle/ai/endless/InftUtility.h"
#include "battle/buffs/attacks/Buff_ShotAction.h"
#include "ecs/components/FollowComponent.h"

void Sprint::SpeedUp(Ptr<EcsEntity> owner) { SetEntries(owner, {"Speed_" + ToText(f2) + "%"}); }

void Sprint::SlowDown(Ptr<EcsEntity> owner) {
  SetEntries(owner, {});
  DestroyEffect();
}

void Sprint::TurnTrail(Ptr<EcsEntity> owner) const {
  const Ptr<EcsEntity> trail = EntityById(effectId);
  if (!trail) return;
  trail->Get<FollowComponent>()->followRotation = false;
  trail->Get<TransformComponent>()->eulerAngles.z = UnitOf(owner)->rotateDir.x < 0 ? 0 : 180;
}

void Sprint::ReadyStrike(Ptr<EcsEntity> owner) {
  const Ptr<Buff_ShotAction> attack = Buff_ShotAction::Of(owner);
  if (!attack) return;
  attack->useTemporaryClip = "Attack4";
  attack->temporaryf2 = 0;
  attack->temporaryf4 = 0.23f;
}

void Sprint::AddShove(Ptr<EcsEntity> bullet, float strength) {
  Shooting::AddHitBuffs(bullet, Shooting::PushStatus(strength * 10));
}

void Rush::BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> owner, float delta) {
  // Readiness is asked only before the first leg. These are separate ifs, so a ready rush starts
  // and makes its first move within one update.
  if (phase == Phase::Waiting && IsReady(owner)) phase = Phase::BetweenLegs;
  if (phase == Phase::BetweenLegs) {
    phase = Phase::Moving;
    SpeedUp(owner);
    AnimatorOf(owner)->Play("Rush");
    actions.Take(owner);
    UnitOf(owner)->isActing = true;
    BeginLeg(owner);
  }
  if (phase == Phase::Moving) Move(owner, delta);
}

void Rush::HitTarget(Ptr<EcsWorld>, Ptr<EcsEntity> owner, Ptr<EcsEntity> victim, Ptr<EcsEntity>) {
  if (phase == Phase::Moving && UnitOf(victim)->isObstacles) Finish(owner);
}

void Rush::BuffDispose(Ptr<EcsWorld> world, Ptr<EcsEntity> owner) {
  // Between legs the hold is already released, so only a moving rush has something to give back.
  // AfterRush is not run here.
  if (phase == Phase::Moving) EndLeg(owner, Phase::Done);
  Sprint::BuffDispose(world, owner);
}

Ptr<EcsEntity> Rush::StartTrail(Ptr<EcsEntity> owner, std::string_view prefab) {
  // One trail at a time: a caller gets null and must not set up a second.
  if (EntityById(effectId)) return nullptr;
  const Ptr<EcsEntity> trail = CreatBullet(prefab, owner, 0, PosOf(owner), true);
  if (!trail) return nullptr;
  trail->GetOrAdd<FollowComponent>()->followTarget = owner->id;
  effectId = trail->id;
  return trail;
}

void Rush::LeaveCastle(Ptr<EcsEntity> owner) {
  EndLeg(owner, Phase::BetweenLegs);
  InftUtility::HeroTrackDeal(owner, nullptr, nullptr, InftUtility::kNearestLane);
}

void Rush::Finish(Ptr<EcsEntity> owner) {
  EndLeg(owner, Phase::Done);
  AfterRush(owner);
}

void Rush::EndLeg(Ptr<EcsEntity> owner, Phase next) {
  phase = next;
  actions.Release(owner);
  UnitOf(owner)->isActing = false;
  SlowDown(owner);
}
