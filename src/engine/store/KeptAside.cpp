/*
 * Finds numbered names for files set aside by listing the folder and parsing each name, so no
 * counter is stored anywhere. The highest number found decides the next name, and moving a file
 * relies on that name being free, as a rename may replace what is there.
 */
#include "engine/store/KeptAside.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

std::filesystem::path KeptAsName(const std::filesystem::path& file, int64_t number) {
  return fmt::format("{}.damaged-{}", file.string(), number);
}

/// The number that a file was kept aside under: 3 for "store.db.damaged-3", and for its "-wal" and "-shm" where
/// `orItsLog` is set; nothing for any other name.
std::optional<int64_t> KeptAsNumber(const std::filesystem::path& file, const std::filesystem::path& name,
                                    bool orItsLog) {
  const std::string prefix = file.filename().string() + ".damaged-";
  const std::string filename = name.filename().string();
  std::string_view rest = filename;
  if (!rest.starts_with(prefix)) return std::nullopt;
  rest.remove_prefix(prefix.size());
  if (orItsLog && (rest.ends_with("-wal") || rest.ends_with("-shm"))) rest.remove_suffix(4);
  // Fifteen digits fit well within 64 bits, so adding one to the number cannot overflow.
  constexpr size_t kMostDigits = 15;
  const bool isNumber = std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; });
  // The empty check is needed because all_of is true for no characters.
  if (rest.empty() || rest.size() > kMostDigits || !isNumber) return std::nullopt;
  return TryParseInt64(rest);
}

}  // namespace

std::map<int64_t, std::filesystem::path> KeptAside(const std::filesystem::path& file, bool withTheirLogs) {
  std::map<int64_t, std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    // A store and its log share one number and the first listed stays, so with logs included the
    // path may be a log's.
    if (const auto number = KeptAsNumber(file, entry.path(), withTheirLogs)) kept.emplace(*number, entry.path());
  }
  return kept;
}

std::filesystem::path NextKeptAsName(const std::filesystem::path& file, bool withTheirLogs) {
  const auto kept = KeptAside(file, withTheirLogs);
  // Gaps are not filled: after 1 and 4 comes 5.
  return KeptAsName(file, kept.empty() ? 1 : kept.rbegin()->first + 1);
}

void KeepAside(const std::filesystem::path& name, std::string_view why) {
  const std::filesystem::path keptAs = NextKeptAsName(name, false);
  std::filesystem::rename(name, keptAs);
  // Reached only once the move has succeeded, as a failed rename throws.
  Console::Warning("{} {}: it is kept as {}.", name.string(), why, keptAs.filename().string());
}
