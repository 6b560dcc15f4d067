// The player's data of the four rotating events.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

#include "playerdata/save/UserItemData.h"

struct TaskData;

namespace UserCycleActivityData_Utility {

/// The current theme's tasks by group number.
OrderedMap<int, std::vector<Ptr<const TaskData>>> GetThemeChallengeTaskTable();
int GetThemeChallengeUnlockedGroupIndex();
bool IsThemeChallengeTaskClaimed(std::string_view taskId);
void MarkThemeChallengeTaskClaimed(std::string_view taskId);
int GetThemeChallengeChestGetIndex();
void SetThemeChallengeChestGetIndex(int index);

bool GetCycleActivityOpenState(std::string_view activityType);
int GetCycleActivityTurnNumber(std::string_view activityType);
float GetCycleActivityGiftBagCumRecharge();
bool ShouldKeepLimitTimeSprintEntry();
/// The theme of the current theme challenge; 0 before one is chosen.
int GetThemeChallengeThemeIndex();

bool IsThemeChallengeTaskUnlocked(std::string_view taskId);
bool IsLimitTimeSprintTaskEnabled(std::string_view taskId);
void RefreshLimitTimeSprintPlayerFinishStateIfNeeded();
int GetLimitTimeSprintCurrentRank();
bool IsLimitTimeSprintChallengeStarted();
Ptr<const TaskData> GetLimitTimeSprintTaskData();

/// The seconds left of the event's current turn.
int64_t GetCycleActivityCountDown(std::string_view activityType);
/// Whether an ended event has rewards left to hand out.
bool ShouldShowLimitTimeSprintRecyclePop();
bool ShouldShowThemeChallengeRecyclePop();
bool ShouldShowExplorationRecyclePop();

bool HasCompletableThemeChallengeTask();
bool IsThemeChallengeChestClaimable();

/// The seconds left of the race once it has started, else those left to start it.
int64_t GetLimitTimeSprintEntryCountDown();
bool CanStartLimitTimeSprintChallenge();
bool IsLimitTimeSprintTop3RewardClaimable();
void HandleLimitTimeSprintClose();

bool IsExplorationAllRewardClaimed();
int GetExplorationPickaxeCount();
int GetExplorationPickaxeCap();
std::string GetExplorationSelectedBigPrize();

ItemList GetThemeChallengeRecycleRewardPreview();
ItemList TakeThemeChallengeRecycleRewardSnapshot();
ItemList GetExplorationRecycleRewardPreview();
ItemList TakeExplorationRecycleRewardSnapshot();
ItemList GetLimitTimeSprintPendingRewardPreview();
ItemList TakeLimitTimeSprintPendingRewardSnapshot();

}  // namespace UserCycleActivityData_Utility
