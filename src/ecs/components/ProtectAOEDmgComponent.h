// The cover that a shield-bearer gives.
#pragma once

#include "ecs/components/AreaProtection.h"
#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct ProtectAOEDmgComponent : ComponentOf<ComponentId::ProtectAOEDmgComponent>, AreaProtection {
  int effectlv = 1;  ///< From 2 on, a caught hit shows the stronger shield.

  JSON_FIELDS(allProtect, aoeDmgReduce, protectTargets, protectTime, effectlv)
};
