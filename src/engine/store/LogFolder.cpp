/*
 * Each commit hands the worker a fold with a due time, run over a second connection.
 */
#include "engine/store/LogFolder.h"

#include <sqlite3.h>

LogFolder::LogFolder(const std::filesystem::path& file, StoreWorker::Tell tell)
    : database(file), worker(std::move(tell)) {}

bool LogFolder::Possible() { return sqlite3_threadsafe() != 0; }

void LogFolder::Committed(int pagesInLog) {
  const Clock::time_point now = Clock::now();
  worker.Hand([this] { Fold(); }, pagesInLog >= kFoldAfterPages ? now : now + kFoldWithin);
}

// Unless FoldLog returns true, the log is not restarted until a later fold.
void LogFolder::Fold() {
  if (database.FoldLog()) database.RestartLog();
}
