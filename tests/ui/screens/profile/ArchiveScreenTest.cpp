#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/tasks/TaskData.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"

namespace {

class ArchiveScreenTest : public GameTest {
 protected:
  ArchiveScreenTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  /// The first entry of that kind in the book, with its meeting reward waiting, or also claimed.
  static void Meet(std::string_view type, bool claim) {
    using namespace UserTaskData_Utility;
    const auto entry = MonsterBookDataHandler::Instance().WhereEqual(&MonsterBookData::Type, type).at(0);
    const Ptr<const TaskData> unlock = TaskDataHandler::Instance().GetMonsterBookUnlockTask(entry->ID);
    ASSERT_TRUE(unlock);
    GetUserTaskData(unlock->ID)->count = GetTaskTargetValue(unlock, 0, 1);
    if (claim) AddTaskGetIndex(unlock->ID, 1);
  }
};

TEST_F(ArchiveScreenTest, TheBookOpensWhereARewardWaitsAndTheDetailsTellAClaimedMeetingReward) {
  Drive("reach 10020\nlobby");
  Meet("Boss", /*claim=*/false);
  Meet("Minion", /*claim=*/true);
  Drive("show ArchiveUI\nwait 1\nexpect ArchiveUI.m_btn_boss.m_redCom\nexpect-hidden ArchiveUI.m_btn_enemy.m_redCom");
  Drive("tap ArchiveUI.m_list[0]\nwait 1\nexpect ArchiveInfoUI.m_text_tip3 For meeting it");
  Drive("lobby\nshow ArchiveUI\nwait 1\ntap ArchiveUI.m_btn_enemy\ntap ArchiveUI.m_list[0]\nwait 1");
  Drive("expect ArchiveInfoUI.m_text_tip3 Meeting reward claimed\naudit");
}

}  // namespace
