/*
 * These tests run driver scripts and check the input events, the time that passes and the wording
 * of failures, which name the script's line.
 */
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {

class DriverTest : public EngineTest {
 protected:
  void ExpectFailure(const std::string& script, const std::string& message) {
    EXPECT_THAT([&] { Drive(script); }, testing::ThrowsMessage<DriveError>(testing::HasSubstr(message)));
  }
};

TEST_F(DriverTest, CommandsBecomeInputAndTime) {
  std::string seen;
  Input::onText.Add(scope, [&](const std::string& text) { seen += text; });
  Input::onPointer.Add(scope, [&](const PointerEvent& event) {
    if (event.phase != TouchPhase::Moved) seen += fmt::format("{},{} ", event.position.x, event.position.y);
  });
  // A tap is heard twice at one point, for its press and its release, and typed text keeps its
  // double space.
  EXPECT_EQ(Drive("# comment\n\ntap 1 2\ndrag 3 4 50 60\ntype two  words\nclock 86400\nwait 2\nclock"),
            "2026-12-27T12:00:02\n");
  EXPECT_EQ(seen, "1,2 1,2 3,4 50,60 two  words");
}

TEST_F(DriverTest, AFailureNamesItsLine) {
  ExpectFailure("wait 0\ndance", "script:2: dance: there is no command");
  ExpectFailure("wait", "usage: wait SECONDS");
  ExpectFailure("wait soon", "\"soon\" is not a number");

  // The error falls into the second line's wait, which spans 0.2 to 1.2 seconds.
  Delay(scope, 0.5f, [] { Console::Error("boom"); });
  ExpectFailure("wait 0.2\nwait 1\nwait 1", "script:2: wait 1: an error was logged: boom");
  TakeErrors();
}

}  // namespace
