// The energy as the player sees it.
#pragma once

namespace UICommon_Utility {

/// The inventory's count, or the one on show while a reward flies into the counter.
int GetEnergyUICount();

}  // namespace UICommon_Utility
