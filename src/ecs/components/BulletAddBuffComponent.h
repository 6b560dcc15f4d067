// The buffs that a bullet may put on each unit it hits.
#pragma once

#include <memory>
#include <vector>

#include "ecs/core/EcsComponent.h"

class BuffBase;

struct BulletAddBuffComponent : ComponentOf<ComponentId::BulletAddBuffComponent> {
  std::vector<std::shared_ptr<BuffBase>> addBuffs;  ///< Carriers of values: copied on a hit, never run.
};
