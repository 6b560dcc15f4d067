#include "engine/store/PageScan.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "engine/store/Database.h"
#include "tests/support/CaseName.h"
#include "tests/support/StoreLog.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kFrameSize = 24 + kPageSize;

std::string SaveOf(char letter) { return std::string(30000, letter); }

/// The value of the newest copy of `key`, as a salvage takes it; empty if the scan found none.
std::string Newest(const PageScan& scan, std::string_view key) {
  const ScannedRow* newest = nullptr;
  for (const ScannedRow& row : scan.rows) {
    if (row.key == key && (!newest || std::pair(row.age, row.rowid) > std::pair(newest->age, newest->rowid))) {
      newest = &row;
    }
  }
  return newest ? newest->value : "";
}

class PageScanTest : public testing::Test {
 protected:
  /// Copies the store as a killed game leaves it: the file, and the log with what was committed since the last fold.
  std::filesystem::path CopyWhileOpen(const std::string& name) {
    for (const char* suffix : {"", "-wal"}) copy.Write(name + suffix, live.Read(std::string("store.db") + suffix));
    return copy.Path() / name;
  }

  void ZeroPageOne(const std::filesystem::path& file) {
    std::string bytes = copy.Read(file.filename());
    bytes.replace(0, kPageSize, kPageSize, '\0');
    copy.Write(file.filename(), bytes);
  }

  TemporaryFolder live;
  TemporaryFolder copy;
};

TEST_F(PageScanTest, TheLogsCommittedFramesAreNewerThanTheFile) {
  Database file(live.Path() / "store.db");
  file.OnCommit([](int) {});  // Nothing folds the log but the test.
  file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  file.Run("INSERT INTO entries VALUES ('save', ?), ('settings', '{}')", {SaveOf('a')});
  file.FoldLog();
  file.Run("UPDATE entries SET value = ? WHERE key = 'save'", {SaveOf('b')});
  const std::filesystem::path oneCommit = CopyWhileOpen("one");
  const size_t logLength = std::filesystem::file_size(copy.Path() / "one-wal");
  file.Run("UPDATE entries SET value = ? WHERE key = 'save'", {SaveOf('c')});
  const std::filesystem::path twoCommits = CopyWhileOpen("two");
  const std::filesystem::path torn = CopyWhileOpen("torn");
  std::filesystem::resize_file(copy.Path() / "torn-wal", std::filesystem::file_size(copy.Path() / "torn-wal") - 100);
  // A byte of the second commit's value that changed on the disk, in a frame whose checksum then fails.
  const std::filesystem::path flipped = CopyWhileOpen("flipped");
  std::string flippedLog = copy.Read("flipped-wal");
  const size_t inTheSecondCommit = flippedLog.find(std::string(64, 'c'), logLength);
  ASSERT_NE(inTheSecondCommit, std::string::npos);
  flippedLog[inTheSecondCommit] = 'x';
  copy.Write("flipped-wal", flippedLog);
  for (const auto& path : {oneCommit, twoCommits, torn, flipped}) ZeroPageOne(path);

  EXPECT_EQ(Newest(ScanPages(oneCommit), "save"), SaveOf('b'));
  EXPECT_EQ(Newest(ScanPages(twoCommits), "save"), SaveOf('c'));
  // A commit whose last frame was torn as it was written never happened.
  EXPECT_GT(std::filesystem::file_size(copy.Path() / "torn-wal"), logLength + kFrameSize);
  EXPECT_EQ(Newest(ScanPages(torn), "save"), SaveOf('b'));
  EXPECT_EQ(Newest(ScanPages(torn), "settings"), "{}");
  EXPECT_EQ(Newest(ScanPages(flipped), "save"), SaveOf('b'));
}

TEST_F(PageScanTest, AValueWhosePagesAreGoneIsNamedAndNotReturned) {
  {
    Database file(live.Path() / "store.db");
    file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    file.Run("INSERT INTO entries VALUES ('settings', '{}'), ('save', ?)", {SaveOf('a')});
  }
  const std::string whole = live.Read("store.db");
  const std::filesystem::path cut = copy.Write("cut", whole.substr(0, whole.size() - kPageSize));

  const PageScan scan = ScanPages(cut);
  ASSERT_EQ(scan.rows.size(), 1u);
  EXPECT_EQ(scan.rows[0].key, "settings");
  EXPECT_EQ(scan.cut, std::vector<std::string>{"save"});
  EXPECT_EQ(ScanPages(copy.Write("nothing", std::string(5000, 'x'))).rows.size(), 0u);
  EXPECT_EQ(ScanPages(copy.Path() / "missing").rows.size(), 0u);
}

TEST_F(PageScanTest, RowsThatTheLogsCommitDeletedStayDeleted) {
  Database file(live.Path() / "store.db");
  file.OnCommit([](int) {});
  file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  for (int key = 0; key < 40; ++key) {
    file.Run("INSERT INTO entries VALUES (?, ?)", {"key-" + std::to_string(key), std::string(1000, 'a')});
  }
  file.FoldLog();
  file.Run("DELETE FROM entries WHERE CAST(substr(key, 5) AS INTEGER) % 4 != 0");
  const std::filesystem::path store = CopyWhileOpen("store");
  ZeroPageOne(store);

  // Pages twice the size read as many of the file's leaves as they meet, but the log only the size that it names.
  const PageScan scan = ScanPages(store);
  EXPECT_EQ(scan.rows.size(), 10u);
  for (const ScannedRow& row : scan.rows) EXPECT_EQ(std::stoi(row.key.substr(4)) % 4, 0) << row.key << " was deleted";
}

TEST_F(PageScanTest, ReadsNoPageNorCellThatTheFileDoesNotHold) {
  {
    Database file(live.Path() / "store.db");
    file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    file.Run("INSERT INTO entries VALUES ('settings', '{}'), ('save', ?)", {std::string(200 * kPageSize, 's')});
  }
  std::string bytes = live.Read("store.db");
  bytes.replace(0, kPageSize, kPageSize, '\0');
  // The table's leaf: the room between its cell pointers and its cells fills with pointers to the save's cell.
  const size_t leaf = kPageSize;
  ASSERT_EQ(bytes[leaf], '\x0d');
  const auto read16 = [&](size_t at) {
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
  };
  const size_t cells = read16(leaf + 3);
  const size_t pointers = (read16(leaf + 5) - 8) / 2;
  ASSERT_EQ(cells, 2u);
  for (size_t pointer = cells; pointer < pointers; ++pointer)
    bytes.replace(leaf + 8 + 2 * pointer, 2, bytes, leaf + 10, 2);
  bytes[leaf + 3] = static_cast<char>(pointers >> 8);
  bytes[leaf + 4] = static_cast<char>(pointers);
  // A log of one commit that holds and names page 0x7fffffff.
  std::string log = store_log::Empty(kPageSize);
  store_log::Append(log, 0x7fffffff, 0x7fffffff, std::string(kPageSize, '\0'));
  store_log::Seal(log);

  const PageScan scan = ScanPages(bytes, log);
  ASSERT_EQ(scan.rows.size(), 2u);
  EXPECT_EQ(Newest(scan, "save"), std::string(200 * kPageSize, 's'));
  EXPECT_EQ(Newest(scan, "settings"), "{}");
}

/// A store of a small row and a large one, as one table leaf and a chain of overflow pages: the leaf's offset in the
/// file, and where its cell pointers begin.
struct TwoRows {
  std::string bytes;
  size_t leaf = kPageSize;
  size_t pointers = kPageSize + 8;
  std::string large = std::string(200 * kPageSize, 's');

  size_t Read16(size_t at) const {
    return static_cast<size_t>(static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]));
  }
  void Write16(size_t at, size_t value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
  }
};

TwoRows WriteTwoRows(const TemporaryFolder& folder) {
  TwoRows store;
  {
    Database file(folder.Path() / "store.db");
    file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    file.Run("INSERT INTO entries VALUES ('settings', '{}'), ('save', ?)", {store.large});
  }
  store.bytes = folder.Read("store.db");
  EXPECT_EQ(store.bytes[store.leaf], '\x0d');
  EXPECT_EQ(store.Read16(store.leaf + 3), 2u) << "the leaf holds the two cells";
  return store;
}

// Each cell of a page is read once, however many pointers name it: copies of a small row would spend what may be read
// of the file, and a large row after them would be taken for one whose pages are gone.
TEST_F(PageScanTest, ManyPointersToASmallCellReadItOnce) {
  TwoRows store = WriteTwoRows(live);
  const size_t settings = store.Read16(store.pointers);
  const size_t save = store.Read16(store.pointers + 2);
  const size_t room = (store.Read16(store.leaf + 5) - 8) / 2;
  for (size_t pointer = 0; pointer + 1 < room; ++pointer) store.Write16(store.pointers + 2 * pointer, settings);
  store.Write16(store.pointers + 2 * (room - 1), save);
  store.Write16(store.leaf + 3, room);

  const PageScan scan = ScanPages(store.bytes, "");
  EXPECT_EQ(scan.rows.size(), 2u);
  EXPECT_EQ(Newest(scan, "settings"), "{}");
  EXPECT_TRUE(Newest(scan, "save") == store.large) << "the save was taken for a cut one";
  EXPECT_EQ(scan.cut, std::vector<std::string>{});
}

// Two cells whose values go on over one chain of pages: the chain is copied once, and the scan copies no more than the
// file holds, however many cells name it.
TEST_F(PageScanTest, TwoCellsThatShareAnOverflowChainCopyItOnce) {
  TwoRows store = WriteTwoRows(live);
  // A leaf more at the end of the file, whose one cell is the save's, with the save's first overflow page.
  std::string leaf = store.bytes.substr(store.leaf, kPageSize);
  leaf.replace(8, 2, leaf, 10, 2);
  leaf[3] = 0;
  leaf[4] = 1;
  store.bytes += leaf;

  const PageScan scan = ScanPages(store.bytes, "");
  size_t copied = 0;
  for (const ScannedRow& row : scan.rows) copied += row.key.size() + row.value.size();
  EXPECT_LE(copied, store.bytes.size());
  EXPECT_TRUE(Newest(scan, "save") == store.large);
  EXPECT_EQ(Newest(scan, "settings"), "{}");
}

/// Many writes of keys that come, change length and go, as the game's saves and snapshots do, so that pages are split,
/// merged and freed; the keys that are left and their values.
std::map<std::string, std::string> Churn(Database& file, int writes) {
  std::mt19937 dice(2);
  std::map<std::string, std::string> live;
  for (int write = 0; write < writes; ++write) {
    const std::string key = "key-" + std::to_string(dice() % 40);
    if (dice() % 8 == 0) {
      file.Run("DELETE FROM entries WHERE key = ?", {key});
      live.erase(key);
      continue;
    }
    std::string value = std::to_string(write) + ":" + std::string(dice() % 3000, static_cast<char>('a' + write % 26));
    file.Run("INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2", {key, value});
    live[key] = std::move(value);
  }
  return live;
}

struct FreedPages {
  std::string_view kind;
  /// A setting of the library that the store was written with, beside the store's own.
  std::string_view setting;
  bool pageOneZeroed;
};

void PrintTo(const FreedPages& freed, std::ostream* out) { *out << freed.kind; }

class FreedPagesTest : public PageScanTest, public testing::WithParamInterface<FreedPages> {};

// A freed page that still holds the rows that it held would give back an older value or a deleted key.
TEST_P(FreedPagesTest, HoldNoRowThatCouldWinOverALiveOne) {
  std::map<std::string, std::string> kept;
  {
    Database file(live.Path() / "store.db");
    if (!GetParam().setting.empty()) file.Run(GetParam().setting);
    file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    kept = Churn(file, 3000);
  }
  const std::filesystem::path store = copy.Write("store", live.Read("store.db"));
  if (GetParam().pageOneZeroed) ZeroPageOne(store);

  const PageScan scan = ScanPages(store);
  for (const auto& [key, value] : kept) EXPECT_EQ(Newest(scan, key).substr(0, 8), value.substr(0, 8)) << key;
  for (const ScannedRow& row : scan.rows) {
    ASSERT_TRUE(kept.contains(row.key)) << row.key << " was deleted";
    EXPECT_EQ(row.value.substr(0, 8), kept.at(row.key).substr(0, 8)) << "an older copy of " << row.key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, FreedPagesTest,
    testing::Values(FreedPages{"the stores own settings with page 1 zeroed", "", true},
                    // Older builds left freed pages as they were; the header's free list names them.
                    FreedPages{"freed pages left as they were", "PRAGMA secure_delete = FAST", false}),
    [](const testing::TestParamInfo<FreedPages>& freed) { return CaseName(freed.param.kind); });

}  // namespace
