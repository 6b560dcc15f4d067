// The cooldowns that buffs share across units. One per battle.
#pragma once

#include <memory>
#include <vector>

#include "ecs/core/EcsComponent.h"

struct BuffUnifyData;

struct BuffUnifyComponent : ComponentOf<ComponentId::BuffUnifyComponent> {
  std::vector<std::shared_ptr<BuffUnifyData>> buffUnifyCdList;
};
