// The server's rules for point chests, as the stand-alone game applies them. They record which chests are taken;
// granting is the caller's.
#pragma once

#include "services/requests/TaskRequests.h"

namespace LocalRules {

ChestClaim_ResponeData ClaimDailyChests();
ChestClaim_ResponeData ClaimWeeklyChests();
ChestClaim_ResponeData ClaimDailyStageChests();
ChestClaim_ResponeData ClaimSignInChests();
ChestClaim_ResponeData ClaimHolidayChests(std::string_view activityType);
ChestClaim_ResponeData ClaimThemeChests();

}  // namespace LocalRules
