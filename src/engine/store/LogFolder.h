// Folds the store's write-ahead log into its file on a thread of its own, so that a frame's commit does not wait for
// the disk, and soon after each commit, so that damage to the log costs no more than the last moments of play.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/store/Database.h"
#include "engine/store/StoreWorker.h"

class LogFolder {
 public:
  using Clock = StoreWorker::Clock;

  /// The log's length in pages from which it is folded at once.
  static constexpr int kFoldAfterPages = Database::kFoldAfterPages;
  /// How long a commit stays in the log at most before it is folded, give or take the time that a fold takes.
  static constexpr Clock::duration kFoldWithin = std::chrono::seconds(1);

  /// Opens a connection of its own to the store's file. Throws a DatabaseError. A fold that fails is told through
  /// `tell`, on the main thread, and the next commit has the next one tried.
  LogFolder(const std::filesystem::path& file, StoreWorker::Tell tell);

  /// Whether the library lets a second thread have a connection of its own.
  static bool Possible();

  /// Told by the writing connection after each commit; has the log folded at once if it has grown long, and otherwise
  /// once the first commit since the last fold is kFoldWithin old.
  void Committed(int pagesInLog);

 private:
  void Fold();

  Database database;
  StoreWorker worker;  // After the database, so that it stops before the database closes.
};
