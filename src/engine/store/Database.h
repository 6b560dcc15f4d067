// A SQLite file behind a small text-only interface, so that nobody else has to include SQLite.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// Thrown by every operation of a Database that fails.
class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& message, bool damaged, bool full = false, bool refused = false)
      : std::runtime_error(message), damaged(damaged), full(full), refused(refused) {}

  /// The file is corrupt or no database at all, as opposed to busy, full or out of reach.
  const bool damaged;
  /// The disk has no room left.
  const bool full;
  /// The file's header or schema refuses what was asked, where every whole file takes it: a write that the header
  /// forbids though the file, its log and its folder may all be written, a file format that the library does not
  /// know, or a table or column that is not there as named. SQL that is wrong in itself is refused too.
  const bool refused;
};

/// One connection, for one thread at a time. Several processes may share the file.
class Database {
 public:
  /// The values of a statement's `?` marks. Outside input goes here, never into the SQL.
  using Parameters = std::initializer_list<std::string_view>;
  using Row = std::vector<std::string>;

  enum class Access { ReadWrite, ReadOnly };

  /// The log's length in pages from which it is folded into the file, by whoever folds it.
  static constexpr int kFoldAfterPages = 1000;

  /// Opens the file, or creates it. Read-only, it must exist and is left as it is, with its log.
  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);
  /// Throws, as opening the file would, where a folder stands under its name or one that the library keeps beside it.
  static void RefuseAFolder(const std::filesystem::path& file);

  /// Runs one statement and returns how many rows it changed.
  int Run(std::string_view sql, Parameters parameters = {});
  std::vector<Row> Query(std::string_view sql, Parameters parameters = {});
  /// The rows that come before the first error, for reading what is left of a damaged file.
  std::vector<Row> QueryUntilFailure(std::string_view sql);

  /// Keeps everything that `changes` does, or, if it or the commit throws, nothing.
  void Transaction(const std::function<void()>& changes);

  /// Reads the whole file and throws if any of it is damaged.
  void Verify();

  /// After each commit, tells `committed` how many pages the log holds, and leaves folding the log into the file to
  /// whoever calls FoldLog. Without a function, each commit that finds the log long folds it itself, as at first.
  void OnCommit(std::function<void(int pagesInLog)> committed);
  /// Copies into the file what the log holds, as far as no reader still needs the older pages, without waiting for
  /// a writer. Safe from any connection at any moment: a kill or a power cut halfway loses nothing. Returns whether
  /// the file now holds all that the log does.
  bool FoldLog();
  /// Has the log written again from its beginning, once FoldLog has folded it all, with a write that changes nothing.
  /// The first commit after a log that was folded whole waits for the disk to hold the log's new header; this takes
  /// that wait. Gives way at once to a writer at work, whose commit then does it; returns whether it did. A writer
  /// that comes while it writes waits for it.
  bool RestartLog();

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement Prepare(std::string_view sql, Parameters parameters);
  [[noreturn]] void Fail(const std::string& message, bool damaged, bool full = false, bool refused = false);
  void Check(int result);

  std::filesystem::path file;
  /// Whether the library opened the file for writing, and it, its log and their folder could all be written then.
  bool writable = false;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
  std::function<void(int)> committed;
};
