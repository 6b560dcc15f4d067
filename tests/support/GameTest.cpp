/*
 * Boots the game on the fixture's engine, steps it until it is ready and moves its clocks.
 * BeginLaunch hands BootGame a StartUp, which calls back into the fixture while the modules load,
 * and Launch then waits for them.
 */
#include "tests/support/GameTest.h"

#include "app/Boot.h"
#include "config/InitModule.h"
#include "ecs/game/GameCore.h"
#include "kernel/KernelContr.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"

class GameTest::StartUp : public InitModule {
 public:
  explicit StartUp(GameTest& test) : test(test) {}

 private:
  bool ParseTables() override {
    const bool read = InitModule::ParseTables();
    // Runs after the base class has parsed, so that a test's rows change the tables just read
    // instead of being overwritten.
    test.SetUpTables();
    return read;
  }

  void CreatGameCore() override { test.startsFirstGame ? GameCore::Create() : GameCore::CreateIdle(); }

  GameTest& test;
};

void GameTest::BeginLaunch() { BootGame(options, std::make_unique<StartUp>(*this)); }

void GameTest::Launch() {
  BeginLaunch();
  WaitUntil([] { return KernelContr::Instance()->IsModulesInitOver(); });
}

void GameTest::Relaunch(double secondsAway) {
  // Read before StartEngine, which sets the virtual clock back to the driver's default time.
  const double now = Time::WallClock();
  StartEngine();
  Time::SetVirtualWallClock(now + secondsAway);
  Launch();
}

void GameTest::AdvanceClock(int64_t seconds) {
  Time::SetVirtualWallClock(Time::WallClock() + static_cast<double>(seconds));
  MyTime::SetSystemTime(MyTime::SystemTime() + seconds);
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before each step, so one that already holds runs no frame.
  for (const double deadline = Time::RealTime() + seconds; !condition(); Step()) {
    if (Time::RealTime() > deadline) throw std::runtime_error(fmt::format("Still waiting after {} seconds", seconds));
  }
}

bool GameTest::IsShown(std::string_view screen) { return UIModule::Instance()->IsShown(screen); }
