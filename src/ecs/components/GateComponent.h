// One of the wall's three gates: heroes leave through it and gate gears act on them.
#pragma once

#include <memory>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "ecs/records/FormatioRoleData.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

struct GateComponent : ComponentOf<ComponentId::GateComponent> {
  int groupInd = 0;  ///< Its lane.
  Vec3 gatePos{};
  Vec3 displayerPos{};  ///< Where its effects show.
  int nearDoorWave = 0;
  bool banPass = false;
  bool emenyOffense = false;  ///< The coming wave attacks along this lane.
  bool canHeroPass = false;

  // The entities of its markers.
  int gateEmptyTip = -1;
  int gatePassID = -1;
  int invincibleEffectID = -1;

  // The board's own pieces, not copies.
  std::vector<std::shared_ptr<FormatioRoleData>> doorGearData;
  std::vector<std::shared_ptr<FormatioRoleData>> doorGearCdData;  ///< Those whose effect is running down.

  JSON_FIELDS(groupInd, gatePos, displayerPos, nearDoorWave, banPass, emenyOffense, canHeroPass, gateEmptyTip,
              gatePassID, invincibleEffectID)
};
