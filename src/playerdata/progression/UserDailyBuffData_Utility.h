// The buffed heroes of the day, the week and the king, and the red dots clicked today.
#pragma once

#include <string_view>

namespace UserDailyBuffData_Utility {

void InitData();
void SetKingBuffHeroData();
bool GetRedPosClick(std::string_view positionKey);

}  // namespace UserDailyBuffData_Utility
