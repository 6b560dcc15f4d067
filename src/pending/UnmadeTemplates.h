// Until every catalogued template has been made, a game loads those that exist. Using another one still warns.
#pragma once

#include "engine/assets/Assets.h"
#include "kernel/resources/ResDataCreator.h"

inline void DropUnmadeTemplates(ResDataGroup& group) {
  for (ResDataCreator& set : group.creators) {
    std::erase_if(set.resList,
                  [](const ResData& res) { return res.resType == ResType::Prefab && !Assets::Exists(res.path); });
  }
}
