// Work that waits: coroutines that the frame loop resumes for as long as their owner lives.
//
//     Routine Chest::Open(int prize) {   // Parameters by value, and never a capturing lambda: both would dangle.
//       co_await Seconds(0.5f);
//       co_await Until([this] { return lid->IsOpen(); });
//       co_await ShowPrize(prize);       // Another routine.
//     }
//     StartRoutine(this, Open(7));
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

struct NextFrame {};

/// Waits in scaled time.
struct Seconds {
  explicit Seconds(float duration) : duration(duration) {}
  float duration;
};

struct RealSeconds {
  explicit RealSeconds(float duration) : duration(duration) {}
  float duration;
};

/// Waits until a condition holds, asking once a frame; not at all if it holds already.
template <class Condition>
struct Until {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "g++ 12 destroys a closure inside co_await twice: capture the routine's locals by reference");
  explicit Until(Condition condition) : condition(condition) {}
  Condition condition;
};

class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    struct Suspend : std::suspend_always {
      bool await_ready() const noexcept { return skip; }
      bool skip = false;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    Suspend await_transform(NextFrame) { return {}; }
    Suspend await_transform(Seconds wait);
    Suspend await_transform(RealSeconds wait);
    Suspend await_transform(Routine&& other);
    template <class Condition>
    Suspend await_transform(Until<Condition> wait) {
      if (wait.condition()) return {{}, true};
      isReady = wait.condition;
      return {};
    }

   private:
    friend class Routine;
    std::function<bool()> isReady;
    std::unique_ptr<Routine> inner;
    std::exception_ptr fault;
  };

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  /// Runs on to the next wait, as long as `mayRun` says so. Returns whether the routine has ended.
  bool Advance(const std::function<bool()>& mayRun);

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

struct RunningRoutine;

/// Lets a started routine be stopped. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  /// Safe from inside the routine, which then ends at its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

/// Runs the routine up to its first wait now, and on from there in later frames.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// Calls `action` after so much scaled time, so much real time, or in the next frame.
RoutineHandle Delay(Owner owner, float seconds, Action action);
RoutineHandle DelayReal(Owner owner, float seconds, Action action);
RoutineHandle DelayFrame(Owner owner, Action action);

void StopRoutines(Owner owner);
void StopAllRoutines();

/// The frame loop calls this once a frame, after the updates.
void UpdateRoutines();
