// Commands that stand in for the player's deeds, where a flow needs a task done but not the deed itself.
#include "playerdata/tasks/TaskProgress.h"
#include "tools/drive/Driver.h"

namespace {

const DriveCommand kProgress("progress TRACKING COUNT", "counts a deed for the tasks, as if the player had done it",
                             [](Driver& driver, const Words& words) {
                               if (words.Integer(1) < 1) throw DriveError("The count must be at least 1");
                               UserTaskData_Utility::AddTaskTrackingID(words.Text(0), words.Integer(1));
                               driver.Step();
                             });

}  // namespace
