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
  if (pagesInLog < kFoldAfterPages) return;
  {
    const std::lock_guard hold(mutex);
    due = true;
  }
  wake.notify_one();
}

std::optional<std::string> LogFolder::TakeProblem() {
  const std::lock_guard hold(mutex);
  return std::exchange(problem, std::nullopt);
}

void LogFolder::Run(const std::stop_token& stop) {
  std::unique_lock hold(mutex);
  while (wake.wait(hold, stop, [this] { return due; })) {
    due = false;
    hold.unlock();
    std::optional<std::string> failure;
    try {
      database.FoldLog();
    } catch (const DatabaseError& error) {
      failure = error.what();
    }
    hold.lock();
    if (failure) problem = std::move(failure);
  }
}
