// Requests that claim tasks, point chests and the daily sign-in. They are answered as those of GameRequests.h are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserData.h"
#include "services/requests/NetCode.h"
#include "services/requests/Reply.h"

/// If the named task is claimable, every claimable task of its kind is claimed; otherwise the code is Failed.
/// The caller grants `reward` and advances each of `taskIDs` by a step.
struct TaskClaim_ResponeData {
  int code = NetCode::Success;
  ItemList reward;
  std::vector<std::shared_ptr<UserKVData>> exData;
  std::vector<std::string> taskIDs;

  JSON_FIELDS(code, reward, exData, taskIDs)

  /// Throws if a reward entry is missing or a claimed task is unknown.
  void Validate() const;
};

/// Every chest that the points reach is claimed; with none the reward is empty. The caller grants `reward`.
struct ChestClaim_ResponeData {
  int code = NetCode::Success;
  ItemList reward;
  std::vector<std::shared_ptr<UserKVData>> exData;

  JSON_FIELDS(code, reward, exData)

  /// Throws if a reward entry is missing.
  void Validate() const;
};

/// Failed when there is no day to sign. The caller grants `reward` and advances `taskID`.
struct SignIn_ResponeData {
  int code = NetCode::Success;
  ItemList reward;
  std::vector<std::shared_ptr<UserKVData>> exData;
  std::string taskID;

  JSON_FIELDS(code, reward, exData, taskID)

  /// Throws if a reward entry is missing or a successful answer signs an unknown day.
  void Validate() const;
};

using GetDailyTask_ResponeData = TaskClaim_ResponeData;
using GetWeekTask_ResponeData = TaskClaim_ResponeData;
using GetDailyLevelTask_ResponeData = TaskClaim_ResponeData;
using GetAchievementsTask_ResponeData = TaskClaim_ResponeData;
using GetTimeActivityTask_ResponeData = TaskClaim_ResponeData;
using GetCycleActivityTask_ResponeData = TaskClaim_ResponeData;

using DailyTaskChest_ResponeData = ChestClaim_ResponeData;
using WeekTaskChest_ResponeData = ChestClaim_ResponeData;
using DailyLevelChest_ResponeData = ChestClaim_ResponeData;
using SignInChest_ResponeData = ChestClaim_ResponeData;
using TimeActivityTaskChest_ResponeData = ChestClaim_ResponeData;
using CycleActivityTaskChest_ResponeData = ChestClaim_ResponeData;

/// Daily and weekly points beyond the top chest come as coins.
namespace Game_GetDailyTask {
void Call(std::string_view taskID, OnReply<GetDailyTask_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_GetWeekTask {
void Call(std::string_view taskID, OnReply<GetWeekTask_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_GetDailyLevelTask {
void Call(std::string_view taskID, OnReply<GetDailyLevelTask_ResponeData> succee, OnFail fail = {},
          bool showWait = false);
}

/// Claims every step reached and advances the tasks itself: the caller only grants.
namespace Game_GetAchievementsTask {
void Call(std::string_view taskID, OnReply<GetAchievementsTask_ResponeData> succee, OnFail fail = {},
          bool showWait = false);
}

/// The tasks of a holiday event's days so far.
namespace Game_GetTimeActivityTask {
void Call(std::string_view taskID, OnReply<GetTimeActivityTask_ResponeData> succee, OnFail fail, bool showWait,
          std::string_view activityType);
}

/// The tasks of the theme challenge's unlocked groups.
namespace Game_GetCycleActivityTask {
void Call(std::string_view taskID, OnReply<GetCycleActivityTask_ResponeData> succee, OnFail fail = {},
          bool showWait = false);
}

namespace Game_DailyTaskChest {
void Call(OnReply<DailyTaskChest_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_WeekTaskChest {
void Call(OnReply<WeekTaskChest_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_DailyLevelChest {
void Call(OnReply<DailyLevelChest_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_SignInChest {
void Call(OnReply<SignInChest_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_TimeActivityTaskChest {
void Call(OnReply<TimeActivityTaskChest_ResponeData> succee, OnFail fail, bool showWait, std::string_view activityType);
}

/// The theme challenge's chests.
namespace Game_CycleActivityTaskChest {
void Call(OnReply<CycleActivityTaskChest_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

namespace Game_SignIn {
void Call(OnReply<SignIn_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}
