// The seven-day sign-in: each new date opens one day, and the days claimed open chests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

struct TaskData;

namespace UserTaskData_Utility {

/// Days count from 1, weeks from 0.
std::string GetSignInTaskId(int day, int week);
/// The last week that has rows of its own; it repeats from then on.
int GetMaxSignInConfigWeek();
std::vector<Ptr<const TaskData>> GetCurrentWeekSignInTasks();
/// Makes the next day claimable, unless one is waiting.
void OpenNextSignInDay();

/// The days claimed so far; the week of the next claim, and that of the last.
int GetSignDayCount();
void AddSignDayCount();
int GetSignInDisplayWeekBySignDay();
int GetSignInConfigWeekBySignDay();
/// The time of the last claim, or else of the first run.
void Set7DayGetTime();
int64_t Get7DayGetTime();
/// 1 on the date of the first run.
int Get7DayHasDayTime();

/// The ids of the five sign-in chests on offer, and the place of the last one claimed.
std::vector<std::string> GetDay7ChestTask();
int Get7DayGetData();
void Set7DayChestGet(int index);

}  // namespace UserTaskData_Utility
