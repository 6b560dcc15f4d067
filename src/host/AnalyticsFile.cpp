/*
 * Appends lines to a file that is opened and closed for each one, and starts a new file when the
 * limit would be reached. Open and MakeRoom hand Append a descriptor to close, or -1 if the line
 * is lost.
 */
#include "host/AnalyticsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/store/RegularFile.h"

namespace {

// An unknown size counts as 0, so the line is appended without making room.
std::uintmax_t SizeOf(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

void WriteAll(int descriptor, const std::string& text) {
  for (size_t written = 0; written < text.size();) {
    const ssize_t wrote = ::write(descriptor, text.data() + written, text.size() - written);
    // A write cut short goes on where it stopped, and an interrupted one is tried again; other
    // errors give up the rest.
    if (wrote < 0 && errno != EINTR) return;
    if (wrote > 0) written += static_cast<size_t>(wrote);
  }
}

}  // namespace

void AnalyticsFile::Append(std::string_view line) const {
  if (file.empty() || line.size() >= kMaxBytes) return;

  int descriptor = Open();
  // Reaching the limit counts as full because the newline needs a byte too: at 262000 bytes a line
  // of 143 still fits, one of 144 does not.
  if (descriptor >= 0 && SizeOf(descriptor) + line.size() >= kMaxBytes) descriptor = MakeRoom(descriptor);
  if (descriptor < 0) return;
  WriteAll(descriptor, std::string(line) + '\n');
  ::close(descriptor);
}

int AnalyticsFile::Open() const {
  const RegularFile opened = OpenRegularFile(file, O_WRONLY | O_APPEND | O_CREAT);
  if (opened.descriptor < 0) Warn(fmt::format("{}: {}", file.string(), opened.problem));
  return opened.descriptor;
}

int AnalyticsFile::MakeRoom(int full) const {
  const std::filesystem::path older = file.string() + ".old";
  std::error_code error;
  std::filesystem::rename(file, older, error);
  if (!error) {
    ::close(full);
    return Open();
  }
  // Else the file would grow without end.
  Warn(fmt::format("{}: {}, so {} starts again", older.string(), error.message(), file.filename().string()));
  // The descriptor appends, so the next write lands at the new end, 0.
  if (::ftruncate(full, 0) == 0) return full;
  ::close(full);
  return -1;
}

void AnalyticsFile::Warn(const std::string& why) const {
  if (std::exchange(warned, true)) return;
  MainThread::Post([why] { Console::Warning("Analytics are not all kept: {}.", why); });
}
