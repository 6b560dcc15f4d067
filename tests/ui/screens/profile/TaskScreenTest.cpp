#include "config/tables/tasks/TaskData.h"
#include "playerdata/tasks/SignIn.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"

class TaskScreenTest : public GameTest {
 protected:
  TaskScreenTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }
};

TEST_F(TaskScreenTest, TheCountdownOnlyGivesWayToAClaimableSmallDay) {
  using namespace UserTaskData_Utility;
  Drive("reach 10020\nlobby\ntap CoverUI.m_TaskBtn\nwait 1\nexpect-hidden TaskUI.m_SignInView.m_leftTime");
  Drive("tap TaskUI.m_closeBtn\nwait 1");

  // Six days signed; the seventh waits on the big button.
  const auto days = GetCurrentWeekSignInTasks();
  ASSERT_EQ(days.size(), 7u);
  for (int day = 0; day < 6; ++day) AddTaskGetIndex(days[day]->ID, 1);
  GetUserTaskData(days[6]->ID)->count = days[6]->Target.at(0);
  ASSERT_EQ(GetTaskState(days[6]->ID), TaskState::kClaimable);

  Drive("tap CoverUI.m_TaskBtn\nwait 1\nexpect TaskUI.m_SignInView.m_leftTime");
  Drive("tap TaskUI.m_SignInView.m_SignInBigBtn\nuntil ShowRewardUI");
  EXPECT_EQ(GetTaskState(days[6]->ID), TaskState::kClaimed);
}
