// Progress on tasks of every kind.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"

struct TaskData;
struct UserTaskData;

namespace UserTaskData_Utility {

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
