/*
 * Each step first updates the buffs of every carrier that is not banned, then counts down the
 * shared cooldowns. Both ways for a buff to end, running out and losing its component, go through
 * Dispose, which lets BuffDispose run once.
 */
#include "battle/combat/BuffSystem.h"

#include "battle/combat/BuffUnifyData.h"
#include "battle/combat/BuffUtility.h"
#include "ecs/components/BuffUnifyComponent.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(BuffSystem);

BuffSystem::BuffSystem() { BuffUtility::buffUUid = 0; }

void BuffSystem::Init() {
  carriers.Init<BuffComponent>(world);
  sharedCooldowns.Init<BuffUnifyComponent>(world);
}

void BuffSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : carriers.GetEntitys()) {
    const Ptr<BuffComponent> buffs = entity->Get<BuffComponent>();
    if (buffs && !buffs->ban) UpdateBuffs(entity, *buffs);
  }
  for (const Ptr<EcsEntity> entity : sharedCooldowns.GetEntitys()) {
    for (const auto& group : entity->Get<BuffUnifyComponent>()->buffUnifyCdList) CountDown(*group);
  }
}

/// Backwards, so that what a buff appends waits for the next step. An update may destroy the carrier.
void BuffSystem::UpdateBuffs(Ptr<EcsEntity> target, BuffComponent& buffs) {
  // At a speedScale of 2, a buff of 3 seconds is over after 1.5 seconds of battle.
  const float delta = MyTime::fixedDeltaTime() * buffs.speedScale;
  for (int i = Count(buffs.buffList) - 1; i >= 0 && !buffs.IsDestroyed(); --i) {
    BuffBase& buff = *buffs.buffList[i];
    Guarded([&] { DealBuff(target, buff, delta); });
    if (!buff.useDesdtory) continue;
    Dispose(target, buff);
    FreeAtFrameEnd(std::move(buffs.buffList[i]));
    buffs.buffList.erase(buffs.buffList.begin() + i);
  }
}

void BuffSystem::DealBuff(Ptr<EcsEntity> target, BuffBase& buff, float delta) {
  // Permanent is exactly -1, so setting the time to 0 ends even a permanent buff at its next
  // update.
  if (buff.buffKeepTime != BuffBase::kPermanent) {
    buff.buffKeepTime -= delta;
    if (buff.buffKeepTime <= 0) buff.useDesdtory = true;
  }
  // Runs in the last step too, after the buff has been marked to end.
  buff.BuffUpdate(world, target, delta);
}

/// Once only, though a buff's end may destroy its carrier, which ends all its buffs.
void BuffSystem::Dispose(Ptr<EcsEntity> target, BuffBase& buff) {
  if (buff.IsDestroyed()) return;
  // Marked before the hook runs: if BuffDispose removes the carrier, OnRemoveComponent comes back
  // here for the same buff and must find it done.
  buff.MarkDestroyed();
  Guarded([&] { buff.BuffDispose(world, target); });
}

void BuffSystem::CountDown(BuffUnifyData& group) {
  group.publicCD -= MyTime::fixedDeltaTime();
  if (group.publicCD > 0) return;
  for (const int id : group.buffEntityID) {
    const Ptr<EcsEntity> member = world->GetEntityByID(id);
    const Ptr<BuffBase> buff = BuffUtility::GetBuff(member, group.buffId);
    // A banned member misses this turn and waits a whole further period.
    if (buff && !member->Get<BuffComponent>()->ban) buff->unifyCD = 0;
  }
  // Starts from the full period; what the countdown went below 0 is not carried over.
  group.publicCD = group.publicMaxCD;
}

void BuffSystem::OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<BuffComponent> buffs = component->As<BuffComponent>();
  if (!buffs) return;
  // The list itself is left as it is, since UpdateBuffs may be in the middle of walking it.
  for (int i = Count(buffs->buffList) - 1; i >= 0; --i) {
    buffs->buffList[i]->buffKeepTime = 0;
    Dispose(entity, *buffs->buffList[i]);
  }
}
