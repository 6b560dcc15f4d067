// Reads the store's rows straight from the pages of its file and its log, for what is left of a file that the database
// library no longer opens: a damaged header, a damaged schema, pages cut off the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A row of two texts, as the store keeps its entries, found on a page that looks like a leaf of a table.
struct ScannedRow {
  std::string key;
  std::string value;
  int64_t rowid = 0;
  /// How recently its page was written: 0 for the file, then 1, 2 ... for the log's frames in their order.
  int age = 0;
};

/// What a scan of the pages found.
struct PageScan {
  std::vector<ScannedRow> rows;
  /// Keys of rows that were found but whose value could not be read whole: a cut overflow chain, a page gone.
  std::vector<std::string> cut;
};

/// Scans `file` and its "-wal" log without trusting the header or the schema: the page size is tried until the pages
/// read, pages on the free list (where the header still names it) are left out, and so are log frames that a commit
/// does not close. A row whose value is cut is never returned as if it were whole. Whatever the pages say, the scan
/// knows no page that the file and the log do not hold, reads each cell of a page once and copies no more than they
/// hold; where even so it fails (memory runs out), it throws `std::runtime_error` and nothing else, and nothing more
/// could be read.
PageScan ScanPages(const std::filesystem::path& file);

/// The same, of a file's and its log's bytes.
PageScan ScanPages(std::string_view file, std::string_view log);
