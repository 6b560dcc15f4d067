// The names under which a damaged store, or what stood beside it, is set aside: `NAME.damaged-N`, numbered so that a
// higher number is always the later file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

std::filesystem::path KeptAsName(const std::filesystem::path& file, int64_t number);

/// The number that a file was set aside under beside `file`: 3 for "store.db.damaged-3", and for its "-wal" and "-shm"
/// where `orItsLog` is set; nothing for any other name.
std::optional<int64_t> KeptAsNumber(const std::filesystem::path& file, const std::filesystem::path& name,
                                    bool orItsLog);

/// The files that were set aside beside `file`, oldest first, with their numbers. Throws where the folder cannot be
/// listed.
std::map<int64_t, std::filesystem::path> KeptAside(const std::filesystem::path& file, bool withTheirLogs = false);

/// "NAME.damaged-1", or one number past the last that was ever given and is still there.
std::filesystem::path NextKeptAsName(const std::filesystem::path& file, bool withTheirLogs);
