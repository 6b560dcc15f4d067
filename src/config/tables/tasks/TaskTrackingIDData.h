#pragma once

#include "config/tables/TableHandler.h"

/// Something that the game counts and that tasks can follow.
struct TaskTrackingIDData {
  std::string ID;
  std::string Info;  ///< Goes into the play-test log.
  /// "NormOver", "EliOver" or "NightOver": passing that campaign completes its tasks.
  std::string CompleteCondition;

  JSON_FIELDS(ID, Info, CompleteCondition)
};

class TaskTrackingIDDataHandler : public TableHandler<TaskTrackingIDData> {
 public:
  TaskTrackingIDDataHandler() : TableHandler("TaskTrackingIDData") {}
  static TaskTrackingIDDataHandler& Instance();
};
