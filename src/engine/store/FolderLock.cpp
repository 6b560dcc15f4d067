/*
 * Creates the data folder and opens a file named "lock" in it, whose descriptor stays open as long
 * as the object lives. The file itself is left behind, so finding it there says nothing about
 * another game.
 */
#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Console.h"
#include "engine/store/RegularFile.h"

FolderTaken::FolderTaken(const std::filesystem::path& folder)
    : std::runtime_error(fmt::format("Another copy of the game is using the data folder {}.", folder.string())) {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  RegularFile opened;
  if (!error) opened = OpenRegularFile(folder / "lock", O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
  if (opened.otherKind) {
    // Like a file system without locks, no reason not to play.
    Console::Warning("The lock of the data folder {} is not a regular file, so a second game is not kept out.",
                     folder.string());
    // The descriptor stays -1, and construction succeeds without a lock.
    return;
  }
  if (error || opened.descriptor < 0) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}.", folder.string(),
                                         error ? error.message() : opened.problem));
  }
  descriptor = opened.descriptor;
  if (HeldByAnotherProcess(descriptor)) {
    // Closed by hand, as the destructor does not run for an object whose constructor throws.
    close(descriptor);
    throw FolderTaken(folder);
  }
}

FolderLock::~FolderLock() { close(descriptor); }
