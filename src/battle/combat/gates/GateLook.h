// What a gate shows: its decorations on the wall and, in endless, its markers on the ground.
#pragma once

#include <bitset>

#include "battle/combat/gates/GateGears.h"
#include "ecs/core/EcsEntity.h"

/// Worked out every step, but drawn only when it differs from the last one.
struct GateLook {
  int wallId = -1;
  bool isBlocked = false;
  bool hasIllusion = false;
  bool illusionCools = false;
  bool isInvincible = false;
  bool hasCopy = false;
  std::bitset<GateGears::kCopyKinds.size()> copySigns;
  bool isFed = false;  ///< A producer sends its units this way.
  bool warnsOfEmptyLane = false;

  static GateLook Of(const GateComponent& gate, const FormationComponent& board);
  void Draw(GateComponent& gate) const;

  /// Puts up an endless gate's pass marker and its hidden warning.
  static void CreateMarkers(GateComponent& gate);

  bool operator==(const GateLook&) const = default;
};
