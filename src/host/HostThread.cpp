/*
 * Passes jobs from the main thread to a worker and back. Serve queues them in waiting, Update
 * moves those due across under the lock, Run carries them out, and a later Update frees them.
 */
#include "host/HostThread.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/window/Application.h"

HostThread::HostThread(Mishaps& mishaps) : mishaps(mishaps), thread([this] { Run(); }) {}

HostThread::~HostThread() {
  {
    const std::scoped_lock lock(mutex);
    // Jobs not yet due are moved too, so closing does not wait for their time.
    std::ranges::move(waiting, std::back_inserter(due));
    isClosing = true;
  }
  changed.notify_all();
  thread.join();
}

void HostThread::Serve(std::string_view operation, float seconds, Work work) {
  Mishap mishap = mishaps.Take(operation);
  const double dueTime = Time::RealTime() + seconds + mishap.lateSeconds;
  waiting.push_back({dueTime, std::move(mishap), std::move(work)});
}

void HostThread::Update() {
  if (waiting.empty()) return;
  // Puts the due jobs at the end, with both groups still in order.
  const auto dueNow =
      std::ranges::stable_partition(waiting, [](const Job& job) { return job.dueTime > Time::RealTime(); });

  std::unique_lock lock(mutex);
  finished.clear();
  std::ranges::move(dueNow, std::back_inserter(due));
  waiting.erase(dueNow.begin(), dueNow.end());
  changed.notify_all();
  if (Application::IsHeadless()) changed.wait(lock, [this] { return due.empty(); });
}

void HostThread::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return isClosing || !due.empty(); });
    // Reached only when closing, after the queue has been emptied.
    if (due.empty()) return;
    Job& job = due.front();
    const int answerCount = isClosing ? 0 : job.mishap.twice ? 2 : 1;

    // Update can add jobs meanwhile; appending to a deque leaves the reference to its front valid.
    lock.unlock();
    const Action answer = job.work(job.mishap);
    for (int i = 0; i < answerCount; ++i) answer();
    lock.lock();

    finished.push_back(std::move(job));
    due.pop_front();
    changed.notify_all();
  }
}
