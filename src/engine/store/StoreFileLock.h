// Keeps a second game off the store's file, which links from several data folders may lead to, from the moment a start
// first looks at it until its game ends. The system lets go of a lock when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

/// Another game holds the store's file. The message is worded for the player.
class StoreFileTaken : public std::runtime_error {
 public:
  explicit StoreFileTaken(const std::filesystem::path& file);
};

class StoreFileLock {
 public:
  /// Holds the store's `file` or, where it is missing, what stands for it: the newest of the damaged files set aside
  /// under its name, which a salvage under way holds until it has read it. Once held, the name must still lead to what
  /// was held, or it is tried again: another start may be setting the file aside or moving a new one in. Throws
  /// StoreFileTaken if another game holds it. Nothing is held (a null pointer) where neither is there, where what
  /// stands there is no regular file or cannot be opened for reading, or where its file system has no locks: the store
  /// then says for itself what is wrong, and a new store is held as it is made (see `HoldNewStore`).
  static std::unique_ptr<StoreFileLock> Hold(const std::filesystem::path& file);
  /// Holds `draft`, a new store that nobody else knows of yet, before it is moved into place as `file`.
  static std::unique_ptr<StoreFileLock> HoldNewStore(const std::filesystem::path& draft,
                                                     const std::filesystem::path& file);
  /// Closing the descriptor drops every lock that the library holds on the file in this process: the lock goes only
  /// where no connection is open there.
  ~StoreFileLock();

  StoreFileLock(const StoreFileLock&) = delete;
  StoreFileLock& operator=(const StoreFileLock&) = delete;

 private:
  explicit StoreFileLock(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};
