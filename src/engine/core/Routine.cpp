/*
 * Keeps the started routines in one list and steps them. StartRoutine adds a routine and runs its
 * first stretch; UpdateRoutines later resumes those whose wait is over, at most once a frame, and
 * then drops the ended ones. Stopping only sets a flag, so a routine may stop itself while its
 * body is running. A routine that awaits another holds it in its promise, and Advance works from
 * the innermost outwards.
 */
#include "engine/core/Routine.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"

struct RunningRoutine {
  RunningRoutine(Owner owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

  bool MayRun() const { return !ended && owner.IsAlive(); }

  void Advance() {
    lastFrame = Time::Frame();
    bool isWaiting = false;
    // `isWaiting` stays false if the routine throws, so once Guarded returns, such a routine
    // counts as ended.
    Guarded([&] { isWaiting = !routine.Advance([this] { return MayRun(); }); });
    if (!isWaiting) ended = true;
  }

  Owner owner;
  Routine routine;
  int64_t lastFrame = 0;
  bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> runningRoutines;

template <class Wait>
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

Routine::promise_type::Suspend Routine::promise_type::await_transform(Seconds wait) {
  // The end is fixed when the co_await is reached. Even a wait of 0 seconds suspends, and so lasts
  // until a later frame.
  isReady = [end = Time::ScaledTime() + wait.duration] { return Time::ScaledTime() >= end; };
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(RealSeconds wait) {
  isReady = [end = Time::RealTime() + wait.duration] { return Time::RealTime() >= end; };
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& other) {
  inner = std::make_unique<Routine>(std::move(other));
  return {};
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine::~Routine() {
  if (handle) handle.destroy();
}

bool Routine::Advance(const std::function<bool()>& mayRun) {
  promise_type& state = handle.promise();
  do {
    if (state.inner && !state.inner->Advance(mayRun)) return false;
    // Asked again after the inner routine ran, as that may have stopped this one or ended its
    // owner. It comes before isReady, whose condition may use the owner.
    if (!mayRun() || (state.isReady && !state.isReady())) return false;
    // Cleared before resuming, because the body sets both anew at its next co_await.
    state.inner.reset();
    state.isReady = nullptr;

    handle.resume();
    // A fault of an inner routine leaves through here and passes the outer Advance without
    // resuming the outer body, which therefore cannot catch it around its co_await.
    if (state.fault) std::rethrow_exception(state.fault);
  } while (state.inner);  // An awaited routine starts at once.
  return handle.done();
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && routine->MayRun();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->ended = true;
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  // Listed before its first stretch, so that StopRoutines called from within that stretch finds
  // it.
  runningRoutines.push_back(running);
  running->Advance();
  return RoutineHandle(running);
}

RoutineHandle Delay(Owner owner, float seconds, Action action) {
  return StartRoutine(owner, CallAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle DelayReal(Owner owner, float seconds, Action action) {
  return StartRoutine(owner, CallAfter(RealSeconds(seconds), std::move(action)));
}

RoutineHandle DelayFrame(Owner owner, Action action) {
  return StartRoutine(owner, CallAfter(NextFrame(), std::move(action)));
}

void StopRoutines(Owner owner) {
  for (const auto& running : runningRoutines) {
    if (running->owner == owner) running->ended = true;
  }
}

void StopAllRoutines() {
  for (auto& running : std::exchange(runningRoutines, {})) {
    running->ended = true;
    FreeAtFrameEnd(std::move(running));
  }
}

void UpdateRoutines() {
  // By index, as a routine may start others.
  for (size_t i = 0; i < runningRoutines.size(); ++i) {
    // A copy of the pointer, since a routine that starts others can make the vector move its
    // elements, and StopAllRoutines can empty it.
    const auto running = runningRoutines[i];
    if (running->MayRun() && running->lastFrame != Time::Frame()) running->Advance();
  }
  std::erase_if(runningRoutines, [](const auto& running) {
    if (running->MayRun()) return false;
    FreeAtFrameEnd(running);
    return true;
  });
}
