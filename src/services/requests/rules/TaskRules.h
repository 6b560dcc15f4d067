// The server's rules for tasks and the sign-in, as the stand-alone game applies them. `taskID` is the task that was
// tapped: if it is claimable, so is everything claimable on its board.
#pragma once

#include "services/requests/TaskRequests.h"

namespace LocalRules {

TaskClaim_ResponeData ClaimDailyTasks(std::string_view taskID);
TaskClaim_ResponeData ClaimWeeklyTasks(std::string_view taskID);
TaskClaim_ResponeData ClaimDailyStageTasks(std::string_view taskID);
TaskClaim_ResponeData ClaimAchievements(std::string_view taskID);
TaskClaim_ResponeData ClaimHolidayTasks(std::string_view taskID, std::string_view activityType);
TaskClaim_ResponeData ClaimThemeTasks(std::string_view taskID);

SignIn_ResponeData SignIn();

}  // namespace LocalRules
