// An entity's side and lane.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct TeamComponent : ComponentOf<ComponentId::TeamComponent> {
  static constexpr int kPlayer = 0;
  static constexpr int kEnemy = 1;

  int teamId = kPlayer;
  bool exitGate = false;  ///< Has already passed out through a gate.
  int group = 0;          ///< Lanes are 1 to 3; 0 and -1 are bound to none.

  /// Whether a searcher in that lane sees this entity.
  bool GroupKnow(int searcherGroup) const {
    return searcherGroup == 0 || group == -1 || group == 0 || group == searcherGroup;
  }
  bool InTrack() const { return group >= 1 && group <= 3; }

  JSON_FIELDS(teamId, exitGate, group)
};
