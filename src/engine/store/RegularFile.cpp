/*
 * Opens a name first and checks its kind on the descriptor, so a name swapped in between changes
 * nothing; the lock works on such a descriptor too.
 */
#include "engine/store/RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kOtherKind = "it is not a regular file";

bool IsOtherKind(const std::filesystem::path& file) {
  struct stat status {};
  // False also where `lstat` fails, so the caller then reports the error of the opening.
  return ::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

RegularFile OpenRegularFile(const std::filesystem::path& file, int flags, mode_t mode) {
  const int descriptor = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (descriptor < 0) {
    // Kept at once, since the `lstat` in IsOtherKind may overwrite `errno`.
    const int failure = errno;
    if (failure == ENOENT) return {.missing = true, .problem = std::strerror(failure)};
    // A link, or a folder or a pipe opened for writing, fails to open at all.
    if (IsOtherKind(file)) return {.otherKind = true, .problem = kOtherKind};
    return {.problem = std::strerror(failure)};
  }
  struct stat status {};
  // A folder or a pipe opened for reading gets this far.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return {.otherKind = true, .problem = kOtherKind};
  }
  return {.descriptor = descriptor};
}

bool HeldByAnotherProcess(int descriptor) {
  // The lock belongs to this opening of the file and lasts until its last descriptor is closed.
  return ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}
