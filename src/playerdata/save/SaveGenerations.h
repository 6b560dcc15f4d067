// Older copies of the save beside the newest one, so that a save text that no longer reads costs at most what came
// after the last copy. The newest stays where it always was, in the form it always had; the latest copy also lies in a
// file of its own, which damage to the store cannot reach. See docs/save.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SaveGenerations {

/// How many older copies are kept in the store. Each rotation overwrites the oldest, so they are of two different ages.
inline constexpr int kCount = 2;
/// The newest save is copied at most this often, in seconds of the game clock.
inline constexpr int64_t kRotationSeconds = 60;
/// The file in the data folder that holds the latest copy.
inline constexpr std::string_view kFileName = "save-copy";

struct Generation {
  /// The store key of its text; empty for the copy in its own file.
  std::string key;
  /// When it was copied, by the game clock; empty if that cannot be read.
  std::optional<int64_t> copiedAt;
  /// Where it came in the sequence of copies; empty for a copy made before copies were numbered.
  std::optional<int64_t> number;
  /// The checksum written with its text; empty for a copy made before copies had one.
  std::optional<std::string> check;
};

/// A copy that is due: where it goes, its time and its number.
struct DueCopy {
  std::string key;
  int64_t madeAt = 0;
  int64_t number = 0;
};

/// Whether the key holds the newest save or one of its copies.
bool IsSaveKey(std::string_view key);
/// Stores the checksum of a save text beside the text under `key`, in the same commit, and returns it.
std::string WriteCheck(std::string_view key, std::string_view text);
/// The checksum stored beside the text under `key`; empty where none was written, as by a game before checksums.
std::optional<std::string> StoredCheck(std::string_view key);
/// Whether the text is the one that the checksum was written with. A text without one is taken as it is, and a
/// checksum that cannot be read matches no text.
bool Matches(const std::optional<std::string>& check, std::string_view text);
/// The copies in the store and in their own file, newest first: those of a known number by it, then those of a known
/// time by it, then the rest. A copy of the same number in the store comes before the file's.
std::vector<Generation> Stored();
/// Its text; empty if it is gone.
std::string Text(const Generation& generation);
/// Waits until the copy's file holds what was last written. Reading the copies waits, too.
void FinishWriting();
/// When the newest copy was made; empty if there is none.
std::optional<int64_t> NewestCopyTime();
/// The copy that is due goes into the slot of the oldest, with the next save text.
DueCopy NextCopy(int64_t now);
/// Into the store, and into the copy's own file on the store's thread for files: whole under another name, then
/// renamed into place, so that the file always holds one whole copy. Each with the text's checksum, as WriteCheck gave
/// it.
void Write(const DueCopy& copy, std::string text, std::string_view check);
/// Deletes one copy.
void Remove(const Generation& generation);
/// Deletes every copy.
void RemoveAll();

}  // namespace SaveGenerations
