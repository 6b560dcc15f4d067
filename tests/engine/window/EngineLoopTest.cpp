/*
 * Posts input and pause changes to a running engine and checks what a game sees of them frame by
 * frame, then what survives a restart. Input waits until Step runs a frame, which is why events
 * posted together can show up over several frames.
 */
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "tests/support/EngineTest.h"

namespace {

class EngineLoopTest : public EngineTest {
 protected:
  /// The phase of finger 0 in each of the next frames; -1 while it is up.
  std::vector<int> PhasesOver(int frames) {
    std::vector<int> phases;
    for (; frames > 0; --frames) {
      Step();
      phases.push_back(Input::Touches().empty() ? -1 : static_cast<int>(Input::Touches()[0].phase));
    }
    return phases;
  }
};

TEST_F(EngineLoopTest, AClickWithinOneFrameIsStillSeenToBeginAndEnd) {
  // All three arrive before the first frame, yet each gets a frame of its own: began, ended,
  // began. The fourth frame has no event left, and the finger is held.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began})
    Input::Post(PointerEvent{phase, 0, {10, 80}});
  EXPECT_THAT(PhasesOver(4), testing::ElementsAre(0, 3, 0, 2));
  EXPECT_EQ(Input::Touches()[0].position, Vec2(10, 1200));
}

TEST_F(EngineLoopTest, LosingFocusCancelsTheFingerAndIsNoticedOnce) {
  std::vector<bool> notices;
  Application::onPause.Add(scope, [&](bool paused) { notices.push_back(paused); });
  Input::Post(PointerEvent{TouchPhase::Began});
  // The second pause changes nothing and is not noticed. The finger is cancelled, so the release
  // posted afterwards finds none to end.
  for (const bool paused : {true, true, false}) engine->SetPaused(paused);
  Input::Post(PointerEvent{TouchPhase::Ended});
  EXPECT_THAT(PhasesOver(3), testing::ElementsAre(0, 4, -1));
  EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(EngineLoopTest, WhatIsWrittenOnQuitIsThereAtTheNextLaunch) {
  Application::onQuit.Add(scope, [] { KeyValueStore::Instance().SetInt("farewell", 7); });
  // Starting anew ends the running engine, whose quit handler writes the value that the next one
  // reads.
  StartEngine();
  EXPECT_EQ(KeyValueStore::Instance().GetInt("farewell"), 7);
}

TEST_F(EngineLoopTest, AnUnusableDataFolderIsRefusedByName) {
  engine.reset();
  // A folder cannot be made below a plain file.
  const std::filesystem::path folder = dataFolder.Write("file", "") / "below";
  EXPECT_THAT([&] { Engine({.dataFolder = folder, .headless = true}); },
              testing::ThrowsMessage<StartError>(testing::HasSubstr(folder.string())));
}

}  // namespace
