// Cover against area damage, given by protectors that stand between the blast and the unit.
#pragma once

#include <vector>

#include "engine/core/Math.h"

struct AreaProtection {
  bool allProtect = false;  ///< Covered from every direction.
  float aoeDmgReduce = 0;   ///< The factor on a caught hit.
  std::vector<int> protectTargets;
  std::vector<float> protectTime;  ///< Seconds left for the protector at the same index.

  /// Whether a blast from `bulletpos`, travelling along `bulletdir`, is caught before it reaches `beHitPos`.
  bool isWillBeProtect(Vec3 bulletpos, Vec3 bulletdir, Vec3 beHitPos) const;
  /// A protector that is listed already gets the new time.
  void AddProtect(int targetID, float time);
  void RemoveProtect(int targetID);
};
