// The picture of one piece of the board.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class FomationRole;

struct FormationRoleComponent : ComponentOf<ComponentId::FormationRoleComponent> {
  Ref<FomationRole> role;
  int uuid = -1;      ///< The piece.
  int roleuuid = -1;  ///< The unit it produced.
  int targetFomationId = -1;
  bool isGear = false;
  bool isCanStarUp = false;

  // Entities that belong to it.
  int followHeroId = -1;
  int followUI = -1;
  int followTowerId = -1;
  int startUpEffectId = -1;

  JSON_FIELDS(uuid, roleuuid, targetFomationId, isGear, isCanStarUp, followHeroId, followUI, followTowerId,
              startUpEffectId)
};
