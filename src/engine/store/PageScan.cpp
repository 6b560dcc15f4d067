#include "engine/store/PageScan.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/store/RegularFile.h"

namespace {

// The file's layout, as the database library writes it.
constexpr std::string_view kFileMagic("SQLite format 3\0", 16);
constexpr size_t kFileHeaderSize = 100;
constexpr size_t kPageSizeAt = 16;
constexpr size_t kReservedAt = 20;
constexpr size_t kFreeListAt = 32;
constexpr uint8_t kTableLeaf = 0x0d;
constexpr size_t kLeafHeaderSize = 8;
constexpr uint32_t kLogMagic = 0x377f0682;  // The last bit tells the byte order of the log's checksums.
constexpr size_t kLogHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
/// The most common size first: a guess that reads as well as another is kept.
constexpr std::array<size_t, 8> kPageSizes = {4096, 1024, 512, 2048, 8192, 16384, 32768, 65536};
constexpr int kStoreColumns = 2;

/// Nothing where there is no file, nor where a pipe, a device or a link stands in its place: they are not read.
std::string ReadWhole(const std::filesystem::path& file) {
  const RegularFile opened = OpenRegularFile(file, O_RDONLY);
  if (opened.missing || opened.otherKind) return {};
  if (opened.descriptor < 0) throw std::runtime_error(file.string() + ": " + opened.problem);
  std::string bytes;
  try {
    std::array<char, 1 << 16> chunk{};
    for (ssize_t got = 0; (got = ::read(opened.descriptor, chunk.data(), chunk.size())) != 0;) {
      if (got < 0 && errno != EINTR) break;
      if (got > 0) bytes.append(chunk.data(), static_cast<size_t>(got));
    }
  } catch (...) {
    ::close(opened.descriptor);
    throw;
  }
  ::close(opened.descriptor);
  return bytes;
}

uint32_t Read32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

uint32_t Read16(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8 | static_cast<uint8_t>(bytes[at + 1]);
}

/// Seven bits a byte, high bit first, for up to eight bytes; all eight bits of a ninth. Nothing if `bytes` ends first.
std::optional<uint64_t> ReadVarint(std::string_view bytes, size_t& at) {
  uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<uint8_t>(bytes[at++]);
    if (i == 8) return value << 8 | byte;
    value = value << 7 | (byte & 0x7f);
    if ((byte & 0x80) == 0) return value;
  }
  return value;
}

bool IsPageSize(size_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

/// The page size that a file header names; nothing if the header is not one.
std::optional<size_t> HeaderPageSize(std::string_view file) {
  if (file.size() < kFileHeaderSize || !file.starts_with(kFileMagic)) return std::nullopt;
  const size_t size = Read16(file, kPageSizeAt) == 1 ? 65536 : Read16(file, kPageSizeAt);
  return IsPageSize(size) ? std::optional(size) : std::nullopt;
}

/// The store's pages as its last commit left them: the file's, with the newest committed copy from the log over each.
/// Only pages that the file or the log holds are known, whatever number a frame or a pointer names.
class Pages {
 public:
  Pages(std::string_view file, std::string_view log, size_t pageSize, size_t reserved)
      : pageSize(pageSize), usable(pageSize - reserved) {
    for (size_t at = 0; at < file.size(); at += pageSize) inFile.push_back(file.substr(at, pageSize));
    LayLog(log);
    MarkFreeList();
  }

  /// The numbers of the pages that the file or the log holds, in order.
  std::vector<size_t> Numbers() const {
    std::vector<size_t> numbers;
    numbers.reserve(inFile.size() + logged.size());
    for (size_t number = 1; number <= inFile.size(); ++number) numbers.push_back(number);
    for (auto beyond = logged.upper_bound(inFile.size()); beyond != logged.end(); ++beyond) {
      numbers.push_back(beyond->first);
    }
    return numbers;
  }
  size_t Usable() const { return usable; }
  /// What is left of the page: shorter than a page where the file is cut, empty where neither file nor log has it.
  std::string_view Page(size_t number) const {
    if (const auto found = logged.find(number); found != logged.end()) return found->second.bytes;
    return number >= 1 && number <= inFile.size() ? inFile[number - 1] : std::string_view();
  }
  int Age(size_t number) const {
    const auto found = logged.find(number);
    return found == logged.end() ? 0 : found->second.age;
  }
  bool IsFree(size_t number) const { return free.contains(number); }

 private:
  struct Image {
    std::string_view bytes;
    int age = 0;
  };

  void LayLog(std::string_view log) {
    if (log.size() < kLogHeaderSize || (Read32(log, 0) & ~1u) != kLogMagic || Read32(log, 8) != pageSize) return;
    const bool bigEndian = (Read32(log, 0) & 1) != 0;
    uint32_t sums[2] = {Read32(log, 24), Read32(log, 28)};
    std::vector<std::pair<size_t, std::string_view>> uncommitted;
    int frame = 0;
    for (size_t at = kLogHeaderSize; at + kFrameHeaderSize + pageSize <= log.size();
         at += kFrameHeaderSize + pageSize) {
      const std::string_view header = log.substr(at, kFrameHeaderSize);
      const std::string_view page = log.substr(at + kFrameHeaderSize, pageSize);
      // A frame of an older run of the log, or one that was torn as it was written, ends what the log holds.
      if (header.substr(8, 8) != log.substr(16, 8)) break;
      Checksum(bigEndian, header.substr(0, 8), sums);
      Checksum(bigEndian, page, sums);
      if (sums[0] != Read32(header, 16) || sums[1] != Read32(header, 20)) break;

      uncommitted.emplace_back(Read32(header, 0), page);
      const uint32_t pagesAfterCommit = Read32(header, 4);
      if (pagesAfterCommit == 0) continue;
      ++frame;
      for (const auto& [number, image] : uncommitted) {
        if (number != 0) logged[number] = Image{.bytes = image, .age = frame};
      }
      uncommitted.clear();
    }
  }

  /// The library's own checksum of the log: two running sums over pairs of 32-bit words.
  static void Checksum(bool bigEndian, std::string_view bytes, uint32_t (&sums)[2]) {
    const auto word = [&](size_t at) {
      const uint32_t value = Read32(bytes, at);
      return bigEndian ? value : __builtin_bswap32(value);
    };
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      sums[0] += word(at) + sums[1];
      sums[1] += word(at + 4) + sums[0];
    }
  }

  /// Pages that the header's free list names hold rows that were deleted or moved; where the header is damaged, the
  /// list cannot be followed and no page counts as free.
  void MarkFreeList() {
    const std::string_view first = Page(1);
    if (HeaderPageSize(first) != pageSize) return;
    for (size_t trunk = Read32(first, kFreeListAt); trunk != 0 && !free.contains(trunk);) {
      const std::string_view page = Page(trunk);
      if (page.size() < 8) return;
      free.insert(trunk);
      const size_t leaves = Read32(page, 4);
      for (size_t leaf = 0; leaf < leaves && 8 + leaf * 4 + 4 <= page.size(); ++leaf) {
        const size_t number = Read32(page, 8 + leaf * 4);
        if (!Page(number).empty()) free.insert(number);
      }
      trunk = Read32(page, 0);
    }
  }

  size_t pageSize;
  size_t usable;
  std::vector<std::string_view> inFile;
  std::map<size_t, Image> logged;
  std::set<size_t> free;
};

/// The bytes of a cell's payload, with what lies on its overflow pages; nothing if any of them is missing, or if the
/// payload is longer than the `budget` of bytes still to be read, which it then takes from.
std::optional<std::string> ReadPayload(const Pages& pages, std::string_view page, size_t at, uint64_t size,
                                       size_t& budget) {
  if (size > budget) return std::nullopt;
  const size_t usable = pages.Usable();
  const size_t most = usable - 35;
  size_t local = size;
  if (size > most) {
    const size_t least = (usable - 12) * 32 / 255 - 23;
    local = least + (size - least) % (usable - 4);
    if (local > most) local = least;
  }
  if (at + local > page.size() || (local < size && at + local + 4 > page.size())) return std::nullopt;

  std::string payload(page.substr(at, local));
  std::set<size_t> visited;
  bool whole = true;
  for (size_t next = local < size ? Read32(page, at + local) : 0; whole && payload.size() < size;) {
    const std::string_view overflow = pages.Page(next);
    const size_t wanted = std::min<size_t>(size - payload.size(), usable - 4);
    whole = overflow.size() >= 4 + wanted && visited.insert(next).second;
    if (whole) payload.append(overflow.substr(4, wanted));
    if (whole) next = Read32(overflow, 0);
  }
  budget -= payload.size();
  return whole ? std::optional(std::move(payload)) : std::nullopt;
}

/// The serial types of a record's columns, and where its values begin.
struct RecordHeader {
  std::vector<uint64_t> types;
  size_t valuesAt = 0;
};

std::optional<RecordHeader> ReadRecordHeader(std::string_view payload) {
  RecordHeader header;
  size_t at = 0;
  const std::optional<uint64_t> size = ReadVarint(payload, at);
  if (!size || *size > payload.size() || *size < at) return std::nullopt;
  while (at < *size) {
    const std::optional<uint64_t> type = ReadVarint(payload, at);
    if (!type || at > *size) return std::nullopt;
    header.types.push_back(*type);
  }
  header.valuesAt = *size;
  return header;
}

bool IsText(uint64_t type) { return type >= 13 && type % 2 == 1; }
size_t TextLength(uint64_t type) { return (type - 13) / 2; }

/// The store's rows are two texts, a key and a value; every other table and every index has another shape.
bool HasTheStoresShape(const RecordHeader& header) {
  return header.types.size() == kStoreColumns && IsText(header.types[0]) && IsText(header.types[1]);
}

/// The key of a cell whose payload could not be read whole, if its local part still holds it.
std::optional<std::string> KeyOfCut(std::string_view page, size_t at) {
  const std::optional<RecordHeader> header = ReadRecordHeader(page.substr(at));
  if (!header || !HasTheStoresShape(*header)) return std::nullopt;
  const size_t length = TextLength(header->types[0]);
  if (at + header->valuesAt + length > page.size()) return std::nullopt;
  return std::string(page.substr(at + header->valuesAt, length));
}

/// Reads the rows of the pages that look like leaves of a table. However the cells point into one another, it copies
/// no more than `budget` bytes of payload in all.
class LeafReader {
 public:
  LeafReader(const Pages& pages, PageScan& scan, size_t budget) : pages(pages), scan(scan), budget(budget) {}

  void Read(size_t number) {
    const std::string_view page = pages.Page(number);
    const size_t start = number == 1 ? kFileHeaderSize : 0;
    if (page.size() < start + kLeafHeaderSize || static_cast<uint8_t>(page[start]) != kTableLeaf) return;
    const size_t cells = Read16(page, start + 3);
    const size_t pointersEnd = start + kLeafHeaderSize + cells * 2;
    if (pointersEnd > std::min(page.size(), pages.Usable())) return;
    std::vector<bool> read(pages.Usable());
    for (size_t cell = 0; cell < cells; ++cell) {
      const size_t at = Read16(page, start + kLeafHeaderSize + cell * 2);
      if (at < pointersEnd || at >= pages.Usable() || read[at]) continue;  // Two pointers to one cell name one row.
      read[at] = true;
      ReadCell(page, at, pages.Age(number));
    }
  }

 private:
  void ReadCell(std::string_view page, size_t at, int age) {
    const std::optional<uint64_t> size = ReadVarint(page, at);
    const std::optional<uint64_t> rowid = ReadVarint(page, at);
    if (!size || !rowid) return;
    const std::optional<std::string> payload = ReadPayload(pages, page, at, *size, budget);
    if (!payload) {
      if (std::optional<std::string> key = KeyOfCut(page, at)) scan.cut.push_back(std::move(*key));
      return;
    }
    const std::optional<RecordHeader> header = ReadRecordHeader(*payload);
    if (!header || !HasTheStoresShape(*header)) return;
    const size_t keyLength = TextLength(header->types[0]);
    const size_t valueLength = TextLength(header->types[1]);
    if (header->valuesAt + keyLength + valueLength != payload->size()) return;
    scan.rows.push_back(ScannedRow{.key = payload->substr(header->valuesAt, keyLength),
                                   .value = payload->substr(header->valuesAt + keyLength, valueLength),
                                   .rowid = static_cast<int64_t>(*rowid),
                                   .age = age});
  }

  const Pages& pages;
  PageScan& scan;
  size_t budget;
};

/// A sound store holds each byte of its rows once, in the file or in the log.
PageScan ScanWith(std::string_view file, std::string_view log, size_t pageSize, size_t reserved) {
  const Pages pages(file, log, pageSize, reserved);
  PageScan scan;
  LeafReader reader(pages, scan, file.size() + log.size());
  for (const size_t number : pages.Numbers()) {
    if (!pages.IsFree(number)) reader.Read(number);
  }
  return scan;
}

using PageSizes = std::vector<std::pair<size_t, size_t>>;  // With the bytes that each page keeps aside.

/// The scan of the guess that reads the most rows; nothing if there is no guess.
std::optional<PageScan> MostRows(std::string_view bytes, std::string_view log, const PageSizes& guesses) {
  std::optional<PageScan> best;
  std::set<std::pair<size_t, size_t>> tried;
  for (const auto& [size, reserved] : guesses) {
    if (!tried.insert({size, reserved}).second) continue;
    PageScan scan = ScanWith(bytes, log, size, reserved);
    if (!best || scan.rows.size() > best->rows.size()) best = std::move(scan);
  }
  return best;
}

// The size that the header or the log names is taken wherever it reads a row: another that reads more may do so as it
// misses the free list or the log's commits, and with them which copies are gone. Only where neither names a size
// that reads is every size the library allows tried.
PageScan ScanAtLikeliestPageSize(std::string_view bytes, std::string_view log) {
  PageSizes named;
  if (const std::optional<size_t> size = HeaderPageSize(bytes)) {
    const auto reserved = static_cast<uint8_t>(bytes[kReservedAt]);
    if (reserved < *size - 480) named.emplace_back(*size, reserved);
    // The store keeps no bytes aside on its pages: a number there may have been flipped.
    if (reserved != 0) named.emplace_back(*size, 0);
  }
  if (log.size() >= kLogHeaderSize && (Read32(log, 0) & ~1u) == kLogMagic && IsPageSize(Read32(log, 8))) {
    named.emplace_back(Read32(log, 8), 0);
  }
  if (std::optional<PageScan> scan = MostRows(bytes, log, named); scan && !scan->rows.empty()) return std::move(*scan);

  PageSizes every = named;
  for (const size_t size : kPageSizes) every.emplace_back(size, 0);
  return std::move(*MostRows(bytes, log, every));
}

/// Out of memory, most likely. What a part of a scan found is not given back, as it could take an older copy of a row
/// for the newest.
std::runtime_error Unreadable(const std::exception& error) {
  return std::runtime_error(std::string("its pages could not be read: ") + error.what());
}

}  // namespace

PageScan ScanPages(std::string_view file, std::string_view log) {
  try {
    return ScanAtLikeliestPageSize(file, log);
  } catch (const std::exception& error) {
    throw Unreadable(error);
  }
}

PageScan ScanPages(const std::filesystem::path& file) {
  std::string bytes;
  std::string log;
  try {
    bytes = ReadWhole(file);
    log = ReadWhole(file.string() + "-wal");
  } catch (const std::exception& error) {
    throw Unreadable(error);
  }
  return ScanPages(bytes, log);
}
