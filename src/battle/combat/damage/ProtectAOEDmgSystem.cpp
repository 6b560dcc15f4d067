/*
 * Runs one template over both kinds of cover, which works because both components are an
 * AreaProtection, with protectTime and protectTargets matched by index.
 */
#include "battle/combat/damage/ProtectAOEDmgSystem.h"

#include "ecs/components/Hero10011ProtectAOEDmgComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(ProtectAOEDmgSystem);

namespace {

template <class Cover>
void ExpireCover(const EcsMatcher& covered) {
  for (const Ptr<EcsEntity> entity : covered.GetEntitys()) {
    AreaProtection& cover = *entity->Get<Cover>();
    // Goes from the back, so that removing entry i does not shift the entries still to be visited.
    for (int i = Count(cover.protectTime) - 1; i >= 0; --i) {
      cover.protectTime[i] -= MyTime::fixedDeltaTime();
      if (cover.protectTime[i] <= 0) cover.RemoveProtect(cover.protectTargets.at(i));
    }
    // Cover with allProtect stays even without protectors.
    if (!cover.allProtect && cover.protectTargets.empty()) entity->Remove<Cover>();
  }
}

}  // namespace

void ProtectAOEDmgSystem::Init() {
  shielded.Init<ProtectAOEDmgComponent>(world);
  blessed.Init<Hero10011ProtectAOEDmgComponent>(world);
}

void ProtectAOEDmgSystem::FixedUpdate() {
  ExpireCover<ProtectAOEDmgComponent>(shielded);
  ExpireCover<Hero10011ProtectAOEDmgComponent>(blessed);
}
