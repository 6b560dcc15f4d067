#include "engine/store/LogFolder.h"

#include <sqlite3.h>

LogFolder::LogFolder(const std::filesystem::path& file)
    : database(file), thread([this](const std::stop_token& stop) { Run(stop); }) {}

LogFolder::~LogFolder() {
  thread.request_stop();
  if (thread.joinable()) thread.join();
}

bool LogFolder::Possible() { return sqlite3_threadsafe() != 0; }

void LogFolder::Committed(int pagesInLog) {
  bool wakeNow = false;
  {
    const std::lock_guard hold(mutex);
    if (!foldBy) {
      foldBy = Clock::now() + kFoldWithin;
      wakeNow = true;  // To wait for that moment.
    }
    if (pagesInLog >= kFoldAfterPages && !longLog) {
      longLog = true;
      wakeNow = true;
    }
  }
  if (wakeNow) wake.notify_one();
}

std::optional<std::string> LogFolder::TakeProblem() {
  const std::lock_guard hold(mutex);
  return std::exchange(problem, std::nullopt);
}

void LogFolder::Run(const std::stop_token& stop) {
  std::unique_lock hold(mutex);
  while (WaitForAFold(hold, stop)) {
    foldBy.reset();
    longLog = false;
    hold.unlock();
    std::optional<std::string> failure;
    try {
      Fold();
    } catch (const DatabaseError& error) {
      failure = error.what();
    }
    hold.lock();
    if (failure) problem = std::move(failure);
  }
}

bool LogFolder::WaitForAFold(std::unique_lock<std::mutex>& hold, const std::stop_token& stop) {
  if (!wake.wait(hold, stop, [this] { return foldBy.has_value(); })) return false;
  wake.wait_until(hold, stop, *foldBy, [this] { return longLog; });
  return !stop.stop_requested();
}

void LogFolder::Fold() {
  if (database.FoldLog()) database.RestartLog();
}
