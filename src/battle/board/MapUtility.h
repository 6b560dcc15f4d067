// The centre of the battle map, and the two sides' positions beside it.
#pragma once

#include "engine/core/Math.h"

namespace MapUtility {

inline Vec3 mapCenterPos{};
inline Vec3 team0Pos{};
inline Vec3 team1Pos{};

inline void ResetCenterPos(Vec3 pos) {
  constexpr Vec3 kToFarSide{0, 0, 4};
  mapCenterPos = pos;
  team0Pos = pos - kToFarSide;
  team1Pos = pos + kToFarSide;
}

}  // namespace MapUtility
