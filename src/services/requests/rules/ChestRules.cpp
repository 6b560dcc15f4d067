/*
 * Decides which point chests open and collects their rewards. Each claim gathers the chests, the
 * points and the place of the last chest taken, lets OpenChests choose, stores the new place and
 * returns the rewards. The stored place is what keeps a chest from opening twice. Points are only
 * read here, not spent.
 */
#include "services/requests/rules/ChestRules.h"

#include <algorithm>

#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/analytics/ActivityEvents.h"

namespace LocalRules {
namespace {

struct ChestHaul {
  TaskDataHandler::Rows opened;
  int claimedIndex = 0;
};

/// A chest's first target is its place in the claim order; `claimedIndex` is the place of the last one taken.
ChestHaul OpenChests(const TaskDataHandler::Rows& chests, int points, int claimedIndex) {
  // Starts from the old place, so when nothing opens the caller writes back the value it had.
  ChestHaul haul{.claimedIndex = claimedIndex};
  for (const Ptr<const TaskData> chest : chests) {
    // The test for an empty target must come before front(). As the place moves on within the
    // loop, the chests have to arrive in claim order. With places 1, 2 and 3 at 20, 40 and 60
    // points, 45 points and nothing claimed, places 1 and 2 open and the result is 2. If 2 came
    // before 1, chest 1 would be passed over, and the stored 2 would keep it shut for good.
    if (chest->Target.empty() || points < chest->Ap || chest->Target.front() <= haul.claimedIndex) continue;
    haul.opened.push_back(chest);
    haul.claimedIndex = chest->Target.front();
  }
  return haul;
}

// Joins the rewards chest by chest without merging, so the same item can appear more than once in
// the answer.
ChestClaim_ResponeData RewardsOf(const ChestHaul& haul, std::string_view activityType = {}) {
  ChestClaim_ResponeData response;
  for (const Ptr<const TaskData> chest : haul.opened) {
    Append(response.reward, UserTaskData_Utility::GetTaskRewerdByTaskID(chest->ID, activityType));
  }
  return response;
}

ChestClaim_ResponeData ClaimBoardChests(std::string_view board, std::string_view pointItem) {
  const ChestHaul haul =
      OpenChests(TaskDataHandler::Instance().GetChestForType(board), UserItemData_Utility::GetItemCount(pointItem),
                 UserTaskData_Utility::GetChestGetIndex(board));
  // Without this write the same chests would open again on the next claim.
  UserTaskData_Utility::SetApChestGetData(board, haul.claimedIndex);
  return RewardsOf(haul);
}

}  // namespace

ChestClaim_ResponeData ClaimDailyChests() { return ClaimBoardChests(TaskType::Daily, UserItemType::DailyAp); }
ChestClaim_ResponeData ClaimWeeklyChests() { return ClaimBoardChests(TaskType::Weekly, UserItemType::WeeklyAp); }
ChestClaim_ResponeData ClaimDailyStageChests() {
  return ClaimBoardChests(TaskType::DailyLevel, UserItemType::DailyLevelAp);
}

// Here the points are the number of days signed in. The ids must be listed in claim order, as the
// rows are passed on in that order.
ChestClaim_ResponeData ClaimSignInChests() {
  TaskDataHandler::Rows chests;
  for (const std::string& id : UserTaskData_Utility::GetDay7ChestTask())
    chests.push_back(TaskDataHandler::Instance().Get(id));

  const ChestHaul haul =
      OpenChests(chests, UserTaskData_Utility::GetSignDayCount(), UserTaskData_Utility::Get7DayGetData());
  UserTaskData_Utility::Set7DayChestGet(haul.claimedIndex);
  return RewardsOf(haul);
}

ChestClaim_ResponeData ClaimHolidayChests(std::string_view activityType) {
  const std::string pointItem = UserActivity_Utility::GetTimeActivityTaskApItemType(activityType);
  // Without points of its own an event has nowhere to record a claim either.
  if (pointItem.empty()) return {};

  // Event chests are looked up by the event alone, with an empty board.
  const ChestHaul haul = OpenChests(TaskDataHandler::Instance().GetChestForType({}, activityType),
                                    UserItemData_Utility::GetItemCount(pointItem),
                                    UserTimeActivityData_Utility::GetTimeActivityTaskChestGetIndex(activityType));
  UserTimeActivityData_Utility::SetTimeActivityTaskChestGetIndex(activityType, haul.claimedIndex);
  return RewardsOf(haul, activityType);
}

ChestClaim_ResponeData ClaimThemeChests() {
  constexpr std::string_view kEvent = "ThemeChallenge";
  // A closed event gives an empty answer and leaves the stored place as it was.
  if (!UserCycleActivityData_Utility::GetCycleActivityOpenState(kEvent)) return {};

  TaskDataHandler::Rows chests = TaskDataHandler::Instance().GetChestForType({}, kEvent);
  // Puts the cheapest chest first to give OpenChests its claim order, which holds as long as
  // places rise with the points needed. Chests that need the same points keep the order of the
  // table.
  std::ranges::stable_sort(chests, {}, [](Ptr<const TaskData> chest) { return chest->Ap; });
  const int points = UserItemData_Utility::GetItemCount(UserItemType::ThemeChallengeTaskAp);
  const ChestHaul haul = OpenChests(chests, points, UserCycleActivityData_Utility::GetThemeChallengeChestGetIndex());
  UserCycleActivityData_Utility::SetThemeChallengeChestGetIndex(haul.claimedIndex);

  ItemList rewards;
  for (const Ptr<const TaskData> chest : haul.opened) {
    const ItemList contents = UserTaskData_Utility::GetTaskRewerdByTaskID(chest->ID, {});
    // Reported for each chest with its own contents, before these are joined with the others and
    // merged.
    TrackSdkUtility::theme_chest_claim(chest->ID, chest->Target.front(), points, contents,
                                       UserCycleActivityData_Utility::GetCycleActivityTurnNumber(kEvent));
    Append(rewards, contents);
  }
  return {.reward = UserItemData_Utility::RemoveRepeat(rewards)};
}

}  // namespace LocalRules
