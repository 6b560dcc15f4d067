/*
 * Runs commands and frames against an engine, and turns logged errors into exceptions. A listener
 * on the console stores the first error that is not forgiven; Step and Execute check for it after
 * their work and throw. Waiting and touching are built on Step, so an error stops them at the
 * frame where it shows up, and RunScript adds the script's name and line number.
 */
#include "tools/drive/Driver.h"

#include <ctime>
#include <istream>
#include <ostream>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/window/Engine.h"

namespace {

/// This thread's own, so that a busy machine does not show in the figures.
double ProcessorMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

Driver::Driver(Engine& engine, std::ostream& out) : engine(engine), out(out) {
  Console::OnLine().Add(this, [this](Console::Level level, std::string_view line) {
    if (level != Console::Level::Error || !firstError.empty()) return;
    // Forgiveness is judged when the line is logged, so a later Forgive does not clear an error
    // already stored. Only the first line of the message is kept.
    if (forgiven.empty() || !Contains(line, forgiven)) firstError = line.substr(0, line.find('\n'));
  });
}

void Driver::RunScript(std::istream& script, std::string_view name) {
  // An error logged before the script began is thrown here, so that it is not blamed on the first
  // line.
  ThrowLoggedError();
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      Execute(line);
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
    }
  }
}

void Driver::Execute(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return;
  DriveCommand::Dispatch(*this, line);
  // Catches errors from commands that run no frame of their own.
  ThrowLoggedError();
}

void Driver::Step() {
  const double start = ProcessorMilliseconds();
  engine.Step();
  frameTimes.push_back(static_cast<float>(ProcessorMilliseconds() - start));
  ThrowLoggedError();
}

void Driver::Wait(double seconds) {
  for (int frames = Engine::FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last one, so a condition
  // that already holds costs no frame.
  for (int frames = Engine::FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 position) { Drag(position, position, 0); }

void Driver::Touch(TouchPhase phase, Vec2 position, int frames) {
  Input::Post(PointerEvent{phase, 0, position});
  for (; frames > 0; --frames) Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Touch(TouchPhase::Began, from);
  const int moves = Engine::FramesIn(seconds);
  // The last move is held for kHoldFrames frames and the others for one. With no moves the loop is
  // skipped, and with it the division by zero.
  for (int move = 1; move <= moves; ++move)
    Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(move) / moves), move == moves ? kHoldFrames : 1);
  Touch(TouchPhase::Ended, to);
}

void Driver::Print(std::string_view line) { out << line << std::endl; }

void Driver::ThrowLoggedError() {
  // Emptying the stored text as it is thrown lets the next error be recorded.
  if (!firstError.empty()) throw DriveError("an error was logged: " + std::exchange(firstError, {}));
}
