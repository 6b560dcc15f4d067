// The cover that hero 10011 gives. A unit may have it beside a shield-bearer's.
#pragma once

#include "ecs/components/AreaProtection.h"
#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct Hero10011ProtectAOEDmgComponent : ComponentOf<ComponentId::Hero10011ProtectAOEDmgComponent>, AreaProtection {
  JSON_FIELDS(allProtect, aoeDmgReduce, protectTargets, protectTime)
};
