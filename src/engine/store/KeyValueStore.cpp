#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/Fault.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/store/Database.h"
#include "engine/store/FolderLock.h"
#include "engine/store/KeptAside.h"
#include "engine/store/LogFolder.h"
#include "engine/store/PageScan.h"
#include "engine/store/RegularFile.h"
#include "engine/store/StoreFileLock.h"
#include "engine/store/StoreWay.h"
#include "engine/store/StoreWorker.h"
#include "engine/store/WholeFile.h"

namespace {

constexpr const char* kEntriesTable = "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
/// The kept-aside files whose rows the store has taken, so that a salvage that did not finish is tried again.
constexpr const char* kSalvagedTable = "CREATE TABLE IF NOT EXISTS salvaged (file TEXT PRIMARY KEY)";
/// What the player is to be told of a salvage, from its commit until they have seen it: the keys as JSON lists.
constexpr const char* kUntoldSalvageTable =
    "CREATE TABLE IF NOT EXISTS untold_salvage (file TEXT PRIMARY KEY, entries TEXT NOT NULL, lost TEXT NOT NULL)";
/// A notice lists keys, a few dozen in a player's store: this is far above any, and costs nothing to read at a start.
constexpr int64_t kMostNoticeLength = 1 << 20;
/// The library's own reading of the table is newer than any copy that a scan of the pages finds.
constexpr int kLibraryAge = std::numeric_limits<int>::max();

/// Moves the file and its log to the next name for a file set aside, so that no stale log is laid over it.
std::filesystem::path SetAside(const std::filesystem::path& file) {
  const std::filesystem::path target = NextKeptAsName(file, true);
  for (const char* suffix : {"-shm", "-wal", ""}) {
    const std::string source = file.string() + suffix;
    // A link is moved itself, never what it leads to.
    if (std::filesystem::exists(std::filesystem::symlink_status(source))) {
      std::filesystem::rename(source, target.string() + suffix);
    }
  }
  return target;
}

/// Where the file's header names its formats for writing and for reading: 2 each for a file that keeps a log.
constexpr off_t kVersionsAt = 18;
constexpr char kLogVersion = 2;

/// Whether the file's header says that it keeps a log, as the store always does; not where it cannot be read.
bool KeepsALog(const std::filesystem::path& file) {
  const RegularFile opened = OpenRegularFile(file, O_RDONLY);
  if (opened.descriptor < 0) return false;
  std::array<char, 2> versions{};
  const ssize_t got = ::pread(opened.descriptor, versions.data(), versions.size(), kVersionsAt);
  ::close(opened.descriptor);
  return got == static_cast<ssize_t>(versions.size()) && versions[0] == kLogVersion && versions[1] == kLogVersion;
}

/// The library plays a journal back into the store before it reads the store's log, and would wait on a pipe there
/// and refuse a link. The store keeps a log and never a journal, so whatever else stands there holds nothing of it:
/// it is moved aside, and the store opens as it is. So is a journal beside a file whose header says that it keeps a
/// log: another program's, or another file's, it would be laid over pages that it knows nothing of. A folder there
/// refuses the opening as before.
void SetAsideAnOddJournal(const std::filesystem::path& file) {
  using std::filesystem::file_type;
  const std::filesystem::path journal = file.string() + "-journal";
  std::error_code error;
  const file_type type = std::filesystem::symlink_status(journal, error).type();
  if (type == file_type::regular) {
    if (KeepsALog(file)) KeepAside(journal, "is no journal of the saved game, which keeps a log instead");
    return;
  }
  if (type == file_type::directory || type == file_type::not_found || type == file_type::none) return;
  KeepAside(journal, "is not a regular file, and no journal of the saved game");
}

/// The library takes an empty file for a new store, but the game never leaves one behind (see `Create`): an empty
/// file is one that has lost all it held.
bool IsEmptyFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0;
}

/// A log that lost its file holds nothing of the store: the library removes it where it makes the file in place, and
/// would lay it over a finished new one. It goes first, so that the new store is made, and held, as any other; what
/// is no regular file there is no log, and the opening says so.
void RemoveALogThatLostItsFile(const std::filesystem::path& file) {
  const std::filesystem::path log = file.string() + "-wal";
  std::error_code error;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(log, error))) std::filesystem::remove(log);
}

/// The name under which `Create` makes a new store.
std::filesystem::path NewStoreName(const std::filesystem::path& file) { return file.string() + ".new"; }

/// Makes a new store under another name and moves it into place once its header and tables are in the file, so that
/// a start killed halfway leaves no empty one. What an earlier start left under that name or beside it is removed
/// first (a link itself), but a folder there refuses the start, as one under the store's own names does, and so does
/// a link that the way from `link` to the store runs through. The new store is held before it is moved in, so that no
/// other game ever finds it unheld.
std::unique_ptr<StoreFileLock> Create(const std::filesystem::path& file, const std::filesystem::path& link) {
  const std::filesystem::path draft = NewStoreName(file);
  RefuseWhatMustNotBeMoved(link, draft);
  std::error_code error;
  for (const char* suffix : {"-shm", "-wal", ""}) std::filesystem::remove(draft.string() + suffix, error);
  SetAsideAnOddJournal(draft);
  {
    Database created(draft);
    created.Run(kEntriesTable);
    created.Run(kSalvagedTable);
  }  // Closing it folds its log into it.
  std::unique_ptr<StoreFileLock> held = StoreFileLock::HoldNewStore(draft, file);
  std::filesystem::rename(draft, file);
  return held;
}

/// The keys of a notice as `Restore` writes them: a list of texts, and nothing else.
std::optional<std::vector<std::string>> ReadKeys(const std::string& text) {
  try {
    const json::Value list = json::Value::Parse(text);
    if (!list.IsArray()) return std::nullopt;
    std::vector<std::string> keys;
    for (const json::Value& key : list.Items()) {
      if (!key.IsString()) return std::nullopt;
      keys.push_back(key.AsString());
    }
    return keys;
  } catch (const json::Error&) {
    return std::nullopt;
  }
}

/// Runs one of the ways of reading a damaged file. Whatever stops it, running out of memory among it, means that it
/// can read no more, and what it and the other ways read before goes on.
void ReadAsFarAsItGoes(const std::filesystem::path& keptAs, const std::function<void()>& read) {
  try {
    read();
  } catch (const DatabaseError&) {
    // The library does not open the file at all; its pages are read without it.
  } catch (const std::exception& error) {
    Console::Warning("Reading {} stopped: {}. What was read before it goes on.", keptAs.string(), error.what());
  }
}

}  // namespace

/// One copy of a row. Where a key is found more than once, the newest copy counts: the library's reading over a
/// scan's, a later frame of the log over an earlier one and over the file, and then the later row.
struct KeyValueStore::Found {
  std::string value;
  int age = 0;
  int64_t rowid = 0;

  bool IsNewerThan(const Found& other) const { return std::pair(age, rowid) > std::pair(other.age, other.rowid); }
};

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
    storeFile = StoreFileIn(folder);
    ReadOrSetAside();
  } catch (const StoreFileTaken& error) {
    Close();
    return error.what();
  } catch (const std::exception& error) {
    Close();
    return fmt::format("Cannot open the saved game in {}: {}.", dataFolder.string(), error.what());
  }
  return std::nullopt;
}

// The start asks of the file only what every whole store takes, so that a header or a schema that refuses it is damage
// like any other: a read-only folder or file, a lock that another process holds or a full disk are not.
void KeyValueStore::ReadOrSetAside() {
  try {
    Read();
  } catch (const DatabaseError& error) {
    if (!error.damaged && !error.refused) throw;
    // Where the new store is made, before this one is set aside.
    RefuseWhatMustNotBeMoved(folder / kStoreFileName, NewStoreName(storeFile));
    logFolder.reset();
    database.reset();
    // A schema may refuse a later reading: the rows read before it come again from the salvage, into the fresh file.
    values.clear();
    salvage.reset();
    const std::filesystem::path keptAs = SetAside(storeFile);
    Read();
    SalvageFrom(keptAs, fmt::format("The saved game is damaged ({})", error.what()));
    keptAsideLock.reset();
    return;
  }
  // Until one holds entries: an unfinished salvage that read nothing may be the newer of two.
  while (const std::optional<std::filesystem::path> keptAs = UnfinishedSalvage()) {
    SalvageFrom(*keptAs, "An earlier start could not finish reading the damaged saved game");
  }
  keptAsideLock.reset();
}

// A fresh store beside a kept-aside one that it never took rows from is what a salvage leaves that failed half-way,
// on a full disk or a kill. A store that holds entries was salvaged by an older build, or has been played since. Of
// the files that it never took, the newest counts, whichever numbers before it are gone.
std::optional<std::filesystem::path> KeyValueStore::UnfinishedSalvage() {
  if (!values.empty()) return std::nullopt;
  const auto kept = KeptAside(storeFile);
  for (auto newest = kept.rbegin(); newest != kept.rend(); ++newest) {
    const std::string name = newest->second.filename().string();
    if (database->Query("SELECT 1 FROM salvaged WHERE file = ?", {name}).empty()) return newest->second;
  }
  return std::nullopt;
}

void KeyValueStore::SalvageFrom(const std::filesystem::path& keptAs, const std::string& why) {
  std::vector<std::string> lost;
  Readable readable = ReadWhatIsLeft(keptAs, lost);
  try {
    Restore(std::move(readable), std::move(lost), keptAs);
  } catch (const DatabaseError& error) {
    // The kept-aside file still holds it all, and the next start reads it again.
    values.clear();
    changedKeys.clear();
    throw DatabaseError(fmt::format("{}. The damaged save is kept as {}, and the next start reads it again",
                                    error.what(), keptAs.filename().string()),
                        false, error.full);
  }
  TellWhatWasRead(keptAs, why);
}

// Only what is lost is an error; what the game recovers from is a warning, and the player is told either way.
void KeyValueStore::TellWhatWasRead(const std::filesystem::path& keptAs, const std::string& why) const {
  const std::string told = fmt::format("{}. It is kept as {}; ", why, keptAs.string());
  if (salvage->entries.empty()) return Console::Error("{}nothing in it could be read.", told);
  const std::string read = fmt::format("{}{} of its entries could be read and go on", told, salvage->entries.size());
  if (salvage->lost.empty()) return Console::Warning("{}.", read);
  Console::Error("{}, but not {}.", read, fmt::join(salvage->lost, ", "));
}

// The library reads what its own scan of the table still reaches, from the front up to the damage and from the back
// down to it; a damaged index costs nothing. Where the header or the schema is damaged it reads nothing, and a scan
// of the pages themselves finds the rows.
KeyValueStore::Readable KeyValueStore::ReadWhatIsLeft(const std::filesystem::path& keptAs,
                                                      std::vector<std::string>& lost) {
  Readable readable;
  const auto keep = [&](std::string key, Found found) {
    const auto known = readable.find(key);
    if (known == readable.end()) {
      readable.emplace(std::move(key), std::move(found));
    } else if (found.IsNewerThan(known->second)) {
      known->second = std::move(found);
    }
  };

  ReadAsFarAsItGoes(keptAs, [&] {
    Database file(keptAs, Database::Access::ReadOnly);
    for (const char* order : {"ASC", "DESC"}) {
      const std::string scan =
          fmt::format("SELECT key, value, rowid FROM entries NOT INDEXED ORDER BY rowid {}", order);
      for (Database::Row& row : file.QueryUntilFailure(scan)) {
        keep(std::move(row[0]),
             Found{.value = std::move(row[1]), .age = kLibraryAge, .rowid = TryParseInt64(row[2]).value_or(0)});
      }
    }
  });

  ReadAsFarAsItGoes(keptAs, [&] {
    PageScan scan = ScanPages(keptAs);
    for (ScannedRow& row : scan.rows) {
      keep(std::move(row.key), Found{.value = std::move(row.value), .age = row.age, .rowid = row.rowid});
    }
    for (std::string& key : scan.cut) {
      if (!readable.contains(key) && std::ranges::count(lost, key) == 0) lost.push_back(std::move(key));
    }
  });
  return readable;
}

// The rows, the note that they were taken and what the player is to be told are committed together: a salvage that
// fails leaves no trace but the kept-aside file, which the next start finds untaken, and one that is killed before the
// player has seen its notice tells it at the next start.
void KeyValueStore::Restore(Readable readable, std::vector<std::string> lost, const std::filesystem::path& keptAs) {
  salvage = Salvage{.lost = std::move(lost)};
  for (auto& [key, found] : readable) {
    salvage->entries.push_back(key);
    SetText(key, std::move(found.value));
  }
  const std::string file = keptAs.filename().string();
  salvage->file = file;
  database->Transaction([&] {
    WriteChanges();
    database->Run("INSERT OR IGNORE INTO salvaged VALUES (?)", {file});
    database->Run("DELETE FROM untold_salvage");  // A notice not yet seen gives way to the newer one.
    database->Run("INSERT INTO untold_salvage VALUES (?, ?, ?)",
                  {file, json::Stringify(salvage->entries), json::Stringify(salvage->lost)});
  });
  changedKeys.clear();
}

// A notice that does not read tells nothing true: it is dropped, so that no start tells a loss from it, nor reads it
// again. Its size is asked first, so that a huge one is never loaded.
void KeyValueStore::RecallUntoldSalvage() {
  const std::vector<Database::Row> sizes =
      database->Query("SELECT rowid, length(entries) + length(lost) FROM untold_salvage LIMIT 1");
  if (sizes.empty()) return;
  const int64_t size = TryParseInt64(sizes[0][1]).value_or(0);
  if (size > kMostNoticeLength) return DropUntoldSalvage(fmt::format("it is {} characters long", size));

  const Database::Row untold =
      database->Query("SELECT entries, lost, file FROM untold_salvage WHERE rowid = ?", {sizes[0][0]}).at(0);
  std::optional<std::vector<std::string>> entries = ReadKeys(untold[0]);
  std::optional<std::vector<std::string>> lost = ReadKeys(untold[1]);
  if (!entries || !lost) return DropUntoldSalvage("its lists are not lists of keys");
  salvage = Salvage{.entries = std::move(*entries), .lost = std::move(*lost), .file = untold[2]};
}

void KeyValueStore::DropUntoldSalvage(const std::string& why) {
  Console::Warning("The notice of an earlier damaged save does not read and is dropped: {}.", why);
  try {
    database->Run("DELETE FROM untold_salvage");
  } catch (const DatabaseError& error) {
    Console::Warning("It is dropped again at the next start: {}.", error.what());
  }
}

void KeyValueStore::SalvageTold() {
  if (!database) return;
  try {
    database->Run("DELETE FROM untold_salvage");
  } catch (const DatabaseError& error) {
    Console::Warning("The notice of the damaged save comes again at the next start: {}.", error.what());
  }
}

void KeyValueStore::Read() {
  HoldStoreFile();
  // Before anything is moved: a folder, or a link on the way to the store, under one of the store's names refuses the
  // start with everything as it was. Under the new store's names they refuse only a start that makes one, before a
  // damaged store is set aside; what lay beside the links, or an odd journal, may be kept aside by then.
  RefuseWhatMustNotBeMoved(folder / kStoreFileName, storeFile);
  SetAsideALogBesideALink(folder / kStoreFileName, storeFile);
  if (IsEmptyFile(storeFile)) throw DatabaseError("the file is empty", true);
  if (!std::filesystem::exists(storeFile)) {
    RemoveALogThatLostItsFile(storeFile);
    // What was held for the missing file, a damaged one set aside, stays held until the salvage has read it.
    if (!std::filesystem::exists(storeFile.string() + "-wal")) {
      keptAsideLock = std::move(storeLock);
      storeLock = Create(storeFile, folder / kStoreFileName);
    }
  }
  // Once the store is there: a journal beside one just made would be laid over it as over any other.
  SetAsideAnOddJournal(storeFile);
  database = std::make_unique<Database>(storeFile);
  database->Verify();
  // A write, so that a read-only file is found out now and not after an evening's play; and to each table, where a
  // view under its name would refuse the writes of the game and of a salvage.
  database->Transaction([this] {
    database->Run(kEntriesTable);
    database->Run(kSalvagedTable);
    database->Run(kUntoldSalvageTable);
    for (const char* table : {"entries", "salvaged", "untold_salvage"}) {
      database->Run(fmt::format("DELETE FROM {} WHERE 0", table));  // The store's own names, not outside input.
    }
    database->Run("PRAGMA user_version = 1");
  });
  for (Database::Row& row : database->Query("SELECT key, value FROM entries")) values[row[0]] = std::move(row[1]);
  RecallUntoldSalvage();
  FoldLogElsewhere();
}

// The folder's lock keeps out a second game on the same folder; this one, a game on another folder whose store is a
// link to the same file. It is taken before anything is moved, set aside or opened, and held through a salvage.
void KeyValueStore::HoldStoreFile() {
  if (!storeLock) storeLock = StoreFileLock::Hold(storeFile);
}

// Folding the log into the file waits for the disk twice, which a frame's commit should not do.
// Where that cannot be, each commit that finds the log long folds it, as the library does by itself.
void KeyValueStore::FoldLogElsewhere() {
  if (!LogFolder::Possible()) return;
  const auto tell = [folder = folder](const std::string& why) {
    Console::Warning(
        "The log of the saved game in {} could not be folded into its file: {}. The next commit tries again.",
        folder.string(), why);
  };
  try {
    logFolder = std::make_unique<LogFolder>(storeFile, tell);
  } catch (const DatabaseError& error) {
    Console::Warning("Each commit of the saved game folds its log in {}: {}.", folder.string(), error.what());
    return;
  }
  database->OnCommit([this](int pagesInLog) {
    if (logFolder) logFolder->Committed(pagesInLog);
  });
}

void KeyValueStore::Close() {
  Flush();
  fileWriter.reset();  // The files are written before another game may take the folder.
  logFolder.reset();
  database.reset();
  storeLock.reset();
  keptAsideLock.reset();
  lock.reset();
  folder.clear();
  storeFile.clear();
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
  return true;
}

void KeyValueStore::WriteFile(std::string_view name, std::string contents) {
  HandToFileWriter([path = folder / name, contents = std::move(contents)] { WriteWhole(path, contents); });
}

void KeyValueStore::RemoveFile(std::string_view name) {
  HandToFileWriter([path = folder / name] {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) throw std::runtime_error(fmt::format("{}: {}", path.string(), error.message()));
  });
}

void KeyValueStore::FinishWritingFiles() {
  if (fileWriter) fileWriter->Finish();
}

void KeyValueStore::HandToFileWriter(std::function<void()> job) {
  if (folder.empty()) return;
  if (!fileWriter) {
    fileWriter = std::make_unique<StoreWorker>(
        [](const std::string& why) { Console::Warning("Cannot update a file of the saved game: {}.", why); });
  }
  fileWriter->Hand(std::move(job), StoreWorker::Clock::now());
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
