// A real player's store, damaged in each of the ways that stores are found broken. For every kind, a start keeps every
// entry that the file still holds or tells the player what was lost, and none begins a new game in silence.
//
// To add a kind of damage, add a row to kDamagedStores: what it does to the player's files, and what the player is
// told.
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameTest.h"
#include "tests/support/StoreLog.h"
#include "views/UI_BaseDialogUI.h"

namespace damaged_store_test {

constexpr size_t kPageSize = 4096;
constexpr std::string_view kStore = "store.db";
constexpr std::string_view kAllKept = "Your save was damaged. All that could be read of it was kept";
constexpr std::string_view kNoneKept = "Your save was damaged and could not be read";

/// The files of a data folder, by name.
using Files = std::map<std::string, std::string>;

/// A player at stage 15 after winning stage 14, a few waves into its battle, with heroes drawn and trained, the
/// castle raised and the battle's snapshot stored: the save text and the snapshot span overflow pages.
struct Player {
  Files files;
  std::map<std::string, std::string> entries;
  int gems = 0;
};

struct Row {
  std::string_view kind;
  /// Damages the player's files; a row may also run a start that fails and say what it told the player.
  std::function<std::string(Files&)> damage;
  /// How the notice that the game shows begins; empty where the file lost nothing, and nothing is told.
  std::string_view told = kAllKept;
  /// What a start that fails tells the player, if the row has one.
  std::string_view failedStartSays = {};
  /// Whether the damage leaves the player's entries to keep; where it does not, a new game begins, and says why.
  bool keepsThePlayer = true;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.kind; }

uint32_t Read32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

/// The pages from the first of the free pages that end the file.
size_t FirstFreePageAtTheEnd(const std::string& store) {
  std::set<size_t> free;
  for (size_t trunk = Read32(store, 32); trunk != 0; trunk = Read32(store, (trunk - 1) * kPageSize)) {
    const size_t at = (trunk - 1) * kPageSize;
    free.insert(trunk);
    for (size_t leaf = 0; leaf < Read32(store, at + 4); ++leaf) free.insert(Read32(store, at + 8 + leaf * 4));
  }
  size_t first = store.size() / kPageSize + 1;
  while (free.contains(first - 1)) --first;
  return first;
}

/// A value that grew and shrank again, as the battle's snapshot does, leaves free pages at the end of the file. The
/// player's own play need not end so, as the save's copies take up the pages that its rewrites free.
void EndOnFreePages(Files& files) {
  TemporaryFolder folder;
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  {
    Database file(folder.Path() / std::string(kStore));
    constexpr std::string_view kQuery = "SELECT value FROM entries WHERE key = 'InGameMain'";
    const std::string snapshot = file.Query(kQuery).at(0).at(0);
    constexpr std::string_view kUpdate = "UPDATE entries SET value = ? WHERE key = 'InGameMain'";
    file.Run(kUpdate, {snapshot + std::string(16 * kPageSize, ' ')});
    file.Run(kUpdate, {snapshot});
  }
  files.clear();
  files[std::string(kStore)] = folder.Read(std::string(kStore));
}

std::string CutFreePages(Files& files, size_t bytesOfTheFirst) {
  EndOnFreePages(files);
  std::string& store = files.at(std::string(kStore));
  const size_t first = FirstFreePageAtTheEnd(store);
  EXPECT_LE(first, store.size() / kPageSize) << "the player's store ends on no free page";
  store.resize((first - 1) * kPageSize + bytesOfTheFirst);
  return "";
}

std::string ZeroPageOne(Files& files) {
  files.at(std::string(kStore)).replace(0, kPageSize, kPageSize, '\0');
  return "";
}

std::string FlipHeaderBytes(Files& files) {
  std::string& store = files.at(std::string(kStore));
  store[0] ^= 0x20;   // In the file's magic words.
  store[16] ^= 0x20;  // In the page size.
  return "";
}

std::string FlipTheTablesDefinition(Files& files) {
  std::string& store = files.at(std::string(kStore));
  const size_t at = store.find("CREATE TABLE entries");
  EXPECT_NE(at, std::string::npos);
  store[at + 7] ^= 0x01;
  return "";
}

/// As root, a mount namespace; as anyone else, one inside a user namespace of the same user, where Linux allows it.
bool InAMountNamespaceOfItsOwn() {
  if (unshare(CLONE_NEWNS) == 0) return true;
  const uid_t user = getuid();
  const gid_t group = getgid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  const auto write = [](const char* file, const std::string& text) {
    std::ofstream out(file);
    return static_cast<bool>(out << text << std::flush);
  };
  return write("/proc/self/setgroups", "deny") && write("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) &&
         write("/proc/self/gid_map", fmt::format("{0} {0} 1", group));
}

/// Runs `work` in a child process whose data folder is on a disk of `free` bytes beyond `files`, and gives back the
/// folder's files as the child left them.
Files OnAFullDisk(const Files& files, size_t free, const std::function<std::string(const std::filesystem::path&)>& work,
                  std::string& said) {
  TemporaryFolder disk;
  TemporaryFolder after;
  int answer[2];
  EXPECT_EQ(pipe(answer), 0);
  const pid_t child = fork();
  if (child == 0) {
    size_t size = free;
    for (const auto& [name, bytes] : files) size += bytes.size();
    const std::string options = fmt::format("size={}", (size + kPageSize - 1) / kPageSize * kPageSize);
    if (!InAMountNamespaceOfItsOwn() || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk.Path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
      _exit(2);
    }
    for (const auto& [name, bytes] : files) disk.Write(name, bytes);
    const std::string message = work(disk.Path());
    for (const auto& entry : std::filesystem::directory_iterator(disk.Path())) {
      std::filesystem::copy(entry.path(), after.Path() / entry.path().filename());
    }
    [[maybe_unused]] const auto written = write(answer[1], message.data(), message.size());
    _exit(0);
  }
  close(answer[1]);
  char buffer[4096];
  for (ssize_t read = 0; (read = ::read(answer[0], buffer, sizeof buffer)) > 0;) said.append(buffer, read);
  close(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WEXITSTATUS(status) == 2) said = "no disk of a small size can be made here";
  Files left;
  for (const auto& entry : std::filesystem::directory_iterator(after.Path())) {
    if (entry.path().filename() != "lock") left[entry.path().filename()] = after.Read(entry.path().filename());
  }
  return left;
}

/// The player's store is damaged, and the start that finds it has room for the fresh store but not for its rows.
std::string FillTheDiskDuringTheSalvage(Files& files) {
  ZeroPageOne(files);
  std::string said;
  files = OnAFullDisk(
      files, 96 * 1024,
      [](const std::filesystem::path& folder) {
        KeyValueStore store;
        return store.Open(folder).value_or("the salvage had room");
      },
      said);
  return said;
}

/// Two rows hold the save, as when the table's key index no longer kept them apart: the newer, the player's own, comes
/// after an older one in which the player had fewer gems. Then the index's page is damaged.
std::string FindTheSaveTwice(Files& files) {
  TemporaryFolder folder;
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  const std::filesystem::path path = folder.Path() / std::string(kStore);
  constexpr std::string_view kWithKey = "CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)";
  constexpr std::string_view kWithoutKey = "CREATE TABLE entries (key TEXT, value TEXT NOT NULL)";
  std::string newest;
  size_t indexPage = 0;
  {
    Database file(path);
    newest = file.Query("SELECT value FROM entries WHERE key = 'SaveUserData'").at(0).at(0);
    constexpr std::string_view kGems = R"("type":"Gem","count":)";
    std::string older = newest;
    const size_t count = older.find(kGems) + kGems.size();
    older.replace(count, older.find(',', count) - count, "1");
    file.Run("UPDATE entries SET value = ? WHERE key = 'SaveUserData'", {older});
    const Database::Row index =
        file.Query("SELECT rootpage, name FROM sqlite_schema WHERE tbl_name = 'entries' AND type = 'index'").at(0);
    indexPage = std::stoul(index[0]);
    file.Run("PRAGMA writable_schema = ON");
    file.Run("UPDATE sqlite_schema SET sql = ? WHERE name = 'entries'", {kWithoutKey});
    file.Run("DELETE FROM sqlite_schema WHERE name = ?", {index[1]});
    file.Run("PRAGMA writable_schema = OFF");
  }
  {
    Database file(path);
    file.Run("INSERT INTO entries VALUES ('SaveUserData', ?)", {newest});
    file.Run("PRAGMA writable_schema = ON");
    file.Run("UPDATE sqlite_schema SET sql = ? WHERE name = 'entries'", {kWithKey});
    file.Run("INSERT INTO sqlite_schema VALUES ('index', 'sqlite_autoindex_entries_1', 'entries', ?, NULL)",
             {std::to_string(indexPage)});
  }
  files.clear();
  files[std::string(kStore)] = folder.Read(std::string(kStore));
  files.at(std::string(kStore)).replace((indexPage - 1) * kPageSize, kPageSize, kPageSize, '\x5a');
  return "";
}

/// A flipped bit in the index's copy of the battle's key: a delete by the key no longer finds its row, and the won
/// battle would be offered again at every start.
std::string FlipAKeyInTheIndex(Files& files) {
  TemporaryFolder folder;
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  size_t indexPage = 0;
  {
    Database file(folder.Path() / std::string(kStore), Database::Access::ReadOnly);
    constexpr std::string_view kIndex = "SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_entries_1'";
    indexPage = std::stoul(file.Query(kIndex).at(0).at(0));
  }
  std::string& store = files.at(std::string(kStore));
  constexpr std::string_view kBattle = "InGameMain";
  const size_t at = store.find(kBattle, (indexPage - 1) * kPageSize);
  EXPECT_LT(at, indexPage * kPageSize) << "the index's root page holds the key";
  store[at + kBattle.size() - 1] ^= 0x01;
  return "";
}

std::string EmptyTheStore(Files& files) {
  files.at(std::string(kStore)).clear();
  return "";
}

/// As a start leaves it that set the damaged store aside as "-2" and found no room for its rows, after the player
/// removed the "-1" of an earlier damage: a fresh, empty store beside it.
std::string KeepItAsideAsTheSecond(Files& files) {
  ZeroPageOne(files);
  TemporaryFolder fresh;
  {
    KeyValueStore store;
    EXPECT_EQ(store.Open(fresh.Path()), std::nullopt);
  }
  files[fmt::format("{}.damaged-2", kStore)] = std::move(files.at(std::string(kStore)));
  files[std::string(kStore)] = fresh.Read(std::string(kStore));
  return "";
}

// Damage that the page reader meets: pages and a log that name what the file does not hold, or freed pages that hold
// what the store no longer holds, where page 1 is lost.

/// A log beside the store with one commit whose salt and checksum hold, of a page numbered 0x7fffffff.
std::string NameAPagePastTheEnd(Files& files) {
  ZeroPageOne(files);
  std::string log = store_log::Empty(kPageSize);
  store_log::Append(log, 0x7fffffff, 0x7fffffff, std::string(kPageSize, '\0'));
  store_log::Seal(log);
  files[std::string(kStore) + "-wal"] = log;
  return "";
}

std::optional<uint64_t> ReadVarint(std::string_view bytes, size_t& at) {
  uint64_t value = 0;
  for (int i = 0; i < 9 && at < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[at++]);
    value = i == 8 ? value << 8 | byte : value << 7 | (byte & 0x7f);
    if (i == 8 || (byte & 0x80) == 0) return value;
  }
  return std::nullopt;
}

/// The key of the store's cell at `at` of a leaf of its table.
std::string KeyOfCell(std::string_view page, size_t at) {
  for (int varint = 0; varint < 3; ++varint) ReadVarint(page, at);  // Its size, its row number, its header's size.
  const std::optional<uint64_t> type = ReadVarint(page, at);
  if (!type || *type < 13 || *type % 2 == 0) return "";
  ReadVarint(page, at);
  return std::string(page.substr(at, std::min<size_t>((*type - 13) / 2, page.size() - std::min(at, page.size()))));
}

/// The leaf that holds the save's cell: all the room between its cell pointers and its cells becomes pointers to the
/// save's cell, whose value goes on over a chain of pages. Both the library's scan and the page reader meet them.
std::string PointAtOneCell(Files& files) {
  std::string& store = files.at(std::string(kStore));
  const auto read16 = [&](size_t at) {
    return static_cast<size_t>(static_cast<uint8_t>(store[at]) << 8 | static_cast<uint8_t>(store[at + 1]));
  };
  for (size_t leaf = kPageSize; leaf + kPageSize <= store.size(); leaf += kPageSize) {
    if (store[leaf] != '\x0d') continue;
    const std::string_view page = std::string_view(store).substr(leaf, kPageSize);
    for (size_t cell = 0; cell < read16(leaf + 3); ++cell) {
      const size_t pointer = leaf + 8 + 2 * cell;
      if (KeyOfCell(page, read16(pointer)) != "SaveUserData") continue;
      const size_t room = (read16(leaf + 5) - 8) / 2;
      for (size_t added = read16(leaf + 3); added < room; ++added)
        store.replace(leaf + 8 + 2 * added, 2, store, pointer, 2);
      store[leaf + 3] = static_cast<char>(room >> 8);
      store[leaf + 4] = static_cast<char>(room);
      EXPECT_GT(room, 400u);
      return "";
    }
  }
  ADD_FAILURE() << "no leaf holds the save";
  return "";
}

/// An older value of an entry: for the save, with `gems` gems; for the rest, with as many spaces after it.
std::string Older(const std::string& key, std::string value, int gems, size_t spaces) {
  constexpr std::string_view kGems = R"("type":"Gem","count":)";
  if (key != "SaveUserData") return value + std::string(spaces, ' ');
  const size_t count = value.find(kGems) + kGems.size();
  return value.replace(count, value.find(',', count) - count, std::to_string(gems));
}

/// Thousands of writes under the store's own settings, of older values of the player's entries (the save with fewer
/// gems) and of keys that come and go, leave free pages that held them; the player's own values come last.
std::string FreePagesOfOlderValues(Files& files) {
  TemporaryFolder folder;
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  constexpr int kDeletedKeys = 40;
  const auto deleted = [](size_t number) { return "Deleted_" + std::to_string(number); };
  {
    Database file(folder.Path() / std::string(kStore));
    std::map<std::string, std::string> entries;
    for (Database::Row& row : file.Query("SELECT key, value FROM entries")) entries[row[0]] = std::move(row[1]);
    constexpr std::string_view kSet = "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";
    for (const auto& [key, value] : entries) file.Run(kSet, {key, Older(key, value, 1, 100)});
    std::mt19937 dice(1);
    for (int write = 0; write < 3000; ++write) {
      const auto entry = std::next(entries.begin(), static_cast<long>(dice() % entries.size()));
      const std::string key = deleted(dice() % kDeletedKeys);
      switch (dice() % 4) {
        case 0: file.Run(kSet, {entry->first, Older(entry->first, entry->second, write, dice() % 3000)}); break;
        case 1: file.Run("DELETE FROM entries WHERE key = ?", {key}); break;
        default: file.Run(kSet, {key, std::string(dice() % 6000, 'f')}); break;
      }
    }
    for (const auto& [key, value] : entries) file.Run(kSet, {key, value});
    file.Run("DELETE FROM entries WHERE key LIKE 'Deleted_%'");
  }
  files.clear();
  files[std::string(kStore)] = folder.Read(std::string(kStore));
  ZeroPageOne(files);

  // What the table holds is held below; what it no longer holds stays gone.
  TemporaryFolder salvaged;
  for (const auto& [name, bytes] : files) salvaged.Write(name, bytes);
  KeyValueStore store;
  EXPECT_EQ(store.Open(salvaged.Path()), std::nullopt);
  for (size_t number = 0; number < kDeletedKeys; ++number) EXPECT_FALSE(store.Has(deleted(number))) << deleted(number);
  return "";
}

/// The files of a data folder as a game killed there leaves them: the store, its log and what it has set aside.
Files AsAKillLeavesThem(const TemporaryFolder& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename();
    if (name != "lock" && !name.ends_with("-shm")) files[name] = folder.Read(name);
  }
  return files;
}

/// A frame of the log: a header, then the page.
constexpr size_t kLogFrame = store_log::kFrameHeaderSize + kPageSize;

/// The player's progress was committed over an older one, a moment was played after it, and then the game was
/// killed. A log that is folded into the file soon after each commit holds no more than that last moment, which
/// `damage` then costs; everything before it is in the file.
std::string DamageTheLogAfterAMoment(Files& files, const std::function<void(std::string& log)>& damage) {
  TemporaryFolder folder;
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  KeyValueStore store;
  EXPECT_EQ(store.Open(folder.Path()), std::nullopt);
  std::map<std::string, std::string> progress;
  for (const char* key : {"SaveUserData", "InGameMain"}) {
    progress[key] = store.GetText(key);
    store.SetText(key, "{}");
  }
  EXPECT_EQ(store.Open(folder.Path()), std::nullopt);  // The file holds the older progress.
  for (const auto& [key, value] : progress) store.SetText(key, value);
  store.Flush();

  const auto folded = [&] {
    TemporaryFolder alone;
    alone.Write(std::string(kStore), folder.Read(std::string(kStore)));
    Database file(alone.Path() / std::string(kStore));
    return file.Query("SELECT value FROM entries WHERE key = 'SaveUserData'").at(0).at(0) == progress["SaveUserData"];
  };
  for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !folded() && std::chrono::steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  store.SetText("TheLastMoment", "1");
  store.Flush();
  files = AsAKillLeavesThem(folder);
  std::string& log = files.at(std::string(kStore) + "-wal");
  EXPECT_GT(log.size(), store_log::kHeaderSize + kLogFrame);
  damage(log);
  return "";
}

/// The store is salvaged at a start that is killed before the player is told.
std::string KillTheSalvageBeforeItsNotice(Files& files) {
  ZeroPageOne(files);
  TemporaryFolder folder;
  for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  KeyValueStore store;
  EXPECT_EQ(store.Open(folder.Path()), std::nullopt);
  EXPECT_TRUE(store.Salvaged());
  files = AsAKillLeavesThem(folder);
  return "";
}

const Row kDamagedStores[] = {
    {"free pages cut off at a page's end", [](Files& files) { return CutFreePages(files, 0); }},
    {"free pages cut off within a page", [](Files& files) { return CutFreePages(files, 1021); }},
    {"page 1 zeroed", ZeroPageOne},
    {"header bytes flipped", FlipHeaderBytes},
    {"the table's definition flipped", FlipTheTablesDefinition},
    {"a disk that fills during the salvage", FillTheDiskDuringTheSalvage, kAllKept, "the disk is full"},
    {"a key found twice", FindTheSaveTwice},
    {"the index that disagrees with its table", FlipAKeyInTheIndex},
    {"an empty store", EmptyTheStore, kNoneKept, {}, false},
    {"a kept-aside -2 without -1", KeepItAsideAsTheSecond},
    {"a page named past the end", NameAPagePastTheEnd},
    {"cell pointers that all name one cell", PointAtOneCell},
    {"free pages of older values", FreePagesOfOlderValues},
    {"the log cut in its first frame",
     [](Files& files) {
       return DamageTheLogAfterAMoment(files,
                                       [](std::string& log) { log.resize(store_log::kHeaderSize + kLogFrame / 2); });
     },
     {}},
    {"a byte flipped in the log's first frame",
     [](Files& files) {
       return DamageTheLogAfterAMoment(files,
                                       [](std::string& log) { log[store_log::kHeaderSize + kLogFrame / 2] ^= 0x01; });
     },
     {}},
    {"the notice killed before it shows", KillTheSalvageBeforeItsNotice},
};

class DamagedStoreTest : public GameTest, public testing::WithParamInterface<Row> {
 protected:
  DamagedStoreTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  const Player& ThePlayer() {
    static const Player player = MakePlayer();
    return player;
  }

  static std::string DialogText() { return GetUI<DialogUI>()->view->m_window->m_info->Text(); }

  static void Place(const Files& files, const TemporaryFolder& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename() != "lock") std::filesystem::remove(entry.path());
    }
    for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  }

 private:
  Player MakePlayer() {
    Drive(
        "reach 10014\ngrant Gem_3000\ngrant Coin_200000\ngrant RandomHero_2_3\ntrain 12\nlobby\ntend\n"
        "start main\nfight\nwait 1\ntap-if GameOverUI.m_winOkBtn\ntap-if GameOverUI.m_FailedOkBtn\nuntil CoverUI\n"
        "tend\nstart main\nfight 2");
    Player player{.gems = UserItemData_Utility::GetItemCount("Gem")};
    engine.reset();
    player.files[std::string(kStore)] = dataFolder.Read(std::string(kStore));
    Database file(dataFolder.Path() / std::string(kStore));
    for (Database::Row& row : file.Query("SELECT key, value FROM entries")) player.entries[row[0]] = std::move(row[1]);
    return player;
  }
};

TEST_P(DamagedStoreTest, KeepsEveryEntryTheFileStillHoldsAndTellsThePlayer) {
  const Player& player = ThePlayer();
  ASSERT_GT(player.entries.size(), 5u);
  ASSERT_GT(player.entries.at("SaveUserData").size(), 3 * kPageSize) << "the save spans overflow pages";
  Files files = player.files;
  const std::string said = GetParam().damage(files);
  ASSERT_NE(said, "no disk of a small size can be made here");
  if (!GetParam().failedStartSays.empty()) {
    EXPECT_THAT(said, testing::HasSubstr(GetParam().failedStartSays));
    EXPECT_THAT(said, testing::HasSubstr("store.db.damaged-1, and the next start reads it again"));
  }

  // The store keeps every entry as it was.
  {
    TemporaryFolder folder;
    Place(files, folder);
    KeyValueStore store;
    ASSERT_EQ(store.Open(folder.Path()), std::nullopt);
    const std::vector<std::string> lost = store.Salvaged() ? store.Salvaged()->lost : std::vector<std::string>{};
    EXPECT_EQ(lost, std::vector<std::string>{});
    if (!GetParam().keepsThePlayer) {
      EXPECT_TRUE(store.Salvaged()) << "the damage is told";
      EXPECT_FALSE(store.Has("SaveUserData"));
    } else {
      for (const auto& [key, value] : player.entries) EXPECT_TRUE(store.GetText(key) == value) << key;
    }
  }

  // The game goes on where the player was, and says what happened once its own question is answered.
  engine.reset();
  Place(files, dataFolder);
  Relaunch();
  if (GetParam().keepsThePlayer) {
    WaitUntil([] { return IsShown("DialogUI"); });
    EXPECT_THAT(DialogText(), testing::StartsWith("Your last battle is not over."));
    Drive("tap DialogUI.m_window.m_YesBtn");
  }
  if (GetParam().told.empty()) {
    Wait(1);
    EXPECT_FALSE(IsShown("DialogUI"));
  } else {
    WaitUntil([] { return IsShown("DialogUI"); });
    EXPECT_THAT(DialogText(), testing::StartsWith(GetParam().told));
  }
  if (GetParam().keepsThePlayer) {
    EXPECT_EQ(UserItemData_Utility::GetItemCount("Gem"), player.gems);
  } else {
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                             testing::Each(testing::HasSubstr("nothing in it could be read."))));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest, testing::ValuesIn(kDamagedStores),
                         [](const testing::TestParamInfo<Row>& row) { return CaseName(row.param.kind); });

}  // namespace damaged_store_test
