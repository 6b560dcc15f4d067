#include "config/tables/tasks/TaskData.h"
#include "playerdata/tasks/SignIn.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/screens/profile/tasks/TaskUI.h"
#include "views/UI_AchievementsTaskView.h"
#include "views/UI_GetAchievementsBar.h"
#include "views/UI_TaskUI.h"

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

// The bar is 558 wide at the full target: under 25 of that it is hidden, and past the target it stays full.
TEST_F(TaskScreenTest, AnAchievementsBarIsHiddenUntilItIsMoreThanASliver) {
  using namespace UserTaskData_Utility;
  struct Case {
    int count;
    bool isShown;
    float fill;
  };
  const Case cases[] = {{0, false, 0}, {24, false, 0}, {25, true, 25.0f / 558}, {279, true, 0.5f}, {600, true, 1}};
  Drive("reach 10020\nlobby");
  // Five achievements whose counts are kept, not worked out from the save, take the cases; the rest are put away.
  std::vector<std::string> rows;
  size_t next = 0;
  for (const Ptr<const TaskData> task : TaskDataHandler::Instance().GetTaskByType("Achievement")) {
    const bool isCase = next < std::size(cases) && task->TaskTrackingID != "PassChapter";
    rows.push_back(fmt::format(R"({{"ID": "{}", "Type": "{}", "Target": [558], "Diamond": [5]}})", task->ID,
                               isCase ? "Achievement" : "Retired"));
    if (isCase) GetUserTaskData(task->ID)->count = cases[next++].count;
  }
  ASSERT_EQ(next, std::size(cases));
  PatchRows<TaskDataHandler>("[" + Join(rows, ", ") + "]");
  Drive("tap CoverUI.m_TaskBtn\nwait 1\ntap TaskUI.m_tabList.m_t4\nwait 1");

  const ui::List& list = *GetUI<TaskUI>()->view->m_AchievementsTaskView->m_List;
  ASSERT_EQ(list.ItemCount(), std::ssize(cases));
  for (int index = 0; index < list.ItemCount(); ++index) {
    const UI_GetAchievementsBar& row = *Cast<UI_GetAchievementsBar>(list.CellOf(index));
    const std::string count(BeforeFirst(row.m_proText->Text(), '/'));
    SCOPED_TRACE(count);
    // A count past the target is shown as the target.
    const auto expected = std::ranges::find(cases, TryParseInt(count).value(),
                                            [](const Case& shown) { return std::min(shown.count, 558); });
    ASSERT_NE(expected, std::end(cases));
    EXPECT_EQ(row.m_Bar->IsVisible(), expected->isShown);
    if (expected->isShown) {
      EXPECT_FLOAT_EQ(row.m_Bar->FillAmount(), expected->fill);
    }
  }
}
