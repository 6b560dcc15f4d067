// The player card: name, avatar and frame.
#pragma once

#include <string_view>

namespace UserHeadData_Utility {

/// Fills in whatever the card lacks.
void InitData();
void AddHaveHead(std::string_view id);
void AddHaveHeadBox(std::string_view id);

}  // namespace UserHeadData_Utility
