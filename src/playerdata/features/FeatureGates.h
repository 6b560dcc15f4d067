// Which lobby features are open, which tutorial steps are done, and which gears the player has met.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UserData_Utility {

/// Whether the feature (a FunName) is open. With tutorials off, every feature that waits for progress is.
bool IsUnUnlock(std::string_view id);

/// Whether tutorials are on.
bool IsGuidance();
/// Whether a tutorial step is done; with tutorials off, all are.
bool IsEndGuide(std::string_view key);
void EndGuide(std::string_view key);

/// The gears in the battle slots, in slot order.
std::vector<std::string> GetFunGears();
/// Whether the gear has worked in a battle before, and so needs no introduction.
bool IsUseGear(std::string_view gearId);
void SetUseGear(std::string_view gearId);

}  // namespace UserData_Utility
