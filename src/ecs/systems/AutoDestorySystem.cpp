#include "ecs/systems/AutoDestorySystem.h"

#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/UnitComponent.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(AutoDestorySystem);

namespace {

/// Counts one step off, whatever the battle's speed, and says whether the time is up. -1 never is.
bool CountDownKeepTime(float& keepTime) {
  if (keepTime == -1) return false;
  keepTime -= Time::kFixedStep;
  return keepTime <= 0;
}

}  // namespace

void AutoDestorySystem::Init() {
  expiring.Init<AutoDestoryComponent>(world);
  summoned.Init<AutoDeathComponent, UnitComponent>(world);
}

void AutoDestorySystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : expiring.GetEntitys()) {
    const Ptr<AutoDestoryComponent> timer = entity->Get<AutoDestoryComponent>();
    if (timer && CountDownKeepTime(timer->keepTime)) entity->Destory();
  }

  if (MyTime::timeScale == 0) return;  // Effects may fade behind the pause screen, but units must not die there.
  for (const Ptr<EcsEntity> entity : summoned.GetEntitys()) {
    if (CountDownKeepTime(entity->Get<AutoDeathComponent>()->keepTime)) entity->Get<UnitComponent>()->isDead = true;
  }
}
