// What the claims of TaskRequests.h send to the server.
#pragma once

#include <string>

#include "engine/core/Json.h"

struct Claim_RequestData {
  std::string openID;
  int area = 0;

  JSON_FIELDS(openID, area)
};

struct TaskClaim_RequestData {
  std::string openID;
  int area = 0;
  std::string taskID;

  JSON_FIELDS(openID, area, taskID)
};

/// Several holiday events can be open at once, and no task id says which one is meant.
struct TimeActivityTaskChest_RequestData {
  std::string openID;
  int area = 0;
  std::string activityType;

  JSON_FIELDS(openID, area, activityType)
};

using GetDailyTask_RequestData = TaskClaim_RequestData;
using GetWeekTask_RequestData = TaskClaim_RequestData;
using GetDailyLevelTask_RequestData = TaskClaim_RequestData;
using GetAchievementsTask_RequestData = TaskClaim_RequestData;
using GetTimeActivityTask_RequestData = TaskClaim_RequestData;
using GetCycleActivityTask_RequestData = TaskClaim_RequestData;

using DailyTaskChest_RequestData = Claim_RequestData;
using WeekTaskChest_RequestData = Claim_RequestData;
using DailyLevelChest_RequestData = Claim_RequestData;
using SignInChest_RequestData = Claim_RequestData;
using CycleActivityTaskChest_RequestData = Claim_RequestData;
using SignIn_RequestData = Claim_RequestData;
