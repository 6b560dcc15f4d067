#include "engine/store/WholeFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

std::string ErrorText() { return std::strerror(errno); }

/// Why writing failed; nothing once all of `contents` is on the disk.
std::optional<std::string> WriteAndSync(const std::filesystem::path& path, std::string_view contents) {
  // Whatever was left under the name goes first, so that nothing is written into a file that has another name too, a
  // pipe, a device or a link. A folder stays, and the write fails.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return ErrorText();
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
  if (file < 0) return ErrorText();
  std::optional<std::string> problem;
  for (size_t written = 0; written < contents.size() && !problem;) {
    const ssize_t wrote = ::write(file, contents.data() + written, contents.size() - written);
    if (wrote < 0 && errno != EINTR) problem = ErrorText();
    if (wrote > 0) written += static_cast<size_t>(wrote);
  }
  if (!problem && ::fsync(file) != 0) problem = ErrorText();
  if (::close(file) != 0 && !problem) problem = ErrorText();
  return problem;
}

}  // namespace

void WriteWhole(const std::filesystem::path& path, std::string_view contents) {
  std::filesystem::path written = path;
  written += ".new";
  if (const std::optional<std::string> problem = WriteAndSync(written, contents)) {
    throw std::runtime_error(fmt::format("{}: {}", written.string(), *problem));
  }
  std::error_code error;
  std::filesystem::rename(written, path, error);
  if (error) throw std::runtime_error(fmt::format("{}: {}", path.string(), error.message()));
}
