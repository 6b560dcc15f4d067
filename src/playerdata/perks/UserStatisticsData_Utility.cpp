/*
 * Counts videos in one key/value record that is cleared as a whole, and works out cooldown ends
 * from the minutes in "AdCD": 1.5 there adds 90 seconds.
 */
#include "playerdata/perks/UserStatisticsData_Utility.h"

#include "config/tables/rules/GameRuleData.h"
#include "engine/core/Date.h"
#include "playerdata/save/KeyValues.h"

namespace UserStatisticsData_Utility {

constexpr std::string_view kVideosTodayKey = "AdNumber";

void SetAdNumber(int index) { EditUserKVData(kVideosTodayKey)->v += index == 0 ? 1 : index; }

int GetAdNumber() { return ToInt(GetUserKVData(kVideosTodayKey)->v); }

void RefreshAdNumber() { ClearUserKVData(kVideosTodayKey); }

int64_t AdCooldownEndFrom(int64_t now) { return now + ToInt(GameRule("AdCD").F2 * kSecondsPerMinute); }

}  // namespace UserStatisticsData_Utility
