// Where analytics end up on the desktop: a file of JSON lines that never leaves the machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

class AnalyticsFile {
 public:
  /// A file that would pass this size becomes "<name>.old", in place of the one before it.
  static constexpr std::uintmax_t kMaxBytes = 256 << 10;

  /// With an empty path nothing is kept.
  explicit AnalyticsFile(std::filesystem::path file) : file(std::move(file)) {}

  /// A line that cannot be written is lost, like an event sent without a network. Only a regular file is written:
  /// whatever else stands under the name is left as it is, and the first such loss is logged as a warning.
  void Append(std::string_view line) const;

 private:
  /// The file open for appending, or -1.
  int Open() const;
  /// Moves the full file to "<name>.old" and opens a new one, or empties it where it cannot be moved.
  int MakeRoom(int full) const;
  void Warn(const std::string& why) const;

  std::filesystem::path file;
  mutable bool warned = false;
};
