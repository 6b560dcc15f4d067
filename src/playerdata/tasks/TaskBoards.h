// The standing task boards (TaskType): their days and weeks, and the chests that their points open in order.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"

struct TaskData;

namespace UserTaskData_Utility {

/// Starts a new sign-in day, week and day where they are due; a day resets every daily counter of the game.
void LoginSetData();
int64_t GetChestStartTime(std::string_view taskType);
void SetChestStartTime(std::string_view taskType, int64_t time);
void ResetUserTaskData(std::string_view taskType);
void ResetUseItemApData(std::string_view itemType);

/// The place, in the claim order, of the last chest taken on that board.
int GetChestGetIndex(std::string_view taskType);
void SetApChestGetData(std::string_view taskType, int getIndex);
/// The item that counts the board's points; empty if it has no chests.
std::string_view GetTaskApItemType(std::string_view taskType);
/// The TaskState of any chest, given the last place claimed and the points held.
int GetChestState(Ptr<const TaskData> chest, int claimedIndex, int points);
int GetTaskApChestState(std::string_view chestId, std::string_view taskType);
/// By how much the points held and `existAp` together pass the board's top chest; -1 for a board without a period.
int IsMaxTaskChestAp(std::string_view taskType, int existAp);

/// Whether a task or a chest of that board can be claimed.
bool RedPointTask(std::string_view taskType);

}  // namespace UserTaskData_Utility
