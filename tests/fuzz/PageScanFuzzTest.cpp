// The page reader on stores damaged at random: it never throws, and however the pages point into one another it reads
// no more than the file and its log hold.
//
// A mutant is the file's bytes followed by its log's, which begins at the log's magic words. Beside the fuzzer's own
// changes, each mutant gets a few words that a page's structure hangs on (a page number, a count of cells, a cell
// pointer) set to odd values, and often a log whose checksums hold again, so that the reader follows what it names.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <random>

#include "engine/store/Database.h"
#include "engine/store/PageScan.h"
#include "tests/fuzz/Fuzzer.h"
#include "tests/support/StoreLog.h"
#include "tests/support/TemporaryFolder.h"

namespace {

constexpr std::string_view kLogMagics[] = {"\x37\x7f\x06\x82", "\x37\x7f\x06\x83"};

struct Store {
  std::string file;
  std::string log;
};

Store Split(const std::string& mutant) {
  size_t at = mutant.size();
  for (const std::string_view magic : kLogMagics) at = std::min(at, mutant.find(magic));
  return {mutant.substr(0, at), at < mutant.size() ? mutant.substr(at) : ""};
}

/// A store as a killed game leaves it, its file and log: a value over overflow pages, small ones, a second commit in
/// the log, and pages freed by the first. The log's salts are fixed, so that a seed gives the same mutants each run.
std::string KilledStore(int pageSize) {
  const TemporaryFolder folder;
  Database file(folder.Path() / "store.db");
  file.OnCommit([](int) {});                 // Nothing folds the log but the test.
  file.Run("PRAGMA secure_delete = FAST");   // As older builds wrote, leaving freed pages as they were.
  file.Run("PRAGMA journal_mode = DELETE");  // Outside the log, the file can be written again with another page size.
  file.Run(fmt::format("PRAGMA page_size = {}", pageSize));
  file.Run("VACUUM");
  file.Run("PRAGMA journal_mode = WAL");
  file.Run("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  for (int key = 0; key < 12; ++key) {
    file.Run("INSERT INTO entries VALUES (?, ?)", {fmt::format("key-{}", key), std::string(key * key * 7, 'a' + key)});
  }
  file.Run("INSERT INTO entries VALUES ('SaveUserData', ?)", {std::string(3 * pageSize, 's')});
  file.FoldLog();
  file.Run("DELETE FROM entries WHERE key IN ('key-2', 'key-5', 'key-10')");
  file.Run("UPDATE entries SET value = ? WHERE key = 'SaveUserData'", {std::string(2 * pageSize, 't')});
  std::string log = folder.Read("store.db-wal");
  // The frames that the fold left behind it, of the log's run before, are no part of it.
  size_t end = store_log::kHeaderSize;
  while (end + store_log::kFrameHeaderSize + pageSize <= log.size() && log.compare(end + 8, 8, log, 16, 8) == 0) {
    end += store_log::kFrameHeaderSize + pageSize;
  }
  log.resize(end);
  log.replace(16, 8, "saltsalt");
  store_log::Seal(log);
  return folder.Read("store.db") + log;
}

/// Sets a few words of the pages to values that a damaged or hostile store might hold, chosen by the mutant itself.
void BendStructure(Store& store) {
  std::mt19937 dice(static_cast<uint32_t>(std::hash<std::string>()(store.file + store.log)));
  const uint32_t odd[] = {0, 1, 2, 0xffff, 0x10000, 0x7fffffff, 0xffffffff, static_cast<uint32_t>(store.file.size())};
  for (int bends = static_cast<int>(dice() % 4); bends > 0; --bends) {
    const bool inTheLog = dice() % 3 == 0 && store.log.size() >= store_log::kHeaderSize;
    std::string& bytes = inTheLog ? store.log : store.file;
    if (bytes.size() < 4) continue;
    // A frame's header in the log; in the file, a page's header and the first of its cell pointers.
    const size_t pageSize = inTheLog ? store_log::Read32(bytes, 8) + store_log::kFrameHeaderSize : 512u << (dice() % 4);
    const size_t page = dice() % (bytes.size() / std::max<size_t>(pageSize, 1) + 1);
    const size_t at = std::min(
        (inTheLog ? store_log::kHeaderSize : 0) + page * pageSize + dice() % (inTheLog ? 24 : 64), bytes.size() - 4);
    switch (dice() % 3) {
      case 0: store_log::Write32(bytes, at, odd[dice() % std::size(odd)]); break;
      case 1: store_log::Write32(bytes, at, dice() % (bytes.size() / 512 + 2)); break;  // A page that might be.
      default: {  // Cell pointers that name one cell.
        const size_t count = dice() % 32;
        for (size_t i = 2; i + 1 < 2 * count && at + i + 1 < bytes.size(); i += 2)
          bytes.replace(at + i, 2, bytes, at, 2);
      }
    }
  }
  if (dice() % 2 == 0) store_log::Seal(store.log);
}

TEST(PageScanFuzzTest, ReadsNoMoreThanTheFileAndItsLogHold) {
  const std::vector<std::string> seeds = {KilledStore(4096), KilledStore(512)};
  for (const int pageSize : {4096, 512}) {
    const Store seed = Split(seeds[pageSize == 4096 ? 0 : 1]);
    ASSERT_EQ(store_log::Read32(seed.file, 16) >> 16, pageSize);
    const PageScan scan = ScanPages(seed.file, seed.log);
    EXPECT_THAT(scan.rows, testing::Contains(testing::Field(&ScannedRow::value, std::string(2 * pageSize, 't'))));
    EXPECT_EQ(scan.rows.size(), 10u);  // Those that the log's commit deleted are gone.
  }
  fuzz::Fuzz("pages", seeds, [](const std::string& mutant) {
    Store store = Split(mutant);
    BendStructure(store);
    const PageScan scan = ScanPages(store.file, store.log);
    size_t read = 0;
    for (const ScannedRow& row : scan.rows) read += row.key.size() + row.value.size();
    EXPECT_LE(read, store.file.size() + store.log.size());
    EXPECT_LE(scan.rows.size() + scan.cut.size(), store.file.size() + store.log.size());
  });
}

}  // namespace
