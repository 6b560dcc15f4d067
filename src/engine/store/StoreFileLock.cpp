#include "engine/store/StoreFileLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "engine/store/KeptAside.h"
#include "engine/store/RegularFile.h"

namespace {

/// A name that keeps leading elsewhere is a start of another game at work there.
constexpr int kMostTries = 100;

/// The file, or where it is missing the newest regular file set aside under its name; nothing where neither is there.
std::optional<std::filesystem::path> WhatStandsFor(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  if (std::filesystem::exists(status)) return file;
  try {
    const auto kept = KeptAside(file);
    for (auto newest = kept.rbegin(); newest != kept.rend(); ++newest) {
      if (std::filesystem::is_regular_file(std::filesystem::symlink_status(newest->second, error))) {
        return newest->second;
      }
    }
  } catch (const std::filesystem::filesystem_error&) {
    // A folder that cannot be listed shows nothing set aside, and the store says what is wrong with it.
  }
  return std::nullopt;
}

bool IsTheSameFile(int descriptor, const std::filesystem::path& name) {
  struct stat held {
  }, named{};
  return fstat(descriptor, &held) == 0 && lstat(name.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

StoreFileTaken::StoreFileTaken(const std::filesystem::path& file)
    : std::runtime_error(fmt::format("Another copy of the game is using {}.", file.string())) {}

std::unique_ptr<StoreFileLock> StoreFileLock::Hold(const std::filesystem::path& file) {
  for (int tries = 0; tries < kMostTries; ++tries) {
    const std::optional<std::filesystem::path> held = WhatStandsFor(file);
    if (!held) return nullptr;
    const RegularFile opened = OpenRegularFile(*held, O_RDONLY);
    if (opened.missing) continue;  // Moved since it was looked at.
    if (opened.descriptor < 0) return nullptr;
    std::unique_ptr<StoreFileLock> lock(new StoreFileLock(opened.descriptor));
    if (HeldByAnotherProcess(opened.descriptor)) throw StoreFileTaken(file);
    if (WhatStandsFor(file) == held && IsTheSameFile(opened.descriptor, *held)) return lock;
  }
  throw StoreFileTaken(file);
}

std::unique_ptr<StoreFileLock> StoreFileLock::HoldNewStore(const std::filesystem::path& draft,
                                                           const std::filesystem::path& file) {
  const RegularFile opened = OpenRegularFile(draft, O_RDONLY);
  if (opened.descriptor < 0) return nullptr;
  std::unique_ptr<StoreFileLock> lock(new StoreFileLock(opened.descriptor));
  if (HeldByAnotherProcess(opened.descriptor)) throw StoreFileTaken(file);
  return lock;
}

StoreFileLock::~StoreFileLock() { close(descriptor); }
