/*
 * The census command starts a count of logged warnings, and seen reports those that are not
 * routine.
 */
#include "engine/core/Console.h"
#include "tests/support/GameTest.h"

namespace {

class CensusTest : public GameTest {
 protected:
  void ExpectFailure(const std::string& script, const std::string& message) {
    EXPECT_THAT([&] { Drive(script); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr(message)));
  }
};

TEST_F(CensusTest, SkipsOnlyTheRoutineWarnings) {
  Drive("census");
  for (const char* routine : {"[所有模块初始化完毕]", "当前关卡ID:10001", "创建快照", "清除普通模式快照",
                              " [InGameTask] InGameDateToUserData 包含:MeetMonster_30001"})
    Console::Warning("{}", routine);
  EXPECT_EQ(Drive("seen"), "");

  // A routine text inside a longer message does not excuse it, so this one counts as the first of
  // two.
  Console::Warning("a snapshot for 创建快照");
  Console::Warning("# not routine");
  ExpectFailure("seen", "2 warnings, the first: a snapshot for 创建快照");
}

}  // namespace
