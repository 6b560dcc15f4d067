// Brings the save of an older release up to the current format, one numbered step at a time.
#pragma once

#include <cstdint>
#include <string_view>

struct UserData;

namespace UserDataAdapter_Utility {

/// The current format. A save's own is in `l` of the record kVersionKey.
inline constexpr int64_t UserDataVersion = 8;
inline constexpr std::string_view kVersionKey = "UserDataVersion";

/// Runs the steps that the live document lacks. The version is stored last, so a step that fails runs again.
void Adapter();
/// Runs the step that leads to `version` on the live document. Every step is safe to repeat.
void AdapterDeal(UserData& document, int64_t version);

/// Fills in the monster book for stages that were passed before it existed.
void UserDataStageIDTest();

}  // namespace UserDataAdapter_Utility
