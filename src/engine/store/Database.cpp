#include "engine/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <optional>

namespace {

/// How long a statement waits for another process to finish writing.
constexpr int kBusyMilliseconds = 2000;

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row(sqlite3_column_count(statement));
  for (int column = 0; column < static_cast<int>(row.size()); ++column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    if (bytes) row[column].assign(bytes, sqlite3_column_bytes(statement, column));
  }
  return row;
}

/// What stands under the name of the file or of one that the library keeps beside it, where it is not a regular file;
/// nothing where nothing does. The library would follow a link and wait on a pipe. (Its own flag against links refuses
/// a link anywhere along the path, such as a data folder kept elsewhere.) A folder there refuses the opening; a link, a
/// pipe or a device is no database at all, and counts as a damaged one. A folder under any of the names is told first,
/// so that a file is never set aside as damaged by an opening that the folder refuses all the same.
std::optional<DatabaseError> NotARegularFile(const std::filesystem::path& file) {
  using std::filesystem::file_type;
  std::optional<DatabaseError> odd;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::string name = file.string() + suffix;
    std::error_code unknown;
    const file_type type = std::filesystem::symlink_status(name, unknown).type();
    if (type == file_type::directory) return DatabaseError(fmt::format("{} is a folder, not a file", name), false);
    if (!odd && type != file_type::regular && type != file_type::not_found && type != file_type::none) {
      odd.emplace(fmt::format("{} is not a regular file", name), true);
    }
  }
  return odd;
}

/// Whether the file, its log, the log's index and their folder may all be written, as far as they are there.
bool MayBeWritten(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  if (access(folder.c_str(), W_OK) != 0) return false;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string name = file.string() + suffix;
    if (access(name.c_str(), W_OK) != 0 && errno != ENOENT) return false;
  }
  return true;
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access)
    : file(file), connection(nullptr, sqlite3_close_v2) {
  std::error_code unknown;
  if (std::filesystem::is_directory(file, unknown)) {
    // The library would say no more than that it cannot open it.
    throw DatabaseError(fmt::format("{} is a folder, not a file", file.string()), false);
  }
  if (const std::optional<DatabaseError> odd = NotARegularFile(file)) throw *odd;
  // Asked before the library opens them, as it makes an empty log or index that it can only read as writable as the
  // file, which a start that had found them read-only could then take for a header that forbids writes.
  writable = access == Access::ReadWrite && MayBeWritten(file);
  sqlite3* opened = nullptr;
  const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
  connection.reset(opened);
  // Before the header is read, this tells whether the library could open the file for writing.
  writable = writable && opened && sqlite3_db_readonly(opened, "main") == 0;
  Check(result);
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  if (access == Access::ReadOnly) return;

  // With a write-ahead log a commit is whole or absent after a kill or a power cut, without waiting for the disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  // A freed page is blanked: where the header is lost, a scan of the pages could not tell its rows from live ones.
  Run("PRAGMA secure_delete = ON");
}

void Database::RefuseAFolder(const std::filesystem::path& file) {
  if (const std::optional<DatabaseError> odd = NotARegularFile(file); odd && !odd->damaged) throw *odd;
}

int Database::Run(std::string_view sql, Parameters parameters) {
  Query(sql, parameters);
  return sqlite3_changes(connection.get());
}

std::vector<Database::Row> Database::Query(std::string_view sql, Parameters parameters) {
  const Statement statement = Prepare(sql, parameters);
  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
  if (result != SQLITE_DONE) Check(result);
  return rows;
}

std::vector<Database::Row> Database::QueryUntilFailure(std::string_view sql) {
  std::vector<Row> rows;
  try {
    const Statement statement = Prepare(sql, {});
    while (sqlite3_step(statement.get()) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
  } catch (const DatabaseError&) {
    // What was read stands; the rest of the file is beyond reach.
  }
  return rows;
}

void Database::Transaction(const std::function<void()>& changes) {
  Run("BEGIN IMMEDIATE");
  try {
    changes();
    Run("COMMIT");
  } catch (...) {
    // Some errors have rolled back by themselves, so this one is allowed to fail.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Verify() {
  // The quick check would not hold each index against its table, and a key that its index has lost is neither found,
  // nor replaced, nor deleted.
  const std::string verdict = Query("PRAGMA integrity_check(1)").at(0).at(0);
  if (verdict != "ok") Fail(fmt::format("database disk image is malformed: {}", verdict), true);
}

void Database::OnCommit(std::function<void(int pagesInLog)> function) {
  committed = std::move(function);
  if (!committed) {
    sqlite3_wal_autocheckpoint(connection.get(), kFoldAfterPages);
    return;
  }
  const auto tell = [](void* database, sqlite3*, const char*, int pages) {
    static_cast<Database*>(database)->committed(pages);
    return SQLITE_OK;
  };
  sqlite3_wal_hook(connection.get(), tell, this);
}

bool Database::FoldLog() {
  int pagesInLog = 0;
  int folded = 0;
  const int result =
      sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pagesInLog, &folded);
  if (result == SQLITE_BUSY) return false;  // Another connection is folding it.
  Check(result);
  return pagesInLog > 0 && folded == pagesInLog;
}

bool Database::RestartLog() {
  sqlite3_busy_timeout(connection.get(), 0);
  const int result = sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(connection.get(), kBusyMilliseconds);
  if ((result & 0xff) == SQLITE_BUSY) return false;
  Check(result);
  try {
    const std::string version = Query("PRAGMA user_version").at(0).at(0);
    Run("PRAGMA user_version = " + version);  // A number that the file holds, not outside input.
    Run("COMMIT");
  } catch (...) {
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  return true;
}

Database::Statement Database::Prepare(std::string_view sql, Parameters parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
  Statement statement(prepared, sqlite3_finalize);

  int mark = 1;
  for (const std::string_view value : parameters) {
    const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    Check(sqlite3_bind_text64(prepared, mark++, text, value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  return statement;
}

void Database::Fail(const std::string& message, bool damaged, bool full, bool refused) {
  // Closing folds the log into the file. A damaged pair is left as it is, for whoever tries to rescue it.
  if (damaged || refused) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  throw DatabaseError(message, damaged, full, refused);
}

void Database::Check(int result) {
  if (result == SQLITE_OK) return;
  // The primary code: a full disk may come as an I/O error of a write, or of growing the log's index.
  const int primary = result & 0xff;
  const int system = sqlite3_system_errno(connection.get());
  const bool full = primary == SQLITE_FULL || (primary == SQLITE_IOERR && (system == ENOSPC || system == EDQUOT));
  // A header whose write version is past the library's forbids writes as a read-only file does: the two are told
  // apart by the files themselves. Where the folder is what cannot be written, the code is another kind of read-only.
  const bool headerForbidsWrites = sqlite3_extended_errcode(connection.get()) == SQLITE_READONLY && writable;
  const std::string message = full                  ? "the disk is full"
                              : headerForbidsWrites ? "its header forbids writing to it"
                                                    : sqlite3_errmsg(connection.get());
  Fail(message, primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB, full,
       primary == SQLITE_ERROR || headerForbidsWrites);
}
