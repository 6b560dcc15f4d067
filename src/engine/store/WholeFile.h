// Writing a file so that it always holds one whole version, whenever the game is killed or the power goes.
#pragma once

#include <filesystem>
#include <string_view>

/// Writes all of `contents` under the name with ".new" added, waits until it is on the disk, and renames it into
/// place. What stood under either name is replaced, never written into; a folder fails the write. Throws a
/// std::runtime_error that names the file.
void WriteWhole(const std::filesystem::path& path, std::string_view contents);
