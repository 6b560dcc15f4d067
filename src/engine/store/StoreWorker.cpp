/*
 * Runs jobs one by one on a background thread. Hand leaves a job in a single slot, and the thread
 * sleeps until it is due, empties the slot and runs the job without holding the lock. Finish makes
 * a waiting job due now and sleeps until the slot is empty and nothing runs. One mutex guards the
 * slot and the working flag, and one condition variable serves both the thread and whoever is in
 * Finish. Failures go through a queue with a lock of its own, emptied on the main thread.
 */
#include "engine/store/StoreWorker.h"

#include <vector>

#include "engine/core/MainThread.h"

struct StoreWorker::Failures {
  explicit Failures(Tell tell) : tell(std::move(tell)) {}

  /// On the worker's thread. Returns whether it is to be told, which a failure after another is not.
  bool Failed(std::string why) {
    const std::scoped_lock hold(mutex);
    if (std::exchange(failing, true)) return false;
    untold.push_back(std::move(why));
    return true;
  }

  void Succeeded() {
    const std::scoped_lock hold(mutex);
    failing = false;
  }

  /// On the main thread.
  void TellUntold() {
    std::vector<std::string> whys;
    {
      const std::scoped_lock hold(mutex);
      // Taken out under the lock but told without it, so that a slow tell does not hold up the
      // worker.
      whys = std::exchange(untold, {});
    }
    for (const std::string& why : whys) tell(why);
  }

  const Tell tell;
  std::mutex mutex;
  bool failing = false;
  std::vector<std::string> untold;
};

namespace {

/// Why the job failed; nothing if it did not.
std::optional<std::string> Attempt(const StoreWorker::Job& job) {
  try {
    job();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace

StoreWorker::StoreWorker(Tell tell)
    : failures(std::make_shared<Failures>(std::move(tell))),
      thread([this](const std::stop_token& stop) { Run(stop); }) {}

StoreWorker::~StoreWorker() {
  Finish();
  // Only after Finish: once a stop is requested, Run ends without doing a job that still waits.
  thread.request_stop();
}

void StoreWorker::Hand(Job job, Clock::time_point due) {
  bool sooner = true;  // Otherwise the thread is woken in time already.
  {
    const std::scoped_lock hold(mutex);
    if (waiting) {
      // With a job due at 10 s waiting, a new one due at 15 s takes its place and runs at 10 s,
      // with no need to wake the thread.
      sooner = due < waiting->due;
      due = std::min(due, waiting->due);
    }
    waiting = Waiting{.job = std::move(job), .due = due};
  }
  if (sooner) changed.notify_all();
}

void StoreWorker::Finish() {
  {
    std::unique_lock hold(mutex);
    if (waiting) waiting->due = Clock::now();
    changed.notify_all();
    // The slot is emptied before its job runs, so an empty slot alone would not mean that the work
    // is done.
    changed.wait(hold, [this] { return !waiting && !working; });
  }
  failures->TellUntold();
}

void StoreWorker::Run(const std::stop_token& stop) {
  std::unique_lock hold(mutex);
  while (WaitForADueJob(hold, stop)) {
    const Job job = std::move(waiting->job);
    waiting.reset();
    working = true;
    hold.unlock();
    if (std::optional<std::string> why = Attempt(job)) {
      if (failures->Failed(std::move(*why))) MainThread::Post([failures = failures] { failures->TellUntold(); });
    } else {
      failures->Succeeded();
    }
    hold.lock();
    working = false;
    changed.notify_all();
  }
}

bool StoreWorker::WaitForADueJob(std::unique_lock<std::mutex>& hold, const std::stop_token& stop) {
  if (!changed.wait(hold, stop, [this] { return waiting.has_value(); })) return false;
  while (!stop.stop_requested() && Clock::now() < waiting->due) {
    const Clock::time_point due = waiting->due;
    // Only an earlier time ends this sleep before its end. A job swapped in with the same time
    // needs no wake, as Run reads the slot afterwards.
    changed.wait_until(hold, stop, due, [&] { return waiting->due < due; });
  }
  return !stop.stop_requested();
}
