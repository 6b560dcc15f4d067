// A thread of the store's own, for file work that a frame should not wait for: folding the log into the file, writing
// a file whole.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

/// Does one job at a time, each once it is due. A job handed over while another waits replaces it, due by the earlier
/// of the two times, so that only the last counts. Whatever a job throws ends that job alone, and is told on the main
/// thread at once: once, until a job succeeds again.
class StoreWorker {
 public:
  using Clock = std::chrono::steady_clock;
  using Job = std::function<void()>;
  /// Runs on the main thread with why a job failed.
  using Tell = std::function<void(const std::string& why)>;

  explicit StoreWorker(Tell tell);
  /// Does what waits at once, and stops.
  ~StoreWorker();
  StoreWorker(const StoreWorker&) = delete;
  StoreWorker& operator=(const StoreWorker&) = delete;

  /// Safe from any thread.
  void Hand(Job job, Clock::time_point due);
  /// Does what waits at once, waits until it is done, and tells a failure not yet told. Main thread only.
  void Finish();

 private:
  struct Waiting {
    Job job;
    Clock::time_point due;
  };
  /// Shared with the tasks that tell a failure, which may run after the worker is gone.
  struct Failures;

  void Run(const std::stop_token& stop);
  bool WaitForADueJob(std::unique_lock<std::mutex>& hold, const std::stop_token& stop);

  std::shared_ptr<Failures> failures;
  std::mutex mutex;
  std::condition_variable_any changed;
  std::optional<Waiting> waiting;
  bool working = false;
  std::jthread thread;  // Last, so that it starts after the rest and ends before it.
};
