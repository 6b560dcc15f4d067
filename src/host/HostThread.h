// The thread on which the host does its work and gives its answers, as a phone's services do.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Object.h"
#include "host/Mishaps.h"

class HostThread {
 public:
  /// Does a job, and returns the step that gives the answer. Both run on the host's thread.
  using Work = std::function<Action(const Mishap&)>;

  explicit HostThread(Mishaps& mishaps);
  /// Finishes every job, so that an upload begun just before quitting arrives, but answers none.
  ~HostThread();

  /// Has the work done after `seconds` of the engine's real time. Jobs due together are done in order.
  void Serve(std::string_view operation, float seconds, Work work);

  /// Hands over what has fallen due. A headless run waits for the answers, which keeps it repeatable.
  void Update();

 private:
  struct Job {
    double dueTime;
    Mishap mishap;
    Work work;
  };

  void Run();

  Mishaps& mishaps;
  std::vector<Job> waiting;  ///< Main thread only.

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> due;        ///< The front one stays here while it is worked on.
  std::vector<Job> finished;  ///< Freed by the main thread, where their callbacks belong.
  bool isClosing = false;
  std::thread thread;
};
