// Energy: the "Energy" inventory entry holds the points, and the save's energy record when the next one is due.
#pragma once

#include <cstdint>
#include <string_view>

namespace UserItemData_Utility {

int GetMaxEnergy();
/// Seconds per point.
int GetStaminaRecoveryTime();
int GetStartConsumesStamina();

/// Spends energy and returns what is left. Dropping below the maximum starts the recovery clock.
int ReduceEnergyCount(std::string_view uuid, int count);
/// Stores the time at which the next point is due.
void UpdateEnergyTime(int64_t time);
/// Grants the points that have fallen due, up to the maximum, and returns how many. The top bar calls it every second.
int RegenerateEnergy();

}  // namespace UserItemData_Utility
