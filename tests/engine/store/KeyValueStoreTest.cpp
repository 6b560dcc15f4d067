#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/store/Database.h"
#include "tests/support/CaseName.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/InAChild.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

class KeyValueStoreTest : public testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  void Reopen() { ASSERT_EQ(store.Open(folder.Path()), std::nullopt); }

  TemporaryFolder folder;
  KeyValueStore store;
  ConsoleLines log;
};

TEST_F(KeyValueStoreTest, KeepsValuesBetweenRuns) {
  const std::string odd("'; DROP TABLE entries;\0\xff", 24);
  store.SetText(odd, odd);
  store.SetText("empty", "");
  store.SetInt("number", -7);
  store.SetInt("gone", 1);
  store.Flush();
  store.Delete("gone");
  Reopen();

  EXPECT_EQ(store.GetText(odd), odd);
  EXPECT_TRUE(store.Has("empty"));
  EXPECT_EQ(store.GetInt("number"), -7);
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_EQ(store.GetText("gone"), "");
  EXPECT_EQ(store.GetInt("gone", 1), 1);
}

TEST_F(KeyValueStoreTest, ALazyTextIsComposedOnceAndLosesToLaterWrites) {
  int composed = 0;
  const auto compose = [&] { return std::to_string(++composed); };
  for (const char* key : {"save", "save", "cleared", "deleted"}) store.SetTextLazily(key, compose);
  store.SetText("cleared", "");
  store.Delete("deleted");
  Reopen();

  EXPECT_EQ(composed, 1);
  EXPECT_EQ(store.GetText("save"), "1");
  EXPECT_EQ(store.GetText("cleared"), "");
  EXPECT_FALSE(store.Has("deleted"));
}

TEST_F(KeyValueStoreTest, AFailedCommitKeepsTheOldStateIsReportedOnceAndIsTriedAgain) {
  store.SetInt("gems", 10);
  store.Flush();
  Database file(folder.Path() / "store.db");
  file.Run("CREATE TRIGGER full BEFORE INSERT ON entries WHEN NEW.key = 'hero' BEGIN SELECT RAISE(FAIL, 'full'); END");

  store.SetInt("gems", 0);
  store.SetInt("hero", 1);
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(file.Query("SELECT * FROM entries"), (std::vector<Database::Row>{{"gems", "10"}}));
  EXPECT_EQ(std::ranges::count(log.text, '\n'), 1);

  file.Run("DROP TRIGGER full");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(file.Query("SELECT * FROM entries"), (std::vector<Database::Row>{{"gems", "0"}, {"hero", "1"}}));
}

TEST_F(KeyValueStoreTest, AFullDiskIsToldApartFromOtherFailures) {
  store.SetInt("gems", 10);
  store.Flush();
  Database file(folder.Path() / "store.db");
  file.Run("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'hero' BEGIN SELECT RAISE(FAIL, 'no'); END");
  store.SetInt("hero", 1);
  EXPECT_FALSE(store.Flush());
  ASSERT_TRUE(store.CommitFailure());
  EXPECT_FALSE(store.CommitFailure()->diskFull);
  file.Run("DROP TRIGGER refuse");
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.CommitFailure());

  // A page limit is the one way to fill a disk here; it fails as a full one does.
  const int pages = std::stoi(file.Query("PRAGMA page_count").at(0).at(0));
  file.Run(fmt::format("PRAGMA max_page_count = {}", pages));
  try {
    file.Run("INSERT INTO entries VALUES ('big', ?)", {std::string(100000, 'b')});
    ADD_FAILURE() << "the page limit took no effect";
  } catch (const DatabaseError& error) {
    EXPECT_TRUE(error.full) << error.what();
    EXPECT_FALSE(error.refused);
  }
}

TEST_F(KeyValueStoreTest, DamagedFilesAreSetAsideUntouched) {
  store.SetText("save", std::string(100000, 's'));
  store.Close();
  const std::string whole = folder.Read("store.db");
  const std::string damaged[] = {std::string(5000, 'x'), whole.substr(0, whole.size() / 2),
                                 std::string(whole).replace(20000, 9000, 9000, '\xff')};

  for (const std::string& bytes : damaged) {
    store.Close();
    folder.Write("store.db", bytes);
    Reopen();
    EXPECT_FALSE(store.Has("save"));
    EXPECT_TRUE(store.Salvaged());
  }
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(folder.Read("store.db.damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  EXPECT_THAT(log.text, HasSubstr("store.db.damaged-3"));
}

TEST_F(KeyValueStoreTest, WhatReadsOfADamagedFileGoesOnInAFreshOne) {
  constexpr int kPageSize = 4096;
  constexpr int kKeyIndexPage = 3;  // After the schema and the table.
  const std::map<std::string, std::string> entries = {
      {"save", std::string(30000, 's')}, {"settings", "{}"}, {"snapshot", std::string(5000, 'b')}};
  for (const auto& [key, value] : entries) store.SetText(key, value);
  store.Close();
  std::string bytes = folder.Read("store.db");
  bytes.replace((kKeyIndexPage - 1) * kPageSize, kPageSize, kPageSize, '\x5a');
  folder.Write("store.db", bytes);

  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, (std::vector<std::string>{"save", "settings", "snapshot"}));
  EXPECT_EQ(store.Salvaged()->file, "store.db.damaged-1");
  EXPECT_TRUE(folder.Read("store.db.damaged-1") == bytes);
  EXPECT_THAT(log.text, HasSubstr("3 of its entries"));
  // Until the player has seen it, each start tells it again.
  store.SetText("settings", "{\"music\": 0}");
  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, (std::vector<std::string>{"save", "settings", "snapshot"}));
  EXPECT_EQ(store.Salvaged()->file, "store.db.damaged-1");
  store.SalvageTold();
  Reopen();
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(store.GetText("settings"), "{\"music\": 0}");
  EXPECT_TRUE(store.GetText("save") == entries.at("save"));
}

TEST_F(KeyValueStoreTest, AKeptAsideStoreThatWasNeverReadIsReadAtTheNextStart) {
  store.SetText("save", std::string(30000, 's'));
  store.SetText("settings", "{}");
  store.Close();
  std::string bytes = folder.Read("store.db");
  bytes.replace(0, 4096, 4096, '\0');
  // As a start leaves it that set the damaged file aside and then found no room for its rows.
  std::filesystem::remove(folder.Path() / "store.db");
  folder.Write("store.db.damaged-1", bytes);

  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, (std::vector<std::string>{"save", "settings"}));
  EXPECT_THAT(log.warnings, HasSubstr("An earlier start could not finish reading the damaged saved game"));
  EXPECT_TRUE(folder.Read("store.db.damaged-1") == bytes);
  store.SalvageTold();
  Reopen();
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(store.GetText("settings"), "{}");

  // One that a store already holding entries lies beside was read by an older game, or has been played past.
  store.SetText("settings", "{\"music\": 0}");
  store.Close();
  folder.Write("store.db.damaged-2", bytes);
  Reopen();
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(store.GetText("settings"), "{\"music\": 0}");
}

TEST_F(KeyValueStoreTest, AnIndexThatDisagreesWithItsTableIsFoundAndADeletedKeyStaysDeleted) {
  constexpr int kPageSize = 4096;
  constexpr int kKeyIndexPage = 3;  // After the schema and the table.
  store.SetText("save", std::string(30000, 's'));
  store.SetText("battle", "{}");
  store.Close();
  // A flipped bit in the index's copy of the key: a look-up by the key no longer finds its row.
  std::string bytes = folder.Read("store.db");
  const size_t at = bytes.find("battle", (kKeyIndexPage - 1) * kPageSize);
  ASSERT_LT(at, size_t{kKeyIndexPage * kPageSize});
  bytes[at + 5] ^= 0x01;
  folder.Write("store.db", bytes);

  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, (std::vector<std::string>{"battle", "save"}));
  EXPECT_THAT(log.warnings, HasSubstr("missing from index"));
  store.Delete("battle");
  Reopen();
  EXPECT_FALSE(store.Has("battle"));
  EXPECT_EQ(store.GetText("save"), std::string(30000, 's'));
}

TEST_F(KeyValueStoreTest, AnEmptyFileIsToldAsDamage) {
  store.Close();
  folder.Write("store.db", "");
  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, std::vector<std::string>{});
  EXPECT_THAT(log.text, HasSubstr("The saved game is damaged (the file is empty). It is kept as"));
  EXPECT_THAT(log.text, HasSubstr("nothing in it could be read."));
  store.SalvageTold();
  Reopen();
  EXPECT_FALSE(store.Salvaged());
}

/// A store damaged in its first page: a byte of the header or of the tables' definitions, or a table of another kind
/// under one of its names. Most make the library refuse what every start asks of it, as a read-only file would.
struct DamagedFirstPage {
  std::string_view damage;
  std::function<void(const std::filesystem::path& file)> spoil;
  /// Why the log says that it is damaged.
  std::string_view why;
};

/// Flips the bits `mask` of the byte `into` bytes past the start of `text` on the file's first page, or of the byte
/// at `into` without one.
std::function<void(const std::filesystem::path&)> FlipOnTheFirstPage(std::string_view text, size_t into, int mask) {
  return [=](const std::filesystem::path& file) {
    constexpr size_t kPageSize = 4096;
    std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
    std::string page(kPageSize, '\0');
    bytes.read(page.data(), kPageSize);
    const size_t at = (text.empty() ? 0 : page.find(text)) + into;
    ASSERT_LT(at, kPageSize) << text;
    bytes.seekp(static_cast<std::streamoff>(at));
    bytes.put(static_cast<char>(page[at] ^ mask));
  };
}

std::function<void(const std::filesystem::path&)> PutInPlaceOfTheNotices(std::string_view sql) {
  return [=](const std::filesystem::path& file) {
    Database store(file);
    store.Run("DROP TABLE untold_salvage");
    store.Run(sql);
  };
}

const DamagedFirstPage kDamagedFirstPages[] = {
    {"the header's write version past the library's", FlipOnTheFirstPage("", 18, 0x01),
     "its header forbids writing to it"},
    {"the header's write version all flipped", FlipOnTheFirstPage("", 18, 0xff), "its header forbids writing to it"},
    {"the header's count of bytes kept aside on each page", FlipOnTheFirstPage("", 20, 0x01),
     "database disk image is malformed"},
    {"the header's schema format past the library's", FlipOnTheFirstPage("", 47, 0x01), "unsupported file format"},
    {"a letter of the entries' value column", FlipOnTheFirstPage("value TEXT", 4, 0x03), "no such column: value"},
    {"a letter of the entries' key column", FlipOnTheFirstPage("key TEXT", 2, 0x01), "no such column: key"},
    {"a letter of the notices' entries column", FlipOnTheFirstPage("entries TEXT", 6, 0x01), "no such column: entries"},
    {"a letter of the notices' lost column", FlipOnTheFirstPage("lost TEXT", 3, 0x01), "no such column: lost"},
    {"a view in place of the notices",
     PutInPlaceOfTheNotices("CREATE VIEW untold_salvage AS SELECT '' AS file, '[]' AS entries, '[]' AS lost"),
     "cannot modify untold_salvage because it is a view"},
    {"a table without row ids in place of the notices",
     PutInPlaceOfTheNotices("CREATE TABLE untold_salvage (file TEXT PRIMARY KEY, entries TEXT NOT NULL, lost TEXT NOT "
                            "NULL) WITHOUT ROWID"),
     "no such column: rowid"},
};

class DamagedFirstPageTest : public KeyValueStoreTest, public testing::WithParamInterface<DamagedFirstPage> {};

TEST_P(DamagedFirstPageTest, IsSetAsideAsItWasAndAllThatItHeldGoesOnInAFreshOne) {
  const std::map<std::string, std::string> entries = {{"save", std::string(30000, 's')}, {"settings", "{}"}};
  for (const auto& [key, value] : entries) store.SetText(key, value);
  store.Close();
  GetParam().spoil(folder.Path() / "store.db");
  const std::string bytes = folder.Read("store.db");

  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, (std::vector<std::string>{"save", "settings"}));
  EXPECT_EQ(store.Salvaged()->lost, std::vector<std::string>{});
  EXPECT_THAT(log.warnings, HasSubstr(fmt::format("The saved game is damaged ({}", GetParam().why)));
  EXPECT_TRUE(folder.Read("store.db.damaged-1") == bytes);
  store.SalvageTold();
  Reopen();  // The rows that the first reading found before the schema refused it are in the fresh file too.
  EXPECT_FALSE(store.Salvaged());
  for (const auto& [key, value] : entries) EXPECT_TRUE(store.GetText(key) == value) << key;
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFirstPageTest, testing::ValuesIn(kDamagedFirstPages),
                         [](const auto& info) { return CaseName(info.param.damage); });

/// What a start says in a process of its own, after `prepare` there, as the user who owns the data folder: one run
/// as root could write whatever the permissions say. Nothing if the start went on; "(no user)" if none could be had.
std::optional<std::string> OpenAsTheUser(const std::filesystem::path& folder, const std::function<void()>& prepare) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "(no pipe)";
  const pid_t child = fork();
  if (child < 0) return "(no process)";
  if (child == 0) {
    close(pipe[0]);
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) _exit(2);
      }
      if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    }
    if (access(folder.c_str(), W_OK) != 0) _exit(2);  // The folders above it are closed to the user.
    prepare();
    KeyValueStore started;
    const std::string said = started.Open(folder).value_or("");
    if (write(pipe[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(3);
    _exit(0);
  }
  close(pipe[1]);
  std::string said;
  char buffer[256];
  for (ssize_t read = 0; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, read);
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return "(no user)";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the start ended its process)";
  return said.empty() ? std::nullopt : std::optional(said);
}

// Only what the file holds is damage: a file, log or folder that may not be written keeps its message, and the file
// stays where it is.
TEST_F(KeyValueStoreTest, AStoreThatMayNotBeWrittenIsNotTakenForADamagedOne) {
  store.SetText("save", "1");
  store.Close();
  const std::filesystem::path file = folder.Path() / "store.db";
  const std::filesystem::path wal = file.string() + "-wal", shm = file.string() + "-shm";
  const auto readOnly = [](const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) std::ofstream{path};
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  };
  const struct {
    std::string_view what;
    std::filesystem::path path;
  } kReadOnly[] = {{"the file", file}, {"its log", wal}, {"its log's index", shm}, {"the folder", folder.Path()}};

  for (const auto& readOnlyOne : kReadOnly) {
    const std::optional<std::string> said = OpenAsTheUser(folder.Path(), [&] { readOnly(readOnlyOne.path); });
    if (said == "(no user)") GTEST_SKIP() << "no user to start as, who may reach the folder";
    EXPECT_THAT(said, Optional(HasSubstr("attempt to write a readonly database"))) << readOnlyOne.what;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1")) << readOnlyOne.what;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    for (const std::filesystem::path& path : {file, wal, shm}) {
      if (std::filesystem::exists(path)) std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    std::filesystem::remove(wal);
    std::filesystem::remove(shm);
  }
  Reopen();
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(store.GetText("save"), "1");
}

TEST_F(KeyValueStoreTest, AStoreThatAnotherWriterHoldsIsNotTakenForADamagedOne) {
  store.SetText("save", "1");
  store.Close();
  Database other(folder.Path() / "store.db");
  other.Run("BEGIN IMMEDIATE");
  EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr("database is locked")));
  other.Run("ROLLBACK");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
  Reopen();
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(store.GetText("save"), "1");
}

TEST_F(KeyValueStoreTest, AKeptAsideFileIsFoundBeyondAGapInTheNumbers) {
  store.SetText("save", std::string(30000, 's'));
  store.Close();
  std::string bytes = folder.Read("store.db");
  bytes.replace(0, 4096, 4096, '\0');
  // The player removed the first file that a start set aside; the second one was never read.
  std::filesystem::remove(folder.Path() / "store.db");
  folder.Write("store.db.damaged-2", bytes);
  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, std::vector<std::string>{"save"});

  // The next file set aside comes after it, not into the gap, so that the higher number is the later file.
  store.Close();
  folder.Write("store.db", std::string(5000, 'x'));
  Reopen();
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "store.db.damaged-3"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
  EXPECT_TRUE(folder.Read("store.db.damaged-2") == bytes);
}

TEST_F(KeyValueStoreTest, AReadingThatRunsOutOfMemoryEndsTheSalvageAndIsNotTriedAgain) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's memory cannot be limited";
#endif
  store.Close();
  constexpr uintmax_t kLargerThanTheLimit = uintmax_t{1} << 30;
  std::filesystem::resize_file(folder.Write("store.db.damaged-1", ""), kLargerThanTheLimit);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Room to open the store, but not to read the file whole.
    constexpr rlim_t kRoom = 256 << 20;
    std::ifstream status("/proc/self/statm");
    rlim_t pages = 0;
    status >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = pages * sysconf(_SC_PAGESIZE) + kRoom;
    KeyValueStore limited;
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    const bool opened = !limited.Open(folder.Path()) && limited.Salvaged() && limited.Salvaged()->entries.empty();
    _exit(opened ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "the start ended the game";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  Reopen();
  EXPECT_THAT(log.text, testing::Not(HasSubstr("An earlier start could not finish reading")));
  store.SalvageTold();  // Its notice is told until the player has seen it, but the file is not read again.
  Reopen();
  EXPECT_FALSE(store.Salvaged());
}

// What the player is to be told of a salvage lies in the store beside the rows; one that does not read is not told, nor
// read again, however it got there.
TEST_F(KeyValueStoreTest, ANoticeThatDoesNotReadIsDroppedWithAWarning) {
  const std::string keys = "[\"save\"]";
  std::string longList = "[";
  while (longList.size() < (size_t{1} << 20)) longList += "\"Key_0123456789\",";
  longList += "\"save\"]";
  const struct {
    std::string_view kind;
    std::string_view values;
    std::vector<std::string> texts;
  } kNotices[] = {
      {"numbers", "(?, 5, 7)", {}},
      {"blobs", "(?, X'00ff5b', X'5d')", {}},
      {"objects", "(?, ?, '{}')", {"{\"save\": 1}"}},
      {"null", "(?, 'null', ?)", {keys}},
      {"a list of numbers", "(?, ?, '[1]')", {keys}},
      {"too long", "(?, ?, '[]')", {longList}},
  };
  for (const auto& notice : kNotices) {
    store.Close();
    {
      Database file(folder.Path() / "store.db");
      const std::string statement = fmt::format("INSERT INTO untold_salvage VALUES {}", notice.values);
      if (notice.texts.empty()) {
        file.Run(statement, {"store.db.damaged-1"});
      } else {
        file.Run(statement, {"store.db.damaged-1", notice.texts[0]});
      }
    }
    log.warnings.clear();
    Reopen();
    EXPECT_FALSE(store.Salvaged()) << notice.kind;
    EXPECT_THAT(log.warnings, HasSubstr("The notice of an earlier damaged save does not read and is dropped"))
        << notice.kind;
    log.warnings.clear();
    Reopen();
    EXPECT_FALSE(store.Salvaged()) << notice.kind;
    EXPECT_EQ(log.warnings, "") << notice.kind;
  }
}

// A first start that cannot write the new store's header, or is killed before it has, leaves no empty store, which the
// next start would have to take for one that lost all it held.
TEST_F(KeyValueStoreTest, ANewStoreIsOnlyInPlaceOnceItsHeaderIsWritten) {
  store.Close();
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(folder.Path() / fmt::format("store.db{}", suffix));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Files can be made, but not written.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    KeyValueStore first;
    _exit(first.Open(folder.Path()) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the start wrote its store";
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db"));

  Reopen();
  EXPECT_FALSE(store.Salvaged());
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.new"));
  EXPECT_EQ(log.text, "");
}

TEST_F(KeyValueStoreTest, AFolderInPlaceOfTheFileIsNamed) {
  store.Close();
  std::filesystem::remove(folder.Path() / "store.db");
  std::filesystem::create_directory(folder.Path() / "store.db");
  EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr("store.db is a folder, not a file")));
}

// The folder refuses every start, and a start that it refuses sets nothing aside, whatever else stands beside it.
TEST_F(KeyValueStoreTest, AFolderBesideTheFileRefusesTheStartBeforeAnOddLogSetsTheStoreAside) {
  store.SetInt("gems", 7);
  store.Close();
  MakePipe(folder.Path() / "store.db-wal");
  std::filesystem::create_directory(folder.Path() / "store.db-journal");
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr("store.db-journal is a folder, not a file")));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
  std::filesystem::remove(folder.Path() / "store.db-wal");
  std::filesystem::remove(folder.Path() / "store.db-journal");
  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 7);
  EXPECT_FALSE(store.Salvaged());
}

// An empty file has lost all it held, but a folder beside it refuses the start first, and the file stays as it is.
TEST_F(KeyValueStoreTest, AFolderBesideAnEmptyFileRefusesTheStartBeforeTheFileIsSetAside) {
  store.Close();
  std::filesystem::resize_file(folder.Path() / "store.db", 0);
  std::filesystem::create_directory(folder.Path() / "store.db-shm");
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr("store.db-shm is a folder, not a file")));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "store.db"), 0);
}

// A damaged store is set aside for a new one, which is made under another name first: a folder under that name, or
// beside it, refuses the start as one under the store's own names does, before the store is set aside.
TEST_F(KeyValueStoreTest, AFolderWhereANewStoreIsMadeRefusesTheStartBeforeADamagedStoreIsSetAside) {
  store.SetInt("gems", 7);
  store.Close();
  std::string bytes = folder.Read("store.db");
  bytes.replace(0, 16, 16, 'x');
  folder.Write("store.db", bytes);
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    const std::string name = fmt::format("store.db.new{}", suffix);
    SCOPED_TRACE(name);
    std::filesystem::create_directory(folder.Path() / name);
    folder.Write(name + "/kept", "kept");
    for (int start = 0; start < 2; ++start) {
      EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr(name + " is a folder, not a file")));
    }
    EXPECT_EQ(folder.Read("store.db"), bytes);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
    EXPECT_EQ(folder.Read(name + "/kept"), "kept");
    std::filesystem::remove_all(folder.Path() / name);
  }
}

const OddFile kAFolderWithAFile = {"a folder with a file in it", [](const auto& name, const auto&) {
                                     std::filesystem::create_directory(name);
                                     std::ofstream(name / "kept") << "kept";
                                   }};

/// What stands under `name`: its kind, where a link leads, and what a folder holds.
std::string WhatStands(const std::filesystem::path& name) {
  const std::filesystem::file_status status = std::filesystem::symlink_status(name);
  std::string what = std::to_string(static_cast<int>(status.type()));
  if (std::filesystem::is_symlink(status)) what += " to " + std::filesystem::read_symlink(name).string();
  if (std::filesystem::is_directory(status)) {
    for (const auto& entry : std::filesystem::directory_iterator(name)) {
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path()).rdbuf();
      what += fmt::format(" holding {}: {}", entry.path().filename().string(), bytes.str());
    }
  }
  return what;
}

// Nothing reads the new store's names unless a new store is to be made: a whole store starts whatever stands there,
// and leaves it as it was.
TEST_F(KeyValueStoreTest, AWholeStoreStartsWhateverStandsWhereANewStoreWouldBeMade) {
  store.SetInt("gems", 3017);
  store.Close();
  const std::filesystem::path elsewhere = folder.Write("elsewhere", "kept");
  std::vector<OddFile> kinds = OddFilesAndAFolder();
  kinds.push_back(kAFolderWithAFile);
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    const std::filesystem::path name = folder.Path() / fmt::format("store.db.new{}", suffix);
    for (const OddFile& odd : kinds) {
      SCOPED_TRACE(fmt::format("{} as {}", odd.what, name.filename().string()));
      odd.make(name, elsewhere);
      const std::string before = WhatStands(name);

      EXPECT_TRUE(PassesInAChild([&] {
        KeyValueStore other;
        return other.Open(folder.Path()) == std::nullopt && other.GetInt("gems") == 3017 && !other.Salvaged() &&
               log.text.empty();
      }));
      EXPECT_EQ(WhatStands(name), before);
      EXPECT_EQ(folder.Read("elsewhere"), "kept");
      EXPECT_FALSE(std::filesystem::exists(Nowhere(name)));
      EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
      std::filesystem::remove_all(name);
    }
  }
}

// A first start, or one whose store behind a link is damaged, makes the new store beside the file: a folder there,
// empty or not, refuses the start by its name before anything is removed or set aside.
TEST_F(KeyValueStoreTest, AFolderWhereANewStoreIsMadeRefusesAFirstStartOrOneBehindALink) {
  store.Close();
  const TemporaryFolder disk;
  const std::filesystem::path file = folder.Path() / "store.db", moved = disk.Path() / "store.db";
  const std::string damaged(5000, 'x');
  for (const bool behindALink : {false, true}) {
    const std::filesystem::path besideTheFile = behindALink ? disk.Path() : folder.Path();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
      const std::filesystem::path name = besideTheFile / fmt::format("store.db.new{}", suffix);
      for (const OddFile& odd : {kAFolder, kAFolderWithAFile}) {
        SCOPED_TRACE(fmt::format("{} as {}", odd.what, name.string()));
        for (const char* each : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + each);
        disk.Write("store.db", damaged);
        if (behindALink) std::filesystem::create_symlink(moved, file);
        odd.make(name, moved);
        const std::string before = WhatStands(name);

        for (int start = 0; start < 2; ++start) {
          EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr(name.string() + " is a folder, not a file")));
        }
        EXPECT_EQ(WhatStands(name), before);
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(file)), behindALink);
        EXPECT_TRUE(disk.Read("store.db") == damaged);
        for (const std::filesystem::path& each : {folder.Path(), disk.Path()}) {
          for (const auto& entry : std::filesystem::directory_iterator(each)) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged")));
          }
        }
        std::filesystem::remove_all(name);
      }
    }
  }
}

// The lock is only ever a regular file of the folder's own; in place of one, the game goes on without it.
TEST_F(KeyValueStoreTest, WhatIsNotARegularFileAsTheLockIsLeftAsItIsWithAWarning) {
  const std::filesystem::path lock = folder.Path() / "lock", elsewhere = folder.Write("elsewhere", "kept");
  for (const OddFile& odd : OddFilesAndAFolder()) {
    SCOPED_TRACE(odd.what);
    store.Close();
    std::filesystem::remove(lock);
    odd.make(lock, elsewhere);
    const auto kind = std::filesystem::symlink_status(lock).type();
    log.warnings.clear();

    EXPECT_EQ(store.Open(folder.Path()), std::nullopt);
    EXPECT_THAT(log.warnings, HasSubstr("The lock of the data folder"));
    EXPECT_EQ(std::filesystem::symlink_status(lock).type(), kind);
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
    EXPECT_FALSE(std::filesystem::exists(Nowhere(lock)));
  }
}

// Something else in place of the store's file, or of its log or the log's index, is no store: neither waited on nor
// followed, it is set aside as a damaged one, and what a whole file beside it holds is salvaged. A link in place of the
// file itself is followed; see below.
TEST_F(KeyValueStoreTest, WhatIsNotARegularFileUnderTheStoresNamesIsSetAsideAsDamaged) {
  store.SetInt("gems", 7);
  store.Close();
  const std::filesystem::path file = folder.Path() / "store.db", elsewhere = folder.Path() / "elsewhere.db";
  std::filesystem::rename(file, elsewhere);
  const std::string elsewhereBytes = folder.Read("elsewhere.db");
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    for (const OddFile& odd : kOddFiles) {
      if (suffix.empty() && odd.link) continue;
      SCOPED_TRACE(std::string(odd.what) + " as store.db" + suffix);
      const std::filesystem::path name = file.string() + suffix;
      if (!suffix.empty()) std::filesystem::copy_file(elsewhere, file);
      odd.make(name, elsewhere);
      const auto kind = std::filesystem::symlink_status(name).type();
      const int gems = suffix.empty() ? -1 : 7;  // What the salvage finds.

      EXPECT_TRUE(PassesInAChild([&] {
        KeyValueStore other;
        return other.Open(folder.Path()) == std::nullopt && other.GetInt("gems", -1) == gems && other.Salvaged();
      }));
      const std::filesystem::path keptAs = folder.Path() / ("store.db.damaged-1" + suffix);
      EXPECT_EQ(std::filesystem::symlink_status(keptAs).type(), kind);
      EXPECT_EQ(folder.Read("elsewhere.db"), elsewhereBytes);
      std::vector<std::filesystem::path> made;
      for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) made.push_back(entry.path());
      for (const std::filesystem::path& path : made) {
        if (path != elsewhere) std::filesystem::remove(path);
      }
    }
  }
}

// A player who moved the store to a bigger disk leaves a link in its place: the store is the file that it leads to,
// with its log beside it, where the library keeps it, and the link stays.
TEST_F(KeyValueStoreTest, ALinkInPlaceOfTheFileLeadsToTheStore) {
  store.SetInt("gems", 7);
  store.SetText("save", std::string(30000, 's'));
  store.Close();
  const TemporaryFolder disk;
  const std::filesystem::path file = folder.Path() / "store.db", moved = disk.Path() / "store.db";
  std::filesystem::rename(file, moved);
  std::filesystem::create_symlink(moved, file);

  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 7);
  EXPECT_EQ(store.GetText("save"), std::string(30000, 's'));
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(log.text, "");
  store.SetInt("gems", 8);
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(disk.Path() / "store.db-wal")));
  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 8);
  store.Close();

  EXPECT_EQ(std::filesystem::read_symlink(file), moved);
  for (const std::filesystem::path& each : {folder.Path(), disk.Path()}) {
    for (const auto& entry : std::filesystem::directory_iterator(each)) {
      EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("store.db", "lock", "store.db-wal", "store.db-shm"));
    }
  }
  EXPECT_EQ(Database(moved, Database::Access::ReadOnly).Query("SELECT value FROM entries WHERE key = 'gems'"),
            (std::vector<Database::Row>{{"8"}}));
}

// Where the file that the link leads to is damaged, that file is set aside beside it and the fresh store is made there:
// the link stays, and leads to it.
TEST_F(KeyValueStoreTest, ADamagedFileThatALinkLeadsToIsSetAsideBesideIt) {
  store.Close();
  const TemporaryFolder disk;
  const std::filesystem::path file = folder.Path() / "store.db", moved = disk.Write("store.db", std::string(5000, 'x'));
  std::filesystem::remove(file);
  std::filesystem::create_symlink(moved, file);

  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->file, "store.db.damaged-1");
  EXPECT_TRUE(disk.Read("store.db.damaged-1") == std::string(5000, 'x'));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.Path() / "store.db.damaged-1")));
  EXPECT_EQ(std::filesystem::read_symlink(file), moved);
  store.SetInt("gems", 9);
  store.Close();
  EXPECT_EQ(Database(moved, Database::Access::ReadOnly).Query("SELECT value FROM entries WHERE key = 'gems'"),
            (std::vector<Database::Row>{{"9"}}));
}

// A link that leads to no regular file holds no store: the start is refused by what the link leads to, and nothing is
// set aside or made in its place, so that the next start after the player has mended it finds all as it was.
TEST_F(KeyValueStoreTest, ALinkInPlaceOfTheFileThatLeadsToNoFileRefusesTheStart) {
  store.Close();
  const std::filesystem::path file = folder.Path() / "store.db", aside = folder.Path() / "aside";
  std::filesystem::rename(file, aside);
  const TemporaryFolder disk;
  const std::pair<std::function<void()>, std::string> kLinks[] = {
      {[&] { std::filesystem::create_directory_symlink(disk.Path(), file); },
       disk.Path().string() + ", which is a folder, not a file"},
      {[&] { MakeLinkToADevice(file); }, "/dev/zero, which is not a regular file"},
      {[&] { MakeLinkToNowhere(file); }, Nowhere(file).string() + ", where nothing is"},
  };
  for (const auto& [link, told] : kLinks) {
    SCOPED_TRACE(told);
    link();
    for (int start = 0; start < 2; ++start) {
      EXPECT_THAT(store.Open(folder.Path()), Optional(HasSubstr("store.db is a link to " + told + ".")));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(std::filesystem::is_empty(disk.Path()));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("store.db", "lock", "aside"));
    }
    std::filesystem::remove(file);
  }
}

// A start killed as it salvaged the file behind a link, after it set the damaged file aside and before it moved the new
// store in, leaves the link leading to nothing: the next start goes on there, as it does without a link, and reads the
// kept-aside file again. The link then leads to the new store, and the start after it is quiet.
TEST_F(KeyValueStoreTest, AStartKilledAsItSalvagedTheFileBehindALinkIsFinishedByTheNext) {
  store.SetInt("gems", 7);
  store.SetText("save", std::string(30000, 's'));
  store.Close();
  std::string damaged = folder.Read("store.db");
  damaged.replace(0, 4096, 4096, '\0');
  const std::filesystem::path link = folder.Path() / "store.db";
  std::filesystem::remove(link);
  for (const bool throughAChain : {false, true}) {
    SCOPED_TRACE(throughAChain ? "through a chain of links" : "through one link");
    const TemporaryFolder disk1, disk2;
    const std::filesystem::path file = disk2.Path() / "store.db";
    if (throughAChain) {
      std::filesystem::create_symlink(disk1.Path() / "a", link);
      std::filesystem::create_symlink(std::filesystem::relative(file, disk1.Path()), disk1.Path() / "a");
    } else {
      std::filesystem::create_symlink(file, link);
    }
    const std::filesystem::path leadsTo = std::filesystem::read_symlink(link);
    disk2.Write("store.db.damaged-1", damaged);
    disk2.Write("store.db.new", "the first pages of a new store");
    log.warnings.clear();

    Reopen();
    ASSERT_TRUE(store.Salvaged());
    EXPECT_EQ(store.Salvaged()->entries, (std::vector<std::string>{"gems", "save"}));
    EXPECT_EQ(store.Salvaged()->file, "store.db.damaged-1");
    EXPECT_THAT(log.warnings, HasSubstr("An earlier start could not finish reading the damaged saved game"));
    EXPECT_EQ(store.GetInt("gems"), 7);
    store.Close();
    EXPECT_EQ(std::filesystem::read_symlink(link), leadsTo);
    EXPECT_EQ(std::filesystem::canonical(link), std::filesystem::canonical(file));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_TRUE(disk2.Read("store.db.damaged-1") == damaged);
    for (const auto& entry : std::filesystem::directory_iterator(disk2.Path())) {
      EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("store.db", "store.db.damaged-1"));
    }

    log.text.clear();
    Reopen();
    EXPECT_EQ(log.text, "");
    EXPECT_EQ(store.GetText("save"), std::string(30000, 's'));
    ASSERT_TRUE(store.Salvaged());  // Told again until the player has seen it, but not read again.
    EXPECT_EQ(store.Salvaged()->file, "store.db.damaged-1");
    store.Close();
    for (const std::filesystem::path& each : {link, disk1.Path() / "a"}) std::filesystem::remove(each);
  }
}

// A link that leads to nothing where no file was set aside under that name holds no store, as a disk that is not
// mounted leaves it: the start is refused by the link whose target is missing, and nothing is made. The data folder
// itself never holds the store, and a folder that cannot be listed shows nothing set aside.
TEST_F(KeyValueStoreTest, ALinkToNothingWithNoFileSetAsideThereRefusesTheStartByItsLastLink) {
  store.Close();
  const std::filesystem::path data = folder.Path(), disk = data / "disk";
  std::filesystem::rename(data / "store.db", data / "aside");
  const std::string toTheDisk = (data / "store.db").string() + " is a link to disk/store.db, where nothing is";
  const struct {
    std::string_view what;
    std::vector<std::pair<std::string, std::string>> links;
    std::vector<std::string> files;
    std::string told;
    bool unlistable = false;
  } kCases[] = {
      {"the end of a chain, with only a new store beside it",
       {{"store.db", "disk/a"}, {"disk/a", "b"}},
       {"disk/b.new"},
       (disk / "a").string() + " is a link to b, where nothing is"},
      {"a disk that is not mounted", {{"store.db", "disk/store.db"}}, {}, toTheDisk},
      {"files set aside under other names",
       {{"store.db", "disk/store.db"}},
       {"disk/other.db.damaged-1", "disk/store.db.damaged-1-wal", "disk/store.db.damaged-x"},
       toTheDisk},
      {"the data folder itself",
       {{"store.db", "old.db"}},
       {"old.db.damaged-1"},
       (data / "store.db").string() + " is a link to old.db, where nothing is"},
      {"a folder that cannot be listed", {{"store.db", "disk/store.db"}}, {"disk/store.db.damaged-1"}, toTheDisk, true},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.what);
    std::filesystem::create_directory(disk);
    for (const auto& [name, target] : each.links) std::filesystem::create_symlink(target, data / name);
    for (const std::string& name : each.files) folder.Write(name, name);
    std::set<std::filesystem::path> there;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) there.insert(entry.path());

    for (int start = 0; start < 2; ++start) {
      if (!each.unlistable) {
        EXPECT_THAT(store.Open(data), Optional(HasSubstr(each.told + ".")));
        continue;
      }
      const std::optional<std::string> said = OpenAsTheUser(data, [&] {
        std::filesystem::permissions(disk, std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
      });
      if (said == "(no user)") GTEST_SKIP() << "no user to start as, for whom a folder cannot be listed";
      EXPECT_THAT(said, Optional(HasSubstr(each.told + ".")));
    }
    std::filesystem::permissions(disk, std::filesystem::perms::owner_all);
    std::set<std::filesystem::path> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) after.insert(entry.path());
    EXPECT_EQ(after, there);
    std::filesystem::remove_all(disk);
    for (const auto& [name, target] : each.links) std::filesystem::remove(data / name);
    for (const std::string& name : each.files) std::filesystem::remove(data / name);
  }
}

/// What a game or another program leaves beside the store's file when it is killed at work on it, before the file is
/// moved on and a link takes its place: at `store.db`, or further on, at the file that `store.db` leads to by a
/// relative link.
struct LeftBesideALink {
  std::string_view what;
  bool furtherOn = false;
  /// What stands beside the file after the kill, under its name with these endings.
  std::vector<std::string> left;
  std::function<void(const std::filesystem::path& folder, const std::filesystem::path& file)> leave;
};

/// Killed just after a commit, which only the log holds.
void LeaveALog(const std::filesystem::path& folder, const std::filesystem::path&) {
  KeyValueStore killed;
  if (killed.Open(folder)) return;
  killed.SetInt("gems", 3017);
  killed.Flush();
  raise(SIGKILL);
}

/// Another program killed in a transaction, which leaves a journal that the library rolls back over the file.
void LeaveAJournal(const std::filesystem::path&, const std::filesystem::path& file) {
  Database other(file);
  other.Run("PRAGMA journal_mode = DELETE");
  other.Run("PRAGMA synchronous = OFF");  // So that the journal is whole as it is written, and not only once synced.
  other.Run("BEGIN");
  other.Run("UPDATE entries SET value = '3017' WHERE key = 'gems'");
  raise(SIGKILL);
}

const LeftBesideALink kLeftBesideALink[] = {
    {"a log at the store's name", false, {"-wal", "-shm"}, LeaveALog},
    {"a log further on", true, {"-wal", "-shm"}, LeaveALog},
    {"a journal at the store's name", false, {"-journal"}, LeaveAJournal},
    {"a journal further on", true, {"-journal"}, LeaveAJournal},
};

class LeftBesideALinkTest : public KeyValueStoreTest, public testing::WithParamInterface<LeftBesideALink> {};

// What stands beside a file's name is of the file that lay there when it was written, and a file that a link there
// leads to keeps its own log beside it: what stands beside each link on the way is kept aside, so that it is never laid
// over the store once the file is moved back.
TEST_P(LeftBesideALinkTest, ALogBesideALinkIsKeptAsideAndNeverLaidOverTheStoreMovedBack) {
  store.SetInt("gems", 3012);
  store.Close();
  const TemporaryFolder disk1, disk2;
  const std::filesystem::path link = folder.Path() / "store.db";
  const TemporaryFolder& home = GetParam().furtherOn ? disk1 : folder;
  const std::filesystem::path file = home.Path() / "store.db";
  if (GetParam().furtherOn) {
    std::filesystem::rename(link, file);
    std::filesystem::create_symlink(std::filesystem::relative(file, folder.Path()), link);
  }
  ASSERT_TRUE(KilledInAChild([&] { GetParam().leave(folder.Path(), file); }));
  std::map<std::string, std::string> left;
  for (const std::string& ending : GetParam().left) {
    left[ending] = home.Read("store.db" + ending);
    ASSERT_FALSE(left[ending].empty()) << ending;
  }

  const std::filesystem::path moved = disk2.Path() / "store.db";
  std::filesystem::rename(file, moved);
  std::filesystem::create_symlink(moved, file);
  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 3012);
  for (const char* ending : {"-wal", "-shm", "-journal"}) {
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ending))) << ending;
  }
  EXPECT_THAT(log.warnings, HasSubstr(fmt::format("store.db{} lies beside a link", GetParam().left.front())));
  store.SetInt("gems", 4012);
  store.Close();

  std::filesystem::remove(file);
  std::filesystem::rename(moved, file);
  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 4012);
  EXPECT_FALSE(store.Salvaged());
  for (const auto& [ending, bytes] : left) {
    EXPECT_TRUE(home.Read("store.db" + ending + ".damaged-1") == bytes) << ending;
  }
}

INSTANTIATE_TEST_SUITE_P(Each, LeftBesideALinkTest, testing::ValuesIn(kLeftBesideALink),
                         [](const auto& info) { return CaseName(info.param.what); });

// The log beside the file that the link leads to is the store's own, and holds the commits that the file does not yet:
// a start after a kill reads them there, and keeps nothing aside.
TEST_F(KeyValueStoreTest, TheStoresOwnLogBehindALinkIsReadAfterAKill) {
  store.SetInt("gems", 3012);
  store.Close();
  const TemporaryFolder disk;
  const std::filesystem::path link = folder.Path() / "store.db", file = disk.Path() / "store.db";
  std::filesystem::rename(link, file);
  std::filesystem::create_symlink(file, link);
  ASSERT_TRUE(KilledInAChild([&] { LeaveALog(folder.Path(), file); }));
  ASSERT_FALSE(disk.Read("store.db-wal").empty());

  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 3017);
  EXPECT_FALSE(store.Salvaged());
  EXPECT_EQ(log.warnings, "");
}

// A name beside a link on the way that is the store itself, or a further link to it, is no log: it stays where it is.
TEST_F(KeyValueStoreTest, TheStoreOrALinkToItNamedLikeALogBesideALinkStaysInPlace) {
  store.SetInt("gems", 3012);
  store.Close();
  const TemporaryFolder disk1, disk2;
  const std::filesystem::path link = folder.Path() / "store.db", onTheWay = disk1.Path() / "a";
  for (const char* ending : {"-wal", "-journal"}) {
    SCOPED_TRACE(ending);
    const std::filesystem::path named = onTheWay.string() + ending;
    const bool linkOnTheWay = std::string_view(ending) == "-journal";
    const std::filesystem::path file = linkOnTheWay ? disk2.Path() / "store.db" : named;
    std::filesystem::rename(link, file);
    if (linkOnTheWay) std::filesystem::create_symlink(file, named);
    std::filesystem::create_symlink(named, onTheWay);
    std::filesystem::create_symlink(onTheWay, link);

    Reopen();
    EXPECT_EQ(store.GetInt("gems"), 3012);
    EXPECT_FALSE(store.Salvaged());
    EXPECT_EQ(log.warnings, "");
    store.Close();
    EXPECT_TRUE(std::filesystem::exists(named));
    EXPECT_EQ(std::filesystem::canonical(link), std::filesystem::canonical(file));
    for (const std::filesystem::path& each : {link, onTheWay}) std::filesystem::remove(each);
    if (linkOnTheWay) std::filesystem::remove(named);
    std::filesystem::rename(file, link);
  }
}

/// A folder that not even the superuser may write while this lives, as `chattr +i` makes it.
class Immutable {
 public:
  explicit Immutable(const std::filesystem::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
    if (descriptor < 0 || ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) return;
    int immutable = flags | FS_IMMUTABLE_FL;
    made = ioctl(descriptor, FS_IOC_SETFLAGS, &immutable) == 0;
  }
  ~Immutable() {
    if (made) ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    if (descriptor >= 0) close(descriptor);
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;

  bool Made() const { return made; }

 private:
  int descriptor;
  int flags = 0;
  bool made = false;
};

/// A way from the data folder's `store.db` to the store, laid in the data folder beside its `disk1` and `disk2`.
struct WayToTheStore {
  enum class Start { AsRoot, WithDisk1Immutable, WithTheDataFolderImmutable, WithDisk1Unlisted };

  std::string_view what;
  /// Where the store is moved.
  std::string store;
  /// Folders made first; then the links, in order, each with what it leads to. A target that starts with "/" is
  /// absolute, taken from the data folder.
  std::vector<std::string> folders;
  std::vector<std::pair<std::string, std::string>> links;
  /// Left beside the links before the start.
  std::vector<std::string> stale;
  bool damaged = false;
  /// The store lies set aside as ".damaged-1" with nothing under its own name, as a salvage killed before its new
  /// store was in place leaves it: the start salvages it there.
  bool salvageCutShort = false;
  /// What stands as it was after the starts.
  std::vector<std::string> staying;
  /// What each start says; nothing where it goes on.
  std::string refused;
  /// Logged as a warning, where the start runs in this process.
  std::string warned;
  Start start = Start::AsRoot;
};

const std::vector<std::pair<std::string, std::string>> kThroughDisk1 = {{"disk1/store.db", "../disk2/store.db"},
                                                                        {"store.db", "disk1/store.db"}};

/// A link to `disk1/sub` under `name` beside the store at `disk1/w`, which the way from `store.db` runs through; the
/// way starts at `from`.
WayToTheStore ThroughALinkBesideTheStore(std::string_view what, const std::string& name, bool damaged,
                                         std::string refused, const std::string& from = "") {
  return {.what = what,
          .store = "disk1/w",
          .folders = {"disk1/sub"},
          .links = {{"disk1/" + name, "sub"}, {"store.db", from + "disk1/" + name + "/../w"}},
          .damaged = damaged,
          .staying = {"disk1/" + name, "disk1/w"},
          .refused = std::move(refused)};
}

const WayToTheStore kWaysToTheStore[] = {
    {.what = "a log beside a link further on, in a folder that may not be written",
     .store = "disk2/store.db",
     .links = kThroughDisk1,
     .stale = {"store.db-wal", "disk1/store.db-wal"},
     .staying = {"disk1/store.db-wal"},
     .warned = "disk1/store.db-wal lies beside a link to the saved game, but cannot be kept aside (Operation not "
               "permitted): it stays as it is.",
     .start = WayToTheStore::Start::WithDisk1Immutable},
    {.what = "a log beside a link further on, in a folder that cannot be listed",
     .store = "disk2/store.db",
     .links = kThroughDisk1,
     .stale = {"store.db-wal", "disk1/store.db-wal"},
     .staying = {"disk1/store.db-wal"},
     .start = WayToTheStore::Start::WithDisk1Unlisted},
    {.what = "a folder on the way under the link's journal",
     .store = "store.db-journal/x",
     .folders = {"store.db-journal"},
     .links = {{"store.db", "store.db-journal/x"}},
     .staying = {"store.db-journal", "store.db-journal/x"}},
    {.what = "a link to a folder on the way under a later link's index",
     .store = "disk2/x",
     .links = {{"disk1/store.db-shm", "../disk2"},
               {"disk1/store.db", "store.db-shm/x"},
               {"store.db", "disk1/store.db"}},
     .staying = {"disk1/store.db-shm", "disk1/store.db", "disk2/x"}},
    ThroughALinkBesideTheStore("a link on the way under the store's log", "w-wal", false,
                               "disk1/w-wal is a link on the way to the saved game, not a file"),
    ThroughALinkBesideTheStore("a link on the way under the store's journal", "w-journal", false,
                               "disk1/w-journal is a link on the way to the saved game, not a file"),
    ThroughALinkBesideTheStore("a link on the way under the new store's name", "w.new", true,
                               "disk1/w.new is a link on the way to the saved game, not a file"),
    ThroughALinkBesideTheStore("a link on the way under the new store's journal", "w.new-journal", true,
                               "disk1/w.new-journal is a link on the way to the saved game, not a file"),
    ThroughALinkBesideTheStore("the new store's name on the way to a whole store", "w.new", false, ""),
    ThroughALinkBesideTheStore("an absolute link through a link on the way under the store's log", "w-wal", false,
                               "disk1/w-wal is a link on the way to the saved game, not a file", "/"),
    {.what = "a link on the way under the new store's name behind an absolute link",
     .store = "disk1/w",
     .links = {{"disk1/w.new", "w"}, {"store.db", "/disk1/w.new"}},
     .damaged = true,
     .staying = {"disk1/w.new", "disk1/w"},
     .refused = "disk1/w.new is a link on the way to the saved game, not a file"},
    {.what = "an absolute link to a file whose salvage was cut short",
     .store = "disk1/save.db",
     .links = {{"store.db", "/disk1/save.db"}},
     .salvageCutShort = true,
     .staying = {"store.db"},
     .warned = "An earlier start could not finish reading the damaged saved game"},
    {.what = "a log beside a link that the way reaches through ..",
     .store = "disk2/save.db",
     .links = {{"disk1/a", "../disk2/save.db"}, {"store.db", "disk2/../disk1/a"}},
     .stale = {"disk1/a-wal"},
     .staying = {"store.db", "disk1/a"},
     .warned =
         "disk2/../disk1/a-wal lies beside a link to the saved game, which keeps its log beside the file it leads "
         "to: it is kept as a-wal.damaged-1."},
    {.what = "a log beside the data folder's own link that cannot be kept aside",
     .store = "disk2/store.db",
     .links = kThroughDisk1,
     .stale = {"store.db-wal"},
     .staying = {"store.db-wal"},
     .refused = "store.db-wal.damaged-1]",  // The system's refusal of the move, which ends with the names.
     .start = WayToTheStore::Start::WithTheDataFolderImmutable},
};

class WayToTheStoreTest : public KeyValueStoreTest, public testing::WithParamInterface<WayToTheStore> {
 protected:
  /// Each start of the case, as the user that it asks for.
  std::optional<std::string> Start() {
    if (GetParam().start != WayToTheStore::Start::WithDisk1Unlisted) return store.Open(folder.Path());
    return OpenAsTheUser(folder.Path(), [&] {
      std::filesystem::permissions(folder.Path() / "disk1",
                                   std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    });
  }
};

// Nothing that the way to the store runs through is moved, whatever its name: a name that the library would use beside
// the store refuses the start as a folder there does, and anything else stays. What cannot be kept aside beside a link
// further on stays with a warning, where the game may not write.
TEST_P(WayToTheStoreTest, NothingOnTheWayIsMovedAndWhatCannotBeKeptAsideFurtherOnStays) {
  const WayToTheStore& way = GetParam();
  store.SetInt("gems", 3012);
  store.Close();
  const std::filesystem::path& data = folder.Path();
  for (const char* disk : {"disk1", "disk2"}) std::filesystem::create_directory(data / disk);
  for (const std::string& made : way.folders) std::filesystem::create_directory(data / made);
  std::filesystem::rename(data / "store.db", data / way.store);
  if (way.damaged) folder.Write(way.store, std::string(5000, 'x'));
  for (const auto& [name, target] : way.links) {
    std::filesystem::create_symlink(target.starts_with('/') ? data.string() + target : target, data / name);
  }
  for (const std::string& name : way.stale) folder.Write(name, "stale");
  const std::string storeBytes = folder.Read(way.store);
  if (way.salvageCutShort) std::filesystem::rename(data / way.store, data / (way.store + ".damaged-1"));
  std::map<std::string, ino_t> identities;
  for (const std::string& name : way.staying) {
    struct stat status {};
    ASSERT_EQ(lstat((data / name).c_str(), &status), 0) << name;
    identities[name] = status.st_ino;
  }
  std::optional<Immutable> immutable;
  if (way.start == WayToTheStore::Start::WithDisk1Immutable) immutable.emplace(data / "disk1");
  if (way.start == WayToTheStore::Start::WithTheDataFolderImmutable) immutable.emplace(data);
  if (immutable && !immutable->Made()) GTEST_SKIP() << "no folder can be made immutable here";

  for (int start = 0; start < 2; ++start) {
    const std::optional<std::string> said = Start();
    if (said == "(no user)") GTEST_SKIP() << "no user to start as, who may reach the folder";
    if (way.refused.empty()) {
      EXPECT_EQ(said, std::nullopt) << "start " << start;
    } else {
      EXPECT_THAT(said, Optional(HasSubstr(way.refused + "."))) << "start " << start;
    }
  }
  for (const auto& [name, identity] : identities) {
    struct stat status {};
    EXPECT_EQ(lstat((data / name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_ino, identity) << name;
  }
  if (!way.warned.empty()) {
    EXPECT_THAT(log.warnings, HasSubstr(way.warned));
  }
  EXPECT_EQ(std::filesystem::canonical(data / "store.db"), data / way.store);
  if (!way.refused.empty()) {
    EXPECT_TRUE(folder.Read(way.store) == storeBytes);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
      EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("damaged")));
    }
    return;
  }
  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 3012);
  EXPECT_EQ(store.Salvaged().has_value(), way.salvageCutShort);
}

INSTANTIATE_TEST_SUITE_P(Each, WayToTheStoreTest, testing::ValuesIn(kWaysToTheStore),
                         [](const auto& info) { return CaseName(info.param.what); });

// The store is never one of the data folder's own files, which would be taken for a damaged store, set aside and
// replaced: a link to one refuses the start, and leaves it as it is.
TEST_F(KeyValueStoreTest, ALinkInPlaceOfTheFileToAFileOfTheDataFolderRefusesTheStart) {
  store.Close();
  const std::filesystem::path file = folder.Path() / "store.db";
  std::filesystem::rename(file, folder.Path() / "aside");
  for (const char* name : {"save-copy", "cloud.db", "analytics.jsonl"}) folder.Write(name, name);
  for (const char* name : {"save-copy", "lock", "cloud.db", "analytics.jsonl", "aside"}) {
    SCOPED_TRACE(name);
    const std::string bytes = folder.Read(name);
    std::filesystem::create_symlink(name, file);
    for (int start = 0; start < 2; ++start) {
      EXPECT_THAT(store.Open(folder.Path()),
                  Optional(HasSubstr(fmt::format("store.db is a link to {}, a file of the data folder itself", name))));
    }
    EXPECT_TRUE(folder.Read(name) == bytes);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged")));
    }
    std::filesystem::remove(file);
  }
}

// The store keeps a log, never a journal, and the library would wait on a pipe there, or refuse a link, before it read
// the store: whatever else stands there is moved aside with a warning, and the store opens whole.
TEST_F(KeyValueStoreTest, WhatIsNotARegularFileAsTheJournalIsMovedAsideAndTheStoreOpensWhole) {
  store.SetInt("gems", 7);
  store.Close();
  const std::filesystem::path journal = folder.Path() / "store.db-journal";
  const std::filesystem::path elsewhere = folder.Write("elsewhere", "kept");
  for (const OddFile& odd : kOddFiles) {
    SCOPED_TRACE(odd.what);
    odd.make(journal, elsewhere);
    const auto kind = std::filesystem::symlink_status(journal).type();

    EXPECT_TRUE(PassesInAChild([&] {
      KeyValueStore other;
      return other.Open(folder.Path()) == std::nullopt && other.GetInt("gems", -1) == 7 && !other.Salvaged() &&
             log.warnings.find("store.db-journal is not a regular file") != std::string::npos;
    }));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journal)));
    const std::filesystem::path keptAs = folder.Path() / "store.db-journal.damaged-1";
    EXPECT_EQ(std::filesystem::symlink_status(keptAs).type(), kind);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
    std::filesystem::remove(keptAs);
  }
  Reopen();
  EXPECT_EQ(store.GetInt("gems"), 7);
}

/// What another program leaves when it is killed while it changes more pages than its cache holds: the changed pages
/// spill into its file, and the journal that would undo them is hot.
std::string AnotherProgramsHotJournal() {
  const TemporaryFolder elsewhere;
  const std::filesystem::path file = elsewhere.Path() / "other.db";
  EXPECT_TRUE(KilledInAChild([&] {
    Database other(file);
    other.Run("PRAGMA journal_mode = DELETE");
    other.Run("PRAGMA cache_size = 1");
    other.Run("CREATE TABLE lines (name TEXT, line TEXT)");
    other.Transaction([&] {
      for (int row = 0; row < 2000; ++row) {
        other.Run("INSERT INTO lines VALUES (?, ?)", {std::to_string(row), std::string(300, 'o')});
      }
    });
    other.Run("BEGIN");
    other.Run("UPDATE lines SET line = upper(line)");
    raise(SIGKILL);
  }));
  return elsewhere.Read("other.db-journal");
}

// A journal beside a store that keeps a log, as the store always does, is another program's or another file's, and
// the library would lay it over pages that it knows nothing of: it is kept aside as it was, and the store opens whole.
// So it is beside the store that a first start makes.
TEST_F(KeyValueStoreTest, AnotherProgramsJournalBesideTheStoreIsKeptAsideAndTheStoreOpensWhole) {
  store.SetInt("gems", 3017);
  store.SetText("save", std::string(30000, 's'));
  store.Close();
  const std::string journal = AnotherProgramsHotJournal();
  ASSERT_FALSE(journal.empty());
  for (const bool firstStart : {false, true}) {
    SCOPED_TRACE(firstStart ? "a first start" : "a store that holds the player's values");
    if (firstStart) {
      for (const char* name : {"store.db", "store.db-wal", "store.db-shm", "store.db-journal.damaged-1"}) {
        std::filesystem::remove(folder.Path() / name);
      }
    }
    folder.Write("store.db-journal", journal);
    log.warnings.clear();

    for (int start = 0; start < 2; ++start) {
      Reopen();
      EXPECT_EQ(store.GetInt("gems"), firstStart ? 0 : 3017);
      EXPECT_TRUE(store.GetText("save") == (firstStart ? "" : std::string(30000, 's')));
      EXPECT_FALSE(store.Salvaged());
      store.Close();
    }
    EXPECT_THAT(log.warnings, HasSubstr("store.db-journal is no journal of the saved game"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db-journal"));
    EXPECT_TRUE(folder.Read("store.db-journal.damaged-1") == journal);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "store.db.damaged-1"));
  }
}

// A new store is made under another name first, which the library would give a journal too: whatever else stands there
// is moved aside as beside the store, and the start makes the store.
TEST_F(KeyValueStoreTest, WhatIsNotARegularFileAsTheNewStoresJournalIsMovedAsideAndTheStoreIsMade) {
  store.Close();
  const std::filesystem::path journal = folder.Path() / "store.db.new-journal";
  const std::filesystem::path elsewhere = folder.Write("elsewhere", "kept");
  for (const OddFile& odd : kOddFiles) {
    SCOPED_TRACE(odd.what);
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(folder.Path() / fmt::format("store.db{}", suffix));
    odd.make(journal, elsewhere);
    const auto kind = std::filesystem::symlink_status(journal).type();

    EXPECT_TRUE(PassesInAChild([&] {
      KeyValueStore other;
      return other.Open(folder.Path()) == std::nullopt && !other.Salvaged() &&
             log.warnings.find("store.db.new-journal is not a regular file") != std::string::npos;
    }));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.Path() / "store.db")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journal)));
    const std::filesystem::path keptAs = folder.Path() / "store.db.new-journal.damaged-1";
    EXPECT_EQ(std::filesystem::symlink_status(keptAs).type(), kind);
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
    std::filesystem::remove(keptAs);
  }
}

TEST_F(KeyValueStoreTest, APipeUnderTheNameOfAStoreSetAsideIsNotWaitedOn) {
  store.Close();
  const std::filesystem::path pipe = folder.Path() / "store.db.damaged-1";
  MakePipe(pipe);
  EXPECT_TRUE(PassesInAChild([&] { return !KeyValueStore().Open(folder.Path()); }));
  EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
}

TEST_F(KeyValueStoreTest, WhatIsLostIsNamedAndLoggedAsAnError) {
  store.SetText("settings", "{}");
  store.SetText("save", std::string(30000, 's'));
  store.Close();
  std::string bytes = folder.Read("store.db");
  bytes.resize(bytes.size() - 4096);
  folder.Write("store.db", bytes);
  Reopen();
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->entries, std::vector<std::string>{"settings"});
  EXPECT_EQ(store.Salvaged()->lost, std::vector<std::string>{"save"});
  EXPECT_THAT(log.text, HasSubstr("1 of its entries could be read and go on, but not save."));
  EXPECT_EQ(log.warnings, "");
  Reopen();  // What is lost is told again, as long as the player has not seen it.
  ASSERT_TRUE(store.Salvaged());
  EXPECT_EQ(store.Salvaged()->lost, std::vector<std::string>{"save"});
}

TEST_F(KeyValueStoreTest, RefusesAFolderThatIsTakenOrUnwritable) {
  KeyValueStore second;
  // On the same folder, the folder is named, before the store's file is looked at.
  EXPECT_EQ(second.Open(folder.Path()),
            "Another copy of the game is using the data folder " + folder.Path().string() + ".");
  EXPECT_THAT(second.Open(folder.Write("file", "") / "below"), Optional(HasSubstr("Cannot write to the data folder")));
  store.Close();
  EXPECT_EQ(second.Open(folder.Path()), std::nullopt);
}

/// What a game started on `folder` says, and what it logs.
std::string StartAndTell(const std::filesystem::path& folder) {
  const ConsoleLines logged;
  KeyValueStore game;
  const std::string said = game.Open(folder).value_or("(it started)");
  return logged.text.empty() ? said : said + " It logged: " + logged.text;
}

/// What a game started on `folder` says, in a process of its own as a second game is, and what it logs there.
std::string StartAnother(const std::filesystem::path& folder) {
  return ChildProcess([&] { return StartAndTell(folder); }).Result();
}

/// What a game says that the lock on the store's file keeps out: the file as the way to it resolves.
std::string UsedByAnother(const std::filesystem::path& file) {
  return "Another copy of the game is using " + file.string() + ".";
}

// A game on another folder whose store is a link to the file of a running game would lose what either commits: it is
// refused, named by that file, whichever of the two starts first and however many links lead there, before it moves
// or reads anything, and it plays once the other has quit.
TEST_F(KeyValueStoreTest, RefusesAStoreWhoseFileARunningGameUsesThroughALink) {
  store.SetInt("gems", 100);
  store.Close();
  const TemporaryFolder disk, other;
  const std::filesystem::path file = folder.Path() / "store.db", moved = disk.Path() / "store.db";
  std::filesystem::rename(file, moved);
  std::filesystem::create_symlink(moved, file);
  const auto names = [&] {
    std::set<std::string> found;
    for (const std::filesystem::path& each : {folder.Path(), disk.Path(), other.Path()}) {
      for (const auto& entry : std::filesystem::directory_iterator(each)) {
        if (entry.path().filename() != "lock") found.insert(entry.path());  // Made first, as the folder's lock.
      }
    }
    return found;
  };

  for (const std::filesystem::path& leadsTo : {moved, file}) {
    SCOPED_TRACE("a link to " + leadsTo.string());
    std::filesystem::remove(other.Path() / "store.db");
    std::filesystem::create_symlink(leadsTo, other.Path() / "store.db");
    for (const bool linkFirst : {false, true}) {
      SCOPED_TRACE(linkFirst ? "the game on the link first" : "the game on the folder first");
      const std::filesystem::path first = linkFirst ? other.Path() : folder.Path();
      const std::filesystem::path second = linkFirst ? folder.Path() : other.Path();
      KeyValueStore running, later;
      ASSERT_EQ(running.Open(first), std::nullopt);
      const int gems = running.GetInt("gems") + 2;
      running.SetInt("gems", gems - 1);
      ASSERT_TRUE(running.Flush());
      // Which a start that goes on moves aside.
      std::ofstream(second / "store.db-wal") << "left by another program";
      const std::set<std::string> before = names();

      EXPECT_EQ(StartAnother(second), UsedByAnother(std::filesystem::canonical(moved)));
      EXPECT_EQ(names(), before);
      running.SetInt("gems", gems);
      running.Close();
      ASSERT_EQ(later.Open(second), std::nullopt);
      EXPECT_EQ(later.GetInt("gems"), gems);
      EXPECT_THAT(log.warnings, HasSubstr((second / "store.db-wal").string() + " lies beside a link"));
      log.text.clear();
    }
  }
}

/// How the store stands when the first of two games on it starts.
enum class StoreBefore {
  /// Damaged, behind a link from each game's folder: the first game salvages it.
  DamagedBehindLinks,
  /// Set aside, with no file in its place, by a salvage killed before its new store was in place; behind the links.
  SalvageCutShort,
  /// Gone beside its log, in the first game's own folder, where the second game's link leads.
  GoneBesideItsLog,
};

using StopAt = std::function<bool(const SystemCall&)>;

StopAt Renames(const std::string& from, const std::string& to) {
  return [=](const SystemCall& call) {
    return call.kind == SystemCall::Kind::Rename && call.paths[0].filename() == from && call.paths[1].filename() == to;
  };
}

StopAt Opens(const std::string& name) {
  return
      [=](const SystemCall& call) { return call.kind == SystemCall::Kind::Open && call.paths[0].filename() == name; };
}

/// A moment of the first game's start, at which a second game comes on another folder through another link.
struct SecondGameComes {
  std::string_view when;
  StoreBefore store;
  /// The system calls at whose entry the first game is held, each in turn; none to hold it once it has started.
  std::vector<StopAt> stops;
};

const StopAt kSetsTheFileAside = Renames("real.db", "real.db.damaged-1");
const StopAt kMovesTheNewStoreIn = Renames("real.db.new", "real.db");
const StopAt kReadsTheSetAsideFile = Opens("real.db.damaged-1");

const SecondGameComes kSecondGameComes[] = {
    {"before the damaged file is set aside", StoreBefore::DamagedBehindLinks, {kSetsTheFileAside}},
    {"before the new store is moved in", StoreBefore::DamagedBehindLinks, {kMovesTheNewStoreIn}},
    {"as the salvage reads", StoreBefore::DamagedBehindLinks, {kMovesTheNewStoreIn, kReadsTheSetAsideFile}},
    {"once the salvage is done", StoreBefore::DamagedBehindLinks, {}},
    {"before the new store is moved in after a salvage cut short", StoreBefore::SalvageCutShort, {kMovesTheNewStoreIn}},
    {"as a salvage cut short reads again", StoreBefore::SalvageCutShort, {kMovesTheNewStoreIn, kReadsTheSetAsideFile}},
    {"once a store gone beside its log is made again", StoreBefore::GoneBesideItsLog, {}},
};

void PrintTo(const SecondGameComes& row, std::ostream* out) { *out << row.when; }

class TwoGamesTest : public KeyValueStoreTest {
 protected:
  /// A store of 3,017 gems whose first page a power cut has lost.
  std::string DamagedStore() {
    store.SetInt("gems", 3017);
    store.SetText("save", std::string(30000, 's'));
    store.Close();
    std::string damaged = folder.Read("store.db");
    damaged.replace(0, 4096, 4096, '\0');
    return damaged;
  }
};

class TwoGamesOnOneStoreTest : public TwoGamesTest, public testing::WithParamInterface<SecondGameComes> {};

/// What stands under a name: what it is on its disk, where a link leads, and what a file holds.
struct Standing {
  ino_t inode = 0;
  mode_t mode = 0;
  std::string leadsTo;
  std::string bytes;

  bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
  *out << fmt::format("inode {}, mode {:o}", standing.inode, standing.mode);
  if (S_ISLNK(standing.mode)) *out << ", a link to " << standing.leadsTo;
  if (S_ISREG(standing.mode)) {
    *out << fmt::format(", {} bytes hashed {:x}", standing.bytes.size(), std::hash<std::string>{}(standing.bytes));
  }
}

/// Everything in each of the folders, by name.
std::map<std::string, Standing> EverythingIn(std::initializer_list<std::filesystem::path> folders) {
  std::map<std::string, Standing> found;
  for (const std::filesystem::path& each : folders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(each)) {
      struct stat status {};
      if (lstat(entry.path().c_str(), &status) != 0) continue;
      Standing& standing = found[entry.path().string()];
      standing.inode = status.st_ino;
      standing.mode = status.st_mode;
      if (S_ISLNK(status.st_mode)) standing.leadsTo = std::filesystem::read_symlink(entry.path()).string();
      if (S_ISREG(status.st_mode)) {
        std::ifstream bytes(entry.path(), std::ios::binary);
        standing.bytes.assign(std::istreambuf_iterator<char>(bytes), {});
      }
    }
  }
  return found;
}

/// The first game: grants 100 gems and quits, and tells what it held before and after.
std::string GrantAHundred(const std::filesystem::path& folder, bool holdOnceStarted) {
  KeyValueStore game;
  if (const std::optional<std::string> refused = game.Open(folder)) return *refused;
  if (holdOnceStarted) raise(SIGSTOP);
  const int gems = game.GetInt("gems");
  game.SetInt("gems", gems + 100);
  if (!game.Flush()) return "(the grant was not committed)";
  game.Close();
  return fmt::format("{} gems, then {}", gems, gems + 100);
}

// Two games on one store would each lose what the other commits. From the moment that the first looks at the store's
// file until it quits, a second one whose store leads to the same file, through another link from another folder, is
// refused, named by that file, before it moves, makes or opens anything; the first goes on and loses nothing. The
// first is held where the case says, at the entry of a system call where the system lets a process be traced.
TEST_P(TwoGamesOnOneStoreTest, TheSecondIsRefusedHavingTouchedNothingAndTheFirstLosesNothing) {
  const std::string damaged = DamagedStore();
  const TemporaryFolder disk, first, second;
  std::filesystem::path firstFolder = first.Path(), file = disk.Path() / "real.db";
  switch (GetParam().store) {
    case StoreBefore::DamagedBehindLinks: disk.Write("real.db", damaged); break;
    case StoreBefore::SalvageCutShort:
      disk.Write("real.db.damaged-1", damaged);
      disk.Write("real.db.new", "the first pages of a new store");
      break;
    case StoreBefore::GoneBesideItsLog:
      firstFolder = disk.Path();
      file = disk.Path() / "store.db";
      ASSERT_TRUE(KilledInAChild([&] { LeaveALog(disk.Path(), file); }));
      ASSERT_FALSE(disk.Read("store.db-wal").empty());
      std::filesystem::remove(file);
      break;
  }
  if (firstFolder == first.Path()) std::filesystem::create_symlink(file, first.Path() / "store.db");
  std::filesystem::create_symlink(file, second.Path() / "store.db");
  second.Write("lock", "");  // As a game that played there before leaves it.
  const std::filesystem::path resolved = std::filesystem::canonical(disk.Path()) / file.filename();

  const bool holdOnceStarted = GetParam().stops.empty();
  ChildProcess game([&] { return GrantAHundred(firstFolder, holdOnceStarted); },
                    holdOnceStarted ? ChildProcess::Tracing::None : ChildProcess::Tracing::Traced);
  for (const StopAt& stop : GetParam().stops) {
    const bool held = game.RunUntil(stop);
    if (!game.Refusal().empty()) GTEST_SKIP() << "a game cannot be held part-way here: " << game.Refusal();
    ASSERT_TRUE(held) << "the first game did not come there: " << game.Result();
  }
  if (holdOnceStarted) {
    ASSERT_TRUE(game.WaitUntilItStops()) << "the first game did not start: " << game.Result();
  }

  const std::map<std::string, Standing> before = EverythingIn({disk.Path(), first.Path(), second.Path()});
  EXPECT_EQ(StartAnother(second.Path()), UsedByAnother(resolved));
  EXPECT_EQ(EverythingIn({disk.Path(), first.Path(), second.Path()}), before);
  game.GoOn();
  const std::string played = game.Result();
  KeyValueStore later;
  ASSERT_EQ(later.Open(second.Path()), std::nullopt);
  const int gems = later.GetInt("gems");
  EXPECT_EQ(played, fmt::format("{} gems, then {}", gems - 100, gems));
  if (GetParam().store != StoreBefore::GoneBesideItsLog) {
    EXPECT_EQ(gems, 3117);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, TwoGamesOnOneStoreTest, testing::ValuesIn(kSecondGameComes),
                         [](const auto& info) { return CaseName(info.param.when); });

// A second game that opened the store's file just before the first set it aside takes the lock on that file once the
// salvage lets go of it: the name leads to the new store by then, on which the first game plays, and the second is
// refused there, having moved or made nothing. The second is held between its opening of the file and its lock.
TEST_F(TwoGamesTest, ASecondGameThatOpenedTheFileBeforeASalvageIsRefusedOnceTheFileIsSetAside) {
  const TemporaryFolder disk, first, second;
  const std::filesystem::path file = disk.Write("real.db", DamagedStore());
  std::filesystem::create_symlink(file, first.Path() / "store.db");
  std::filesystem::create_symlink(file, second.Path() / "store.db");
  const std::filesystem::path resolved = std::filesystem::canonical(file);

  ChildProcess late([&] { return StartAndTell(second.Path()); }, ChildProcess::Tracing::Traced);
  const bool opening = late.RunUntil(Opens("real.db"));
  if (!late.Refusal().empty()) GTEST_SKIP() << "a game cannot be held part-way here: " << late.Refusal();
  ASSERT_TRUE(opening) << "the second game did not open the file: " << late.Result();
  SystemCall next;
  ASSERT_TRUE(late.RunUntil([&](const SystemCall& call) {
    next = call;
    return true;
  })) << late.Result();
  EXPECT_EQ(next.kind, SystemCall::Kind::Other) << "the second game is held at another opening or a renaming";

  ChildProcess running([&] { return GrantAHundred(first.Path(), true); });
  ASSERT_TRUE(running.WaitUntilItStops()) << "the first game did not start: " << running.Result();
  ASSERT_TRUE(std::filesystem::exists(disk.Path() / "real.db.damaged-1"));
  const std::map<std::string, Standing> before = EverythingIn({disk.Path(), first.Path(), second.Path()});
  EXPECT_EQ(late.Result(), UsedByAnother(resolved));
  EXPECT_EQ(EverythingIn({disk.Path(), first.Path(), second.Path()}), before);
  running.GoOn();
  EXPECT_EQ(running.Result(), "3017 gems, then 3117");
  KeyValueStore later;
  ASSERT_EQ(later.Open(second.Path()), std::nullopt);
  EXPECT_EQ(later.GetInt("gems"), 3117);
}

TEST_F(KeyValueStoreTest, TheLogIsFoldedIntoTheFileWhileTheGameRuns) {
  const std::filesystem::path file = folder.Path() / "store.db";
  const auto initialSize = std::filesystem::file_size(file);
  for (int frame = 0; frame < 60; ++frame) {
    store.SetText("save", std::string(100000 + frame, static_cast<char>('a' + frame % 26)));
    store.Flush();
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::filesystem::file_size(file) < initialSize + 100000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(std::filesystem::file_size(file), initialSize + 100000);
  Reopen();
  EXPECT_EQ(store.GetText("save"), std::string(100059, static_cast<char>('a' + 59 % 26)));
  EXPECT_EQ(log.text, "");
}

/// Runs the main thread's tasks until `done` holds, for a while at most.
bool RunPostedUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    MainThread::RunPosted();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

/// Files of the process may grow no further than `bytes` while it exists; a write beyond fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit limited{.rlim_cur = bytes, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualSignal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*usualSignal)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
};

TEST_F(KeyValueStoreTest, AFailedFoldIsToldAndTheThreadFoldsAgainAfterTheNextCommit) {
  const std::filesystem::path file = folder.Path() / "store.db";
  store.SetText("save", std::string(400000, 's'));
  store.Flush();
  {
    const FileSizeLimit full(std::filesystem::file_size(file));
    EXPECT_TRUE(RunPostedUntil([&] { return log.warnings.find("could not be folded") != std::string::npos; }));
  }
  EXPECT_LT(std::filesystem::file_size(file), 400000u);

  store.SetInt("gems", 1);
  store.Flush();
  EXPECT_TRUE(RunPostedUntil([&] { return std::filesystem::file_size(file) > 400000u; }));
  EXPECT_EQ(std::ranges::count(log.text, '\n'), 1) << log.text;
}

// A failure is told while the game runs on, and one that comes as it closes is told by the close.
TEST_F(KeyValueStoreTest, AFileIsWrittenWholeAndAFailureIsToldWhenItHappens) {
  const auto told = [&] { return std::ranges::count(log.warnings, '\n'); };
  store.WriteFile("copy", "one");
  store.FinishWritingFiles();
  EXPECT_EQ(folder.Read("copy"), "one");

  std::filesystem::create_directory(folder.Path() / "copy.new");
  store.WriteFile("copy", "two");
  EXPECT_TRUE(RunPostedUntil([&] { return told() == 1; }));
  EXPECT_THAT(log.warnings, HasSubstr("copy.new"));
  EXPECT_EQ(folder.Read("copy"), "one");

  std::filesystem::remove(folder.Path() / "copy.new");
  store.WriteFile("copy", "three");
  store.FinishWritingFiles();
  std::filesystem::create_directory(folder.Path() / "copy.new");
  store.WriteFile("copy", "four");
  store.Close();
  EXPECT_EQ(told(), 2);
  EXPECT_EQ(folder.Read("copy"), "three");
}

// What else lies under the name that a file is written to first is replaced: it neither blocks the writer nor is
// written through, and the file that shares it, or that it leads to, keeps what it held.
TEST_F(KeyValueStoreTest, WhatStandsWhereAFileIsWrittenFirstIsReplacedNotWrittenInto) {
  const std::filesystem::path written = folder.Path() / "copy.new", elsewhere = folder.Path() / "elsewhere";
  std::vector<OddFile> plant(std::begin(kOddFiles), std::end(kOddFiles));
  plant.push_back(
      {"a hard link", [](const auto& name, const auto& to) { std::filesystem::create_hard_link(to, name); }});
  std::ofstream(elsewhere) << "kept";
  for (const OddFile& odd : plant) {
    SCOPED_TRACE(odd.what);
    store.WriteFile("copy", "one");
    store.FinishWritingFiles();
    odd.make(written, elsewhere);
    store.WriteFile("copy", "two");
    store.FinishWritingFiles();
    MainThread::RunPosted();
    EXPECT_EQ(log.warnings, "");
    EXPECT_EQ(folder.Read("copy"), "two");
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(written)));
    std::filesystem::remove(written);
    log.warnings.clear();
  }
}

TEST_F(KeyValueStoreTest, CloseWritesTheFilesBeforeAnotherGameMayTakeTheFolder) {
  const std::string contents(32 << 20, 'c');
  std::string found;
  std::jthread other([&] {
    KeyValueStore second;
    while (second.Open(folder.Path())) {
    }
    found = folder.Read("copy");
  });
  store.WriteFile("copy", contents);
  store.Close();
  other.join();
  EXPECT_TRUE(found == contents) << found.size();
}

std::string SaveOfFrame(int frame) {
  return std::string(60000 + frame % 7 * 9000, static_cast<char>('a' + frame % 26));
}

[[noreturn]] void WriteFramesForEver(const std::filesystem::path& folder) {
  KeyValueStore store;
  if (store.Open(folder)) _exit(1);
  for (int frame = store.GetInt("price") + 1;; ++frame) {
    store.SetInt("price", frame);
    store.SetText("save", SaveOfFrame(frame));
    store.SetInt("grant", frame);
    store.Flush();
  }
}

TEST_F(KeyValueStoreTest, AKilledGameReopensOnAWholeFrame) {
  std::minstd_rand dice(1);
  int lastFrame = 0;
  for (int round = 0; round < 25 || lastFrame == 0; ++round) {
    store.Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteFramesForEver(folder.Path());
    usleep(dice() % 40000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Reopen();
    const int frame = store.GetInt("price");
    ASSERT_GE(frame, lastFrame);
    ASSERT_EQ(store.GetInt("grant"), frame);
    ASSERT_TRUE(frame == 0 || store.GetText("save") == SaveOfFrame(frame));
    lastFrame = frame;
  }
  EXPECT_EQ(log.text, "");
}

}  // namespace
