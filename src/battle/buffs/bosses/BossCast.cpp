/*
 * Runs a boss's cast through waiting, wind-up and recovery, with one timer for the last two. Start
 * holds the caster still and Finish lets him go, whether recovery has run out or the buff is
 * disposed of mid-cast.
 */
#include "battle/buffs/bosses/BossCast.h"

#include "battle/buffs/Shooting.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"

/// A phase that begins has the rest of this step.
void BossCast::BuffUpdate(Ptr<EcsWorld>, Ptr<EcsEntity> caster, float delta) {
  if (phase == Phase::Waiting && IsDue(caster, delta) && !UnitOf(caster)->isActing) Start(caster);
  if (phase == Phase::WindUp && Shooting::RunsOut(phaseLeft, delta)) {
    phase = Phase::Recovery;
    phaseLeft = CastPlan().recovery;
    Release(caster);
  }
  if (phase != Phase::Recovery) return;
  Recover(caster, delta);
  if (Shooting::RunsOut(phaseLeft, delta)) Finish(caster);
}

void BossCast::Start(Ptr<EcsEntity> caster) {
  const Plan plan = CastPlan();
  phase = Phase::WindUp;
  phaseLeft = plan.windUp;
  SetHeld(caster, true);
  caster->Get<FRigidComponent>()->vec = {};
  caster->Get<AnimatorComponent>()->Play(plan.clip);
  OnStart(caster);
}

void BossCast::Finish(Ptr<EcsEntity> caster) {
  // Disposal between casts also comes here; without this check it would lower the ban counters for
  // a hold that was never taken.
  if (std::exchange(phase, Phase::Waiting) == Phase::Waiting) return;
  SetHeld(caster, false);
  OnFinish(caster);
}

void BossCast::SetHeld(Ptr<EcsEntity> caster, bool held) const {
  const Ptr<UnitComponent> unit = UnitOf(caster);
  unit->isActing = held;
  unit->banAction += held ? 1 : -1;
  unit->banDirCtrl += held ? 1 : -1;
  if (CastPlan().bansAttacks) caster->Get<BuffComponent>()->banActionBuff = held;
}

void HurtBossCast::BuffInit(Ptr<EcsWorld> world, Ptr<EcsEntity> caster, Ptr<BuffBase> newBuff) {
  BossCast::BuffInit(world, caster, newBuff);
  // With 1000 health and f1 at 20 the first cast is due at 800 and the next at 600. A single blow
  // down to 500 therefore brings two casts, one after the other.
  threshold = UnitOf(caster)->hp - HealthStep(caster);
}

bool HurtBossCast::IsDue(Ptr<EcsEntity> caster, float) { return UnitOf(caster)->hp <= threshold; }

float HurtBossCast::HealthStep(Ptr<EcsEntity> caster) const { return UnitOf(caster)->maxHp * f1 * 0.01f; }
