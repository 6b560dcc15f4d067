// Keeps a second game out of a data folder. The system lets go of a lock when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <stdexcept>

/// Another game holds the data folder. The message is worded for the player.
class FolderTaken : public std::runtime_error {
 public:
  explicit FolderTaken(const std::filesystem::path& folder);
};

class FolderLock {
 public:
  /// Creates the folder if need be. Throws std::runtime_error, worded for the player, if it is unwritable, and
  /// FolderTaken if it is taken.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};
