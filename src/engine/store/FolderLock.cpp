#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}.", folder.string(), error.message()));
  }

  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw std::runtime_error(fmt::format("Another copy of the game is using the data folder {}.", folder.string()));
  }
}

FolderLock::~FolderLock() { close(descriptor); }
