// A chance, granted by upgrades, that a hit is softened.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct RogueChanceSubDmgComponent : ComponentOf<ComponentId::RogueChanceSubDmgComponent> {
  float subMeleeChance = 0;
  float subNoMeleeChance = 0;
  float meleeDmgReduce = 0.5f;
  float noMeleeDmgReduce = 0.5f;

  JSON_FIELDS(subMeleeChance, subNoMeleeChance, meleeDmgReduce, noMeleeDmgReduce)
};
