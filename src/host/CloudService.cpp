/*
 * Serves values and documents from an SQLite database. The public methods wrap their SQL in a
 * function, which Request queues on the HostThread; there it runs on the connection from Connect,
 * and the completion is posted to the main thread. The database is touched only inside those jobs,
 * so it needs no lock. A DatabaseError reaches the caller as the result's error text.
 */
#include "host/CloudService.h"

#include "engine/core/MainThread.h"
#include "engine/store/Database.h"
#include "host/HostThread.h"

namespace {

// Finding nothing is not an error: the result then has neither json nor error.
CloudResult FirstOf(const std::vector<Database::Row>& rows) {
  return rows.empty() ? CloudResult{} : CloudResult{.json = rows.front().at(0)};
}

CloudResult ReadDocument(Database& database, std::string_view collection, std::string_view id) {
  return FirstOf(database.Query("SELECT json FROM documents WHERE collection = ? AND id = ?", {collection, id}));
}

}  // namespace

CloudService::CloudService(HostThread& thread, std::filesystem::path file) : thread(thread), file(std::move(file)) {}
// Defined here because the header only declares Database, and unique_ptr needs the whole type to
// delete it.
CloudService::~CloudService() = default;

void CloudService::GetValue(std::string path, Completion done) {
  // Captures copies, since the job runs after this method has returned.
  const auto read = [=](Database& db) { return FirstOf(db.Query("SELECT json FROM tree WHERE path = ?", {path})); };
  Request("GetValue", read, std::move(done));
}

void CloudService::SetValue(std::string path, std::string json, Completion done) {
  const auto write = [=](Database& db) {
    return CloudResult{.written = db.Run("REPLACE INTO tree VALUES (?, ?)", {path, json}) > 0};
  };
  Request("SetValue", write, std::move(done));
}

void CloudService::RemoveValue(std::string path) {
  const auto remove = [=](Database& db) {
    return CloudResult{.written = db.Run("DELETE FROM tree WHERE path = ?", {path}) > 0};
  };
  Request("RemoveValue", remove, nullptr);
}

void CloudService::GetDocument(std::string collection, std::string id, Completion done) {
  const auto read = [=](Database& db) { return ReadDocument(db, collection, id); };
  Request("GetDocument", read, std::move(done));
}

void CloudService::SetDocument(std::string collection, std::string id, std::string json) {
  const auto write = [=](Database& db) {
    return CloudResult{.written = db.Run("REPLACE INTO documents VALUES (?, ?, ?)", {collection, id, json}) > 0};
  };
  Request("SetDocument", write, nullptr);
}

void CloudService::AddField(std::string collection, std::string id, std::string field, std::string value,
                            Completion done) {
  const auto add = [=](Database& db) {
    // Check and change are one statement, so another game sharing the file cannot slip in between.
    // Adding b with value x to {"a":1} gives {"a":1,"b":"x"}; a second try matches no row and
    // changes nothing.
    const int changed = db.Run(
        "UPDATE documents SET json = json_set(json, ?3, ?4) "
        "WHERE collection = ?1 AND id = ?2 AND json_type(json, ?3) IS NULL",
        {collection, id, "$." + field, value});
    // Read back either way, so a caller who came too late sees the value that is there. A missing
    // document gives no json.
    return CloudResult{.json = ReadDocument(db, collection, id).json, .written = changed > 0};
  };
  Request("AddField", add, std::move(done));
}

void CloudService::Request(std::string_view operation, std::function<CloudResult(Database&)> work, Completion done) {
  thread.Serve(operation, 0, [this, work = std::move(work), done = std::move(done)](const Mishap& mishap) -> Action {
    // Stands only if the work is skipped; otherwise the work's result replaces it, error included.
    CloudResult result{.error = mishap.cancels ? "The request was cancelled." : "The cloud is out of reach."};
    try {
      if (!mishap.fails && !mishap.cancels) result = work(Connect());
    } catch (const DatabaseError& failure) {
      result.error = failure.what();
    }
    // The reference to done holds because HostThread keeps the job until its answers are given. A
    // mishap with twice set runs this step two times, so each run posts its own copy.
    return [&done, result] {
      if (done) MainThread::Post([done, result] { done(result); });
    };
  });
}

Database& CloudService::Connect() {
  if (database) return *database;
  auto opened = std::make_unique<Database>(file.empty() ? ":memory:" : file);
  opened->Run("CREATE TABLE IF NOT EXISTS tree (path TEXT PRIMARY KEY, json TEXT NOT NULL)");
  opened->Run(
      "CREATE TABLE IF NOT EXISTS documents "
      "(collection TEXT, id TEXT, json TEXT NOT NULL, PRIMARY KEY (collection, id))");
  // Kept only once both tables exist; if a statement throws, the next request opens the database
  // afresh.
  database = std::move(opened);
  return *database;
}
