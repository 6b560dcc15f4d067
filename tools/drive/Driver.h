// Plays a headless engine by script or by call, on a virtual clock. Any logged error fails the run.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "tools/drive/DriveCommand.h"

class Engine;

class Driver : public Object {
 public:
  /// 2026-12-26 12:00 UTC: where the clock starts unless it is told otherwise.
  static constexpr int64_t kDefaultNow = 1798286400;

  Driver(Engine& engine, std::ostream& out);

  /// Runs every line. Throws a DriveError that names the line that failed.
  void RunScript(std::istream& script, std::string_view name);
  /// Runs one command; an empty line or a # comment does nothing. Throws a DriveError.
  void Execute(std::string_view line);

  // Each of these throws a DriveError as soon as an error is logged.
  void Step();
  void Wait(double seconds);
  /// Runs frames until the condition holds. False if the time runs out first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// In pixels from the top left.
  void Touch(TouchPhase phase, Vec2 position, int frames = kHoldFrames);
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3);

  /// A logged error that contains this text does not fail the run, until another text replaces it; empty: none.
  void Forgive(std::string part) { forgiven = std::move(part); }

  void Print(std::string_view line);
  Engine& GetEngine() const { return engine; }
  /// The processor time of each frame since the last call, in milliseconds.
  std::vector<float> TakeFrameTimes() { return std::exchange(frameTimes, {}); }

 private:
  /// Long enough for the battle, which looks at the finger only in its fixed steps.
  static constexpr int kHoldFrames = 3;

  void ThrowLoggedError();

  Engine& engine;
  std::ostream& out;
  std::string firstError;
  std::string forgiven;
  std::vector<float> frameTimes;
};
