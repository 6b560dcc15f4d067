// The fixture for tests of the game: the real start-up on a headless engine, with the shipped tables, a new save, a
// virtual clock and fresh statics. When the test begins the game core is there, but no game has been started.
//
//     class PiggyBankTest : public GameTest {
//       void SetUpTables() override { PatchRows<GameRuleDataHandler>(R"([{"Setting": "PiggyBank", "F1": 50}])"); }
//     };
//
// A test can also change rows and Settings() as it goes. As in every EngineTest, a logged error fails it.
#pragma once

#include "app/LaunchOptions.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

class GameTest : public EngineTest {
 protected:
  void SetUp() override { Launch(); }
  /// Runs whenever start-up has parsed the tables, before it loads the save.
  virtual void SetUpTables() {}

  /// Boots the game and runs frames until start-up is over.
  void Launch();
  /// Only sets start-up going.
  void BeginLaunch();
  /// Quits, and launches again on the same data folder, `secondsAway` later.
  void Relaunch(double secondsAway = 0);

  /// Moves the device's and the game's clock on, without running frames.
  static void AdvanceClock(int64_t seconds);
  /// Runs frames until the condition holds; the test fails and ends if that takes too long.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  static bool IsShown(std::string_view screen);

  // These count for the next launch: set them in the constructor, or before Relaunch.
  void Set(std::string name, std::string value) { options.settings.emplace_back(std::move(name), std::move(value)); }
  bool startsFirstGame = false;  ///< Go on into the tutorial, the lobby or a saved battle, as for a player.

 private:
  class StartUp;

  LaunchOptions options{.settings = {{"storeAnswer", "buy"}}};  ///< A test arranges a cancelled purchase as a mishap.
};
