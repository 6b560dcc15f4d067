// The flight paths of guided bullets.
#pragma once

namespace Trajectory {

inline constexpr int kStraight = 0;
inline constexpr int kArc = 1;
inline constexpr int kAlongDirection = 2;  ///< Straight on, without homing.
inline constexpr int kArcThroughPoint = 4;

}  // namespace Trajectory
