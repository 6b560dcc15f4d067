// Opening a file of the data folder, where anything may stand under its name: a pipe would block the opening, a device
// or a folder would not read as a file, and a link would lead outside.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

struct RegularFile {
  /// Closed by the caller; -1 where the file was not opened.
  int descriptor = -1;
  /// Nothing stands under the name.
  bool missing = false;
  /// Something other than a regular file stands under the name: a link, a pipe, a device, a folder.
  bool otherKind = false;
  /// Why it was not opened, for a message; empty where it was.
  std::string problem;
};

/// Opens the file with `flags` only if it is a regular file, without following a link, without waiting for the other
/// end of a pipe and without handing the descriptor to a program that the game starts.
RegularFile OpenRegularFile(const std::filesystem::path& file, int flags, mode_t mode = 0644);

/// Takes a lock on the open file for this process without waiting; true where another process holds it. Any other
/// failure means a file system without locks, which keeps no second game out and is no reason not to play.
bool HeldByAnotherProcess(int descriptor);
