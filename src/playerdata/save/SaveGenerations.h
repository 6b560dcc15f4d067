// Older copies of the save beside the newest one, so that a save text that no longer reads costs at most what came
// after the last copy. The newest stays where it always was, in the form it always had. See docs/save.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SaveGenerations {

/// How many older copies are kept. Each rotation overwrites the oldest, so they are of two different ages.
inline constexpr int kCount = 2;
/// The newest save is copied at most this often, in seconds of the game clock.
inline constexpr int64_t kRotationSeconds = 60;

struct Generation {
  /// The store key of its text.
  std::string key;
  /// When it was copied; empty if that cannot be read.
  std::optional<int64_t> copiedAt;
};

/// A copy that is due: where it goes, and its time.
struct DueCopy {
  std::string key;
  int64_t madeAt = 0;
};

/// Whether the key holds the newest save or one of its copies.
bool IsSaveKey(std::string_view key);
/// The copies in the store, newest first; those of unknown age come last.
std::vector<Generation> Stored();
/// When the newest copy was made; empty if there is none.
std::optional<int64_t> NewestCopyTime();
/// The copy that is due goes into the slot of the oldest, with the next save text.
DueCopy NextCopy(int64_t now);
void Write(const DueCopy& copy, std::string text);
/// Deletes one copy.
void Remove(const Generation& generation);
/// Deletes every copy.
void RemoveAll();

}  // namespace SaveGenerations
