// Keeps a second game out of a data folder. The system lets go of the lock when the process ends, however it ends.
#pragma once

#include <filesystem>

class FolderLock {
 public:
  /// Creates the folder if need be. Throws std::runtime_error, worded for the player, if it is taken or unwritable.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};
