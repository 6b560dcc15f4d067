/*
 * Feeds battle events to the statistics functions and compares the resulting tallies as text. The
 * tables and the difficulty come from SetUp, while the tallies live in state shared by the calls,
 * so a case has to clear them before it starts. One test covers which keys an event is counted
 * under, the other how collected keys are sorted when they are booked into the user's data.
 */
#include <gmock/gmock.h>

#include "config/tables/tasks/TaskTrackingIDData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/progress/InGameTaskStatisUtility.h"
#include "playerdata/save/UserData.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace {

namespace Statistics = InGameTaskStatisUtility;

class BattleStatisticsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetRows<HeroDataHandler>(R"([{"ID": "1", "isHero": true, "Occupation": "Mage"}, {"ID": "1-4", "Occupation": "Mage"},
                                 {"ID": "king", "Type": "King"}, {"ID": "orc"}])");
    UserDoc().levelDegree = 1;
  }

  static std::string Sums() {
    std::string text;
    for (const auto& [type, value] : Statistics::data().statisList) text += fmt::format("{}={} ", type, value);
    for (const auto& [hero, damage] : Statistics::data().heroDamageList) text += fmt::format("#{}={} ", hero, damage);
    return text;
  }
};

TEST_F(BattleStatisticsTest, AnEventCountsUnderEveryKeyThatFitsIt) {
  const std::array<const char*, 4> cases[] = {
      {"main", "1", "Dmg", "EliDmgMage=10 AllDmgMage=10 AllDmg=10 #1=10 "},
      {"inft", "1", "Kill", "AllKillMage=10 AllKill=10 "},
      {"main", "1-4", "Dmg", "EliDmgMageSup=10 AllDmgMageSup=10 AllDmg=10 AllDmgSup=10 #1-4=10 #1=10 "},
      {"main", "king", "Dmg", "AnyKingHit=2 AnyKingDmg=10 "},
      {"main", "orc", "Meet", "MeetMonster_2_orc=10 "},
      {"main", "orc", "KillMonster", "KillMonster_2_orc=10 "},
      {"inft", "orc", "Meet", ""},
      {"main", "orc", "Dmg", ""},
      {"main", "nobody", "Meet", ""},
  };
  for (const auto& [mode, hero, kind, expected] : cases) {
    // Without this the sums of the previous case would carry over into the next one.
    Statistics::ClearData();
    GameKnowledgeData::escGameLocate = mode;
    Statistics::AddTaskTypeValueBySp(hero, kind, 4);
    // 4 and 6 must add up to 10, so a value that was overwritten would show as 6. AnyKingHit=2
    // counts the calls instead of summing the amounts, and damage by "1-4" is credited to hero "1"
    // as well.
    Statistics::AddTaskTypeValueBySp(hero, kind, 6);
    EXPECT_EQ(Sums(), expected);
  }
}

TEST_F(BattleStatisticsTest, BookingSortsTheKeys) {
  SetRows<TaskTrackingIDDataHandler>(R"([{"ID": "AllKill"}])");
  for (const char* key : {"AllKill", "Other", "MeetMonster_1_orc", "KillMonster_x"})
    Statistics::AddTaskTypeValue(key, 2.9f);
  // Has to exist before the booking, whose printed lines are what the test reads.
  const ConsoleLines console;
  Statistics::InGameDateToUserData();
  for (const char* line : {" 包含:AllKill\n", "不包含:Other\n", "Meet:MeetMonster_1_orc\n",
                           "type error:KillMonster_x\n", R"(statisListJson:[{"type":"AllKill","value":2.9},)"}) {
    EXPECT_THAT(console.warnings, testing::HasSubstr(line));
  }
}

}  // namespace
