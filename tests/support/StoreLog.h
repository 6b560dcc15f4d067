// Writes a store's log by hand, with salts and checksums that hold, for tests that give the page reader frames that
// the library itself would never write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace store_log {

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;

inline uint32_t Read32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

inline void Write32(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

/// A log of no frames, for pages of `pageSize`, with checksums of the library's native byte order.
inline std::string Empty(uint32_t pageSize) {
  std::string log(kHeaderSize, '\0');
  Write32(log, 0, 0x377f0682);
  Write32(log, 4, 3007000);
  Write32(log, 8, pageSize);
  Write32(log, 16, 0x5a17c0de);  // The salts.
  Write32(log, 20, 0x00c0ffee);
  return log;
}

/// Appends a frame of `page` naming page `number`; `pagesAfterCommit` 0 leaves its commit open.
inline void Append(std::string& log, uint32_t number, uint32_t pagesAfterCommit, std::string_view page) {
  std::string header(kFrameHeaderSize, '\0');
  Write32(header, 0, number);
  Write32(header, 4, pagesAfterCommit);
  log += header;
  log += page;
}

/// Gives the header and every frame the salts and checksums that the library would: a frame that was changed holds
/// again.
inline void Seal(std::string& log) {
  if (log.size() < kHeaderSize) return;
  const bool bigEndian = (Read32(log, 0) & 1) != 0;
  uint32_t sums[2] = {0, 0};
  const auto add = [&](size_t from, size_t length) {
    for (size_t at = from; at + 8 <= from + length; at += 8) {
      const uint32_t first = bigEndian ? Read32(log, at) : __builtin_bswap32(Read32(log, at));
      const uint32_t second = bigEndian ? Read32(log, at + 4) : __builtin_bswap32(Read32(log, at + 4));
      sums[0] += first + sums[1];
      sums[1] += second + sums[0];
    }
  };
  add(0, 24);
  Write32(log, 24, sums[0]);
  Write32(log, 28, sums[1]);
  const size_t pageSize = Read32(log, 8);
  if (pageSize == 0) return;
  for (size_t at = kHeaderSize; at + kFrameHeaderSize + pageSize <= log.size(); at += kFrameHeaderSize + pageSize) {
    log.replace(at + 8, 8, log, 16, 8);
    add(at, 8);
    add(at + kFrameHeaderSize, pageSize);
    Write32(log, at + 16, sums[0]);
    Write32(log, at + 20, sums[1]);
  }
}

}  // namespace store_log
