// The attacks, skills and status effects that an entity carries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class BuffBase;

struct BuffComponent : ComponentOf<ComponentId::BuffComponent> {
  std::vector<std::shared_ptr<BuffBase>> buffList;  ///< Grows while it is walked: walk it by index.
  std::vector<std::string> addRogueBuff;            ///< Upgrades given at creation; copies made by gates get them too.
  float speedScale = 1;
  bool ban = false;            ///< Freezes every buff.
  bool banActionBuff = false;  ///< No attack or skill may start.
  bool triggerSkill = false;   ///< Asks for the king's skill.

  JSON_FIELDS(addRogueBuff, speedScale, ban, banActionBuff, triggerSkill)
};
