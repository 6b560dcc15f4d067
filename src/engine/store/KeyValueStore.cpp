#include "engine/store/KeyValueStore.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/core/Fault.h"
#include "engine/core/Text.h"
#include "engine/store/Database.h"
#include "engine/store/FolderLock.h"
#include "engine/store/LogFolder.h"

namespace {

constexpr const char* kStoreFileName = "store.db";

/// Moves the file and its log to the first free name of "store.db.damaged-1", "-2" and so on.
std::filesystem::path SetAside(const std::filesystem::path& file) {
  std::string target;
  int number = 1;
  do {
    target = fmt::format("{}.damaged-{}", file.string(), number++);
  } while (std::filesystem::exists(target));

  for (const char* suffix : {"-shm", "-wal", ""}) {
    const std::string source = file.string() + suffix;
    if (std::filesystem::exists(source)) std::filesystem::rename(source, target + suffix);
  }
  return target;
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() {
  static KeyValueStore store;
  return store;
}

KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

std::optional<std::string> KeyValueStore::Open(const std::filesystem::path& dataFolder) {
  Close();
  try {
    lock = std::make_unique<FolderLock>(dataFolder);
  } catch (const std::runtime_error& error) {
    return error.what();
  }

  try {
    folder = dataFolder;
    ReadOrSetAside();
  } catch (const std::runtime_error& error) {
    Close();
    return fmt::format("Cannot open the saved game in {}: {}.", dataFolder.string(), error.what());
  }
  return std::nullopt;
}

void KeyValueStore::ReadOrSetAside() {
  try {
    Read();
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    std::map<std::string, std::string, std::less<>> readable = ReadWhatIsLeft();
    logFolder.reset();
    database.reset();
    const std::filesystem::path keptAs = SetAside(folder / kStoreFileName);
    Read();
    Restore(std::move(readable));
    Console::Warning("The saved game is damaged ({}). It is kept as {}; {} of its entries could be read and go on.",
                     error.what(), keptAs.string(), salvage->entries.size());
  }
}

// A damaged index or a damaged page of the table leaves the rest of the rows readable by a plain scan: from the
// front up to the damage, and from the back down to it.
std::map<std::string, std::string, std::less<>> KeyValueStore::ReadWhatIsLeft() {
  std::map<std::string, std::string, std::less<>> readable;
  if (!database) return readable;
  for (const char* order : {"ASC", "DESC"}) {
    const std::string scan = fmt::format("SELECT key, value FROM entries NOT INDEXED ORDER BY rowid {}", order);
    for (Database::Row& row : database->QueryUntilFailure(scan)) readable.emplace(row[0], std::move(row[1]));
  }
  return readable;
}

void KeyValueStore::Restore(std::map<std::string, std::string, std::less<>> readable) {
  salvage = Salvage{};
  for (auto& [key, value] : readable) {
    salvage->entries.push_back(key);
    SetText(key, std::move(value));
  }
  if (!Flush()) throw DatabaseError("what could be read of the damaged store cannot be written", false);
}

void KeyValueStore::Read() {
  database = std::make_unique<Database>(folder / kStoreFileName);
  database->Verify();
  // A write, so that a read-only file is found out now and not after an evening's play.
  database->Transaction([this] {
    database->Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    database->Run("PRAGMA user_version = 1");
  });
  for (Database::Row& row : database->Query("SELECT key, value FROM entries")) values[row[0]] = std::move(row[1]);
  FoldLogElsewhere();
}

// Folding the log into the file waits for the disk twice, which a frame's commit should not do.
// Where that cannot be, each commit that finds the log long folds it, as the library does by itself.
void KeyValueStore::FoldLogElsewhere() {
  if (!LogFolder::Possible()) return;
  try {
    logFolder = std::make_unique<LogFolder>(folder / kStoreFileName);
  } catch (const DatabaseError& error) {
    Console::Warning("Each commit of the saved game folds its log in {}: {}.", folder.string(), error.what());
    return;
  }
  database->OnCommit([this](int pagesInLog) {
    if (logFolder) logFolder->Committed(pagesInLog);
  });
}

void KeyValueStore::FoldLogHere() {
  database->OnCommit(nullptr);
  logFolder.reset();
}

void KeyValueStore::Close() {
  Flush();
  logFolder.reset();
  database.reset();
  lock.reset();
  folder.clear();
  values.clear();
  changedKeys.clear();
  salvage.reset();
  failure.reset();
}

bool KeyValueStore::Has(std::string_view key) const { return values.contains(key) || composers.contains(key); }

std::string KeyValueStore::GetText(std::string_view key) {
  Compose(key);
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) { return TryParseInt(GetText(key)).value_or(fallback); }

void KeyValueStore::SetText(std::string_view key, std::string text) {
  DropComposer(key);
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  if (!isNew && entry->second == text) return;
  entry->second = std::move(text);
  changedKeys.emplace(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) { SetText(key, std::to_string(value)); }

void KeyValueStore::SetTextLazily(std::string_view key, std::function<std::string()> compose) {
  composers[std::string(key)] = std::move(compose);
}

void KeyValueStore::Delete(std::string_view key) {
  DropComposer(key);
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void KeyValueStore::Compose(std::string_view key) {
  const auto found = composers.find(key);
  if (found == composers.end()) return;
  const auto taken = composers.extract(found);
  Guarded([&] { SetText(taken.key(), taken.mapped()()); });
}

void KeyValueStore::DropComposer(std::string_view key) {
  if (const auto found = composers.find(key); found != composers.end()) composers.erase(found);
}

bool KeyValueStore::Flush() {
  while (!composers.empty()) Compose(composers.begin()->first);
  if (changedKeys.empty()) return true;

  try {
    if (database) database->Transaction([this] { WriteChanges(); });
  } catch (const DatabaseError& error) {
    if (!failure) Console::Error("Cannot save to {}: {}. The game keeps trying.", folder.string(), error.what());
    failure = Failure{.message = error.what(), .diskFull = error.full};
    return false;
  }
  changedKeys.clear();
  failure.reset();
  if (const auto problem = logFolder ? logFolder->TakeProblem() : std::nullopt) {
    Console::Warning("Each commit of the saved game folds its log in {} from now on: {}.", folder.string(), *problem);
    FoldLogHere();
  }
  return true;
}

void KeyValueStore::WriteChanges() {
  for (const std::string& key : changedKeys) {
    if (const auto found = values.find(key); found != values.end()) {
      database->Run("INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2",
                    {key, found->second});
    } else {
      database->Run("DELETE FROM entries WHERE key = ?", {key});
    }
  }
}
