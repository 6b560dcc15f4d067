// Tuning that lives outside the tables.
#pragma once

namespace GamePlanningData {

inline constexpr int RecoveryEnergyTime = 300;
inline constexpr int RecoveryEnergyValue = 1;
inline constexpr int StartSweepEnergy = 5;  ///< What a campaign stage costs to start.

// Set by each campaign battle; 0 in the other modes.
inline int reduceOneTimeCd_Main = 0;  ///< Seconds that each use takes off the king's skill cooldown.
inline int reduceCdMaxTime_Main = 0;  ///< How many uses do so.

}  // namespace GamePlanningData
