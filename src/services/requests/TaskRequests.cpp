/*
 * Pairs each claim's endpoint with the local rule that answers it stand-alone, and hands both to
 * Caller::Ask. Task claims go through AskForTasks, which sends a task ID; chests and the sign-in
 * go through AskForClaim, which sends just the player and area. The holiday chests build their own
 * request. The Validate methods check online replies as NetModule reads them, before the callbacks
 * grant anything.
 */
#include "services/requests/TaskRequests.h"

#include "services/requests/ClaimRequestData.h"
#include "services/requests/Dispatch.h"
#include "services/requests/ProtocolConst.h"
#include "services/requests/ReplyChecks.h"
#include "services/requests/rules/ChestRules.h"
#include "services/requests/rules/TaskRules.h"

namespace {

void AskForTasks(const Caller<TaskClaim_ResponeData>& caller, std::string_view endpoint, std::string_view taskID,
                 const std::function<TaskClaim_ResponeData(std::string_view)>& rule) {
  const TaskClaim_RequestData request{UserDoc().openId, UserDoc().area, std::string(taskID)};
  // The rule refers to locals of this call and so must not be kept beyond it. That fits the
  // stand-alone case, which is answered before Ask returns.
  caller.Ask(endpoint, request, [&] { return rule(request.taskID); });
}

// The callers pass a braced list, from which nothing can be deduced, so `Response` comes from the
// return type of `rule`. A rule with another answer type therefore fails to compile against the
// caller's `succee`.
template <class Response>
void AskForClaim(const Caller<Response>& caller, std::string_view endpoint, Response (*rule)()) {
  caller.Ask(endpoint, Claim_RequestData{UserDoc().openId, UserDoc().area}, rule);
}

}  // namespace

// Checked whatever the code is; a Failed answer passes if its lists are empty.
void TaskClaim_ResponeData::Validate() const {
  ReplyChecks::RequireEntries(reward, "reward");
  for (const std::string& id : taskIDs) ReplyChecks::RequireTask(id);
}

void ChestClaim_ResponeData::Validate() const { ReplyChecks::RequireEntries(reward, "reward"); }

void SignIn_ResponeData::Validate() const {
  ReplyChecks::RequireEntries(reward, "reward");
  // A Failed answer has signed no day, so its `taskID` is not looked up.
  if (code == NetCode::Success) ReplyChecks::RequireTask(taskID);
}

void Game_GetDailyTask::Call(std::string_view taskID, OnReply<GetDailyTask_ResponeData> succee, OnFail fail,
                             bool showWait) {
  AskForTasks({succee, fail, showWait}, ProtocolConst_Game::GetDailyTask, taskID, LocalRules::ClaimDailyTasks);
}

void Game_GetWeekTask::Call(std::string_view taskID, OnReply<GetWeekTask_ResponeData> succee, OnFail fail,
                            bool showWait) {
  AskForTasks({succee, fail, showWait}, ProtocolConst_Game::GetWeekTask, taskID, LocalRules::ClaimWeeklyTasks);
}

void Game_GetDailyLevelTask::Call(std::string_view taskID, OnReply<GetDailyLevelTask_ResponeData> succee, OnFail fail,
                                  bool showWait) {
  // The server's "DailyLevel" names go with the "DailyStage" rules here, as "CycleActivity" goes
  // with "Theme" and "TimeActivity" with "Holiday". Endpoint and rule must stay a matching pair,
  // or online and stand-alone play would claim different things.
  AskForTasks({succee, fail, showWait}, ProtocolConst_Game::GetDailyLevelTask, taskID,
              LocalRules::ClaimDailyStageTasks);
}

void Game_GetAchievementsTask::Call(std::string_view taskID, OnReply<GetAchievementsTask_ResponeData> succee,
                                    OnFail fail, bool showWait) {
  AskForTasks({succee, fail, showWait}, ProtocolConst_Game::GetAchievementsTask, taskID, LocalRules::ClaimAchievements);
}

void Game_GetCycleActivityTask::Call(std::string_view taskID, OnReply<GetCycleActivityTask_ResponeData> succee,
                                     OnFail fail, bool showWait) {
  AskForTasks({succee, fail, showWait}, ProtocolConst_Game::GetCycleActivityTask, taskID, LocalRules::ClaimThemeTasks);
}

void Game_GetTimeActivityTask::Call(std::string_view taskID, OnReply<GetTimeActivityTask_ResponeData> succee,
                                    OnFail fail, bool showWait, std::string_view activityType) {
  // AskForTasks calls its rule with the task ID alone, so the lambda supplies the activity type.
  AskForTasks({succee, fail, showWait}, ProtocolConst_Game::GetTimeActivityTask, taskID,
              [&](std::string_view id) { return LocalRules::ClaimHolidayTasks(id, activityType); });
}

void Game_TimeActivityTaskChest::Call(OnReply<TimeActivityTaskChest_ResponeData> succee, OnFail fail, bool showWait,
                                      std::string_view activityType) {
  // Claim_RequestData is built from the player and area alone, so a request type of its own
  // carries the activity type. The local rule gets the same value directly.
  const TimeActivityTaskChest_RequestData request{UserDoc().openId, UserDoc().area, std::string(activityType)};
  Caller{succee, fail, showWait}.Ask(ProtocolConst_Game::TimeActivityTaskChest, request,
                                     [&] { return LocalRules::ClaimHolidayChests(activityType); });
}

void Game_DailyTaskChest::Call(OnReply<DailyTaskChest_ResponeData> succee, OnFail fail, bool showWait) {
  AskForClaim({succee, fail, showWait}, ProtocolConst_Game::DailyTaskChest, LocalRules::ClaimDailyChests);
}

void Game_WeekTaskChest::Call(OnReply<WeekTaskChest_ResponeData> succee, OnFail fail, bool showWait) {
  AskForClaim({succee, fail, showWait}, ProtocolConst_Game::WeekTaskChest, LocalRules::ClaimWeeklyChests);
}

void Game_DailyLevelChest::Call(OnReply<DailyLevelChest_ResponeData> succee, OnFail fail, bool showWait) {
  AskForClaim({succee, fail, showWait}, ProtocolConst_Game::DailyLevelChest, LocalRules::ClaimDailyStageChests);
}

void Game_SignInChest::Call(OnReply<SignInChest_ResponeData> succee, OnFail fail, bool showWait) {
  AskForClaim({succee, fail, showWait}, ProtocolConst_Game::SignInChest, LocalRules::ClaimSignInChests);
}

void Game_CycleActivityTaskChest::Call(OnReply<CycleActivityTaskChest_ResponeData> succee, OnFail fail, bool showWait) {
  AskForClaim({succee, fail, showWait}, ProtocolConst_Game::CycleActivityTaskChest, LocalRules::ClaimThemeChests);
}

// Shares the request of the chests, but its answer type also holds the `taskID` that the caller
// advances.
void Game_SignIn::Call(OnReply<SignIn_ResponeData> succee, OnFail fail, bool showWait) {
  AskForClaim({succee, fail, showWait}, ProtocolConst_Game::SignIn, LocalRules::SignIn);
}
