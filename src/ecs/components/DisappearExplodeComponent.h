// An explosion, released as a bullet when this component or its entity goes.
#pragma once

#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct DisappearExplodeComponent : ComponentOf<ComponentId::DisappearExplodeComponent> {
  std::string PrefabName;
  float scale = 1;
  int creatid = -1;
  int teamId = 0;
  float dmg = 0;
  std::string buffinfo;                ///< A buff string; see BuffString.h.
  std::vector<float> buffInfoChances;  ///< Replace the string's chances, in order.

  // Free for the buff that planted it.
  float f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0;
  std::string f8, f9, f10;

  JSON_FIELDS(PrefabName, scale, creatid, teamId, dmg, buffinfo, buffInfoChances, f1, f2, f3, f4, f5, f6, f7, f8, f9,
              f10)
};
