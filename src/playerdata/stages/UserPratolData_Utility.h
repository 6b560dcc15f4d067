// The patrol, which earns rewards while the player is away.
#pragma once

#include <cstdint>

namespace UserPratolData_Utility {

/// Reads the tuning from the rules.
void PatrolParameter();
void PatoleRefreshMaxDurationMintue();
int64_t PatrolMaxDurationMintue();
/// Starts the patrol clock.
void PratolTimeInit();

}  // namespace UserPratolData_Utility
