#include "engine/store/PageScan.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/store/Database.h"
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
  for (const auto& path : {oneCommit, twoCommits, torn}) ZeroPageOne(path);

  EXPECT_EQ(Newest(ScanPages(oneCommit), "save"), SaveOf('b'));
  EXPECT_EQ(Newest(ScanPages(twoCommits), "save"), SaveOf('c'));
  // A commit whose last frame was torn as it was written never happened.
  EXPECT_GT(std::filesystem::file_size(copy.Path() / "torn-wal"), logLength + kFrameSize);
  EXPECT_EQ(Newest(ScanPages(torn), "save"), SaveOf('b'));
  EXPECT_EQ(Newest(ScanPages(torn), "settings"), "{}");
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

}  // namespace
