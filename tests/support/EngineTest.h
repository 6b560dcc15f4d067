// The fixture for tests that run frames: a headless engine on a virtual clock, with a data folder of its own and seeded
// dice. The test fails if an error is logged that it does not take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/window/Engine.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/Driver.h"

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Console::SetPrintLevel(Console::Level::Off);
    Console::OnLine().Add(scope, [this](Console::Level level, std::string_view line) {
      if (level == Console::Level::Error) loggedErrors.emplace_back(line);
    });
    StartEngine();
  }

  ~EngineTest() override {
    engine.reset();
    Time::Reset();
    Console::SetPrintLevel(Console::Level::Warning);
    for (const std::string& error : loggedErrors) ADD_FAILURE() << "Logged: " << error;
  }

  /// Also quits the one that runs: the next launch on the same data folder.
  void StartEngine(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight) {
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(),
                                 .headless = true,
                                 .width = width,
                                 .height = height,
                                 .systemLanguage = systemLanguage});
    Random::Seed(1);
    Time::SetVirtualWallClock(Driver::kDefaultNow);
  }

  void Step(int frames = 1) {
    for (; frames > 0; --frames) engine->Step();
  }
  void Wait(double seconds) { engine->RunFor(seconds); }

  /// Runs lines of driver script, and gives what they print. Throws if one fails.
  std::string Drive(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream printed;
    Driver(*engine, printed).RunScript(lines, "script");
    return printed.str();
  }

  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors() { return std::exchange(loggedErrors, {}); }

 private:
  std::vector<std::string> loggedErrors;

 protected:
  Scope scope;  // An owner for the test's own listeners, routines and tweens.
  TemporaryFolder dataFolder;
  std::string systemLanguage = "en_US";  ///< The device's, from the next StartEngine on.
  std::optional<Engine> engine;
};
