#pragma once

#include "config/tables/TableHandler.h"

/// A task, or a chest that task points open. The prefix of its ID says which board's chest it is.
struct TaskData {
  std::string ID;
  std::string Type;                      ///< The board: a TaskType, or an event's own.
  std::vector<int> Target;               ///< The goal of each step; for a chest, its place in the claim order.
  int Ap = 0;                            ///< The points that it grants; for a chest, the points that open it.
  std::vector<int> Diamond;              ///< Gems for each step.
  std::vector<std::string> ChestReward;  ///< Reward keys.
  std::string TaskTrackingID;            ///< The count that it follows; empty for chests.
  std::string ToTarget;                  ///< Where its go-to button leads.

  JSON_FIELDS(ID, Type, Target, Ap, Diamond, ChestReward, TaskTrackingID, ToTarget)
};

class TaskDataHandler : public TableHandler<TaskData> {
 public:
  TaskDataHandler() : TableHandler("TaskData") {}
  static TaskDataHandler& Instance();

  Rows GetTaskByType(std::string_view type) const;
  Rows GetTypeTaskDataList(std::string_view type) const { return GetTaskByType(type); }
  /// The rows that follow a tracking id.
  Rows GetAllTasks() const;
  /// The rows whose ID contains `key`.
  Rows GetDatasByKey(std::string_view key) const;
  /// The points of all daily or all weekly tasks; 0 for other boards.
  int GetTotalAp(std::string_view taskType) const;
  /// The boards of the theme challenge.
  std::vector<std::string> GetCycleActivityTaskType() const;

  /// The chests of a standing board or of an event: give one of the two.
  Rows GetChestForType(std::string_view taskType, std::string_view activityType = {}) const;
  /// The number that ends the last ID that contains `str`.
  int MaxTaskCount(std::string_view str) const;
  /// Whether that set of daily difficulty chests is the current one; the sets repeat in a cycle.
  bool DifficultyTaskRepeatedAddition(int tableCount) const;

  /// The chests up to that number (all if it is below 1), in order of number.
  Rows GetMonsterBookChestTasks(int maxIndex) const;
  Ptr<const TaskData> GetMonsterBookUnlockTask(std::string_view monsterBookID) const;
  Ptr<const TaskData> GetMonsterBookKillTask(std::string_view monsterBookID, int lv) const;
};
