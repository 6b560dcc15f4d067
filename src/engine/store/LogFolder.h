// Folds the store's write-ahead log into its file on a thread of its own, so that a frame's commit does not wait for
// the disk, and soon after each commit, so that damage to the log costs no more than the last moments of play.
#pragma once

#include <chrono>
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
  using Clock = std::chrono::steady_clock;

  /// The log's length in pages from which it is folded at once.
  static constexpr int kFoldAfterPages = Database::kFoldAfterPages;
  /// How long a commit stays in the log at most before it is folded, give or take the time that a fold takes.
  static constexpr Clock::duration kFoldWithin = std::chrono::seconds(1);

  /// Opens a connection of its own to the store's file. Throws a DatabaseError.
  explicit LogFolder(const std::filesystem::path& file);
  /// Waits for a fold under way.
  ~LogFolder();

  /// Whether the library lets a second thread have a connection of its own.
  static bool Possible();

  /// Told by the writing connection after each commit; wakes the thread if the log has grown long, and otherwise
  /// has it fold what the log holds once the first commit since the last fold is kFoldWithin old.
  void Committed(int pagesInLog);
  /// Why the last fold failed, once; nothing while the folds succeed. The next fold is tried all the same.
  std::optional<std::string> TakeProblem();

 private:
  void Run(const std::stop_token& stop);
  /// Waits until a fold is due; false once the thread is to stop.
  bool WaitForAFold(std::unique_lock<std::mutex>& hold, const std::stop_token& stop);
  void Fold();

  Database database;
  std::mutex mutex;
  std::condition_variable_any wake;
  /// When the oldest commit that the log holds unfolded falls due; nothing while the log holds none.
  std::optional<Clock::time_point> foldBy;
  bool longLog = false;
  std::optional<std::string> problem;
  std::jthread thread;  // Last, so that it starts after the rest and ends before it.
};
