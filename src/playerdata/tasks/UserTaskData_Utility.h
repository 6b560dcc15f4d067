// Progress on tasks of every kind.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

struct TaskData;
struct UserTaskData;

namespace UserTaskData_Utility {

/// New records of what the task's current step pays.
ItemList GetTaskRewerdByTaskID(std::string_view taskId, std::string_view activityType);
void AddTaskGetIndex(std::string_view taskId, int count);
/// The place, in the claim order, of the last chest taken on that board.
int GetChestGetIndex(std::string_view taskType);
void SetApChestGetData(std::string_view taskType, int getIndex);
/// By how much the points held and `existAp` together pass the board's top chest.
int IsMaxTaskChestAp(std::string_view taskType, int existAp);
std::vector<Ptr<const TaskData>> GetCurrentWeekSignInTasks();
int GetSignDayCount();
void AddSignDayCount();
void Set7DayGetTime();
/// The ids of the five sign-in chests on offer.
std::vector<std::string> GetDay7ChestTask();
int Get7DayGetData();
void Set7DayChestGet(int index);

/// Finds or creates the record, without saving.
std::shared_ptr<UserTaskData> GetUserTaskData(std::string_view taskId);
/// 0 in progress, 1 claimable, 2 all claimed.
int GetTaskState(std::string_view taskId);
/// Adds to every task that tracks the id.
void AddTaskTrackingID(std::string_view trackingId, int count, bool noSave = false);
/// The daily and weekly resets.
void LoginSetData();
Ptr<const TaskData> GetMonsterBookKillTask(std::string_view entryId, int killLevel);
void UnlockMonsterBookByHeroID(std::string_view enemyId, bool noSave = false);
void AddMonsterBookKillCount(std::string_view enemyId, int killLevel, int kills, bool noSave = false);

/// Adds to the counter in that key/value record.
void AddSingleTaskCount(std::string_view kvType, float addValue);

}  // namespace UserTaskData_Utility
