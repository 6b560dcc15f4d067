// Folds the store's write-ahead log into its file on a thread of its own, so that a frame's commit does not wait for
// the disk when the log has grown long.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "engine/store/Database.h"

class LogFolder {
 public:
  /// The log's length in pages from which it is folded, as the library would on its own.
  static constexpr int kFoldAfterPages = 1000;

  /// Opens a connection of its own to the store's file. Throws a DatabaseError.
  explicit LogFolder(const std::filesystem::path& file);
  /// Waits for a fold under way.
  ~LogFolder();

  /// Whether the library lets a second thread have a connection of its own.
  static bool Possible();

  /// Told by the writing connection after each commit; wakes the thread if the log has grown long.
  void Committed(int pagesInLog);
  /// Why the last fold failed, once; nothing while the folds succeed. The next fold is tried all the same.
  std::optional<std::string> TakeProblem();

 private:
  void Run(const std::stop_token& stop);

  Database database;
  std::mutex mutex;
  std::condition_variable_any wake;
  bool due = false;
  std::optional<std::string> problem;
  std::jthread thread;  // Last, so that it starts after the rest and ends before it.
};
