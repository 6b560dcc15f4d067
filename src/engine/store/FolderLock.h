// Keeps a second game out of a data folder, and out of the store's file that a link from another data folder may lead
// to. The system lets go of a lock when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <stdexcept>

/// Another game holds what a FolderLock would hold. The message is worded for the player.
class FolderTaken : public std::runtime_error {
 public:
  explicit FolderTaken(const std::filesystem::path& folder);
};

class FolderLock {
 public:
  /// Creates the folder if need be. Throws std::runtime_error, worded for the player, if it is unwritable, and
  /// FolderTaken if it is taken.
  explicit FolderLock(const std::filesystem::path& folder);
  /// Holds `file`, the store of the game on `folder`, wherever it lies, so that a game on another folder whose store
  /// is a link to it is kept out too. A second hold of the same file conflicts even within one process. Throws
  /// FolderTaken if another game holds it; where it is no regular file, or cannot be opened for reading, or its file
  /// system has no locks, it holds nothing, and the store says for itself what is wrong with it.
  FolderLock(const std::filesystem::path& folder, const std::filesystem::path& file);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  void Hold(int opened, const std::filesystem::path& folder);

  int descriptor = -1;
};
