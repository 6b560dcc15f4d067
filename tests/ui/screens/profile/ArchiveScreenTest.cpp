/*
 * Drives the monster book from the lobby and checks the moving eye, first as plain geometry and
 * then as a running object. The fixture writes task progress straight into the save before the
 * book opens, so the red dots and tip texts follow from that state alone. The geometry tests pin
 * down the static functions with points worked by hand. The last test then uses those same
 * functions as its measure while it steps an eye frame by frame.
 */
#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/tasks/TaskData.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/archive/ArchiveUI.h"
#include "ui/screens/profile/archive/GlancingEye.h"
#include "views/UI_ArchiveUI.h"
#include "views/UI_Archive_com2.h"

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
    // A failed ASSERT returns from Meet only, so the calling test would run on and fail later at
    // the screen.
    const Ptr<const TaskData> unlock = TaskDataHandler::Instance().GetMonsterBookUnlockTask(entry->ID);
    ASSERT_TRUE(unlock);
    // Setting the count to the task's own target finishes the task without playing a battle.
    GetUserTaskData(unlock->ID)->count = GetTaskTargetValue(unlock, 0, 1);
    // The claim is stored apart from the count, so a finished task without this index still has
    // its reward waiting.
    if (claim) AddTaskGetIndex(unlock->ID, 1);
  }
};

TEST_F(ArchiveScreenTest, TheBookOpensWhereARewardWaitsAndTheDetailsTellAClaimedMeetingReward) {
  Drive("reach 10020\nlobby");
  Meet("Boss", /*claim=*/false);
  Meet("Minion", /*claim=*/true);
  Drive("show ArchiveUI\nwait 1\nexpect ArchiveUI.m_btn_boss.m_redCom\nexpect-hidden ArchiveUI.m_btn_enemy.m_redCom");
  // No tab is tapped first: the entry with the waiting reward is in the list only if the book
  // opened on the bosses.
  Drive("tap ArchiveUI.m_list[0]\nwait 1\nexpect ArchiveInfoUI.m_text_tip3 For meeting it");
  // The claimed minion has to be reached through its tab, as the waiting boss reward still decides
  // where the book opens.
  Drive("lobby\nshow ArchiveUI\nwait 1\ntap ArchiveUI.m_btn_enemy\ntap ArchiveUI.m_list[0]\nwait 1");
  Drive("expect ArchiveInfoUI.m_text_tip3 Meeting reward claimed\naudit");
}

TEST(GlancingEyeTest, TheBandOfTheIrisRisesTowardsTheMiddleAndSplitsIntoQuarters) {
  using Eye = GlancingEye;
  // A smaller y is higher. The lid peaks at 30 in the middle, x = 132.5, and falls to 50 at x = 55
  // and x = 210, beyond which it stays at 50. Halfway to either side it is at 40.
  for (const auto& [x, lid] : {std::pair(132.5f, 30.0f), {55, 50}, {210, 50}, {0, 50}, {93.75f, 40}, {171.25f, 40}})
    EXPECT_FLOAT_EQ(Eye::GetEye2MoveMinY(x), lid) << x;
  // The lid above x = 100 is at 37.6, so the halfway line to the bottom at 70 lies at 53.8.
  for (const auto& [point, area] : {std::pair(Vec2(100, 40), 0),
                                    {Vec2(140, 40), 1},
                                    {Vec2(100, 55), 2},
                                    {Vec2(132.5f, 50), 3},
                                    {Vec2(55, 59), 0},
                                    {Vec2(55, 60), 2}})
    EXPECT_EQ(Eye::GetEye2Area(point), area) << point.x << " " << point.y;
}

TEST(GlancingEyeTest, ThePupilLeansWithinItsRoom) {
  using Eye = GlancingEye;
  // Half the spare size on each axis, times the last factor: (52 - 20) / 2 * 0.9 = 14.4 and (52 -
  // 32) / 2 * 0.9 = 9. In the next line the inner part is wider than the outer, which gives 0
  // rather than -5.
  EXPECT_EQ(Eye::GetEyeInnerOffset({52, 52}, {1, 1}, {20, 32}, {1, 1}, 0.9f), Vec2(14.4f, 9));
  EXPECT_EQ(Eye::GetEyeInnerOffset({20, 20}, {1, 1}, {30, 10}, {1, 1}, 1), Vec2(0, 5));
  // A positive offset is divided by the high bound and a negative one by the size of the low
  // bound, so 10 / 40 = 0.25 and -10 / 20 = -0.5, held within -1 to 1. A side without room gives 0
  // instead of dividing by zero.
  for (const auto& [offset, low, high, rate] : {std::tuple(10.0f, -20.0f, 40.0f, 0.25f),
                                                {50, -20, 40, 1},
                                                {-10, -20, 40, -0.5f},
                                                {-30, -20, 40, -1},
                                                {-10, 0, 40, 0},
                                                {10, -20, 0, 0}})
    EXPECT_FLOAT_EQ(Eye::GetEye2OffsetRate(offset, low, high), rate) << offset;
  // The limit is an ellipse, not a box: (12, 4) in (10, 5) gives 1.2² + 0.8² = 2.08, so both parts
  // shrink by its root and the direction is kept. An axis with a zero or negative limit is
  // flattened to 0 while the other is still clamped.
  for (const auto& [offset, max, kept] : {std::tuple(Vec2(30, 0), Vec2(10, 5), Vec2(10, 0)),
                                          {Vec2(12, 4), Vec2(10, 5), Vec2(12, 4) / std::sqrt(2.08f)},
                                          {Vec2(3, 2), Vec2(10, 5), Vec2(3, 2)},
                                          {Vec2(20, -20), Vec2(0, 5), Vec2(0, -5)},
                                          {Vec2(-20, 3), Vec2(8, -1), Vec2(-8, 0)}}) {
    const Vec2 clamped = Eye::ClampEyeOffset(offset, max);
    EXPECT_NEAR(clamped.x, kept.x, 1e-5f) << offset.x << " " << offset.y;
    EXPECT_NEAR(clamped.y, kept.y, 1e-5f) << offset.x << " " << offset.y;
  }
}

// The iris rests where the view put it for two seconds at least, however long the frames, and then glances about
// without leaving its band.
TEST_F(ArchiveScreenTest, TheEyeRestsFirstAndThenGlancesWithinItsBand) {
  Drive("reach 10020\nlobby\nshow ArchiveUI");
  const Ptr<UI_Archive_com2> eye = GetUI<ArchiveUI>()->view->m_eyeCom;
  const Vec2 rest = eye->m_eye2->Position();
  GlancingEye glance(eye);
  // 39 frames of 0.05 s make 1.95 s, just short of the two seconds of rest. Taken at face value,
  // frames of 1 s would end the rest almost at once.
  for (int frame = 0; frame < 39; ++frame) glance.Update(1);  // Each counts as 0.05 s.
  EXPECT_EQ(eye->m_eye2->Position(), rest);

  int quarters = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // Every 50th frame is a long one, to show that a stutter cannot throw the iris out of its
    // band.
    glance.Update(frame % 50 == 0 ? 0.5f : 1.0f / 60);
    const Vec2 iris = eye->m_eye2->Position();
    ASSERT_GE(iris.x, GlancingEye::Eye2MoveMinX);
    ASSERT_LE(iris.x, GlancingEye::Eye2MoveMaxX);
    ASSERT_GE(iris.y, GlancingEye::GetEye2MoveMinY(iris.x) - 1e-3f) << iris.x;
    ASSERT_LE(iris.y, GlancingEye::Eye2MoveMaxY);
    // One bit for each quarter visited. Three of the four bits are enough below, so a run that
    // misses one quarter still passes.
    quarters |= 1 << GlancingEye::GetEye2Area(iris);
  }
  EXPECT_NE(eye->m_eye2->Position(), rest);
  EXPECT_GE(std::popcount(static_cast<unsigned>(quarters)), 3) << "a minute of glances visits most quarters";
}

}  // namespace
