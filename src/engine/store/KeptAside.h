// The names under which the store keeps aside what it cannot use, as it was: a damaged store and its log, an odd
// journal, a stale log beside a link. Each is kept under its own name with ".damaged-N", one number past the highest
// there, so that a higher number is always the later file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>

/// The files that were kept aside beside `file`, oldest first, with their numbers: "store.db.damaged-3" is 3, and so
/// are its "-wal" and "-shm" where `withTheirLogs` is set. Throws std::filesystem::filesystem_error where the folder
/// cannot be listed.
std::map<int64_t, std::filesystem::path> KeptAside(const std::filesystem::path& file, bool withTheirLogs = false);

/// "store.db.damaged-1", or one number past the last that was ever given and is still there.
std::filesystem::path NextKeptAsName(const std::filesystem::path& file, bool withTheirLogs);

/// Moves what stands under `name` (a link itself, never what it leads to) to the next name for a file kept aside
/// beside it, and warns that it did, saying why. Throws std::filesystem::filesystem_error where it cannot be moved.
void KeepAside(const std::filesystem::path& name, std::string_view why);
