#include "playerdata/save/SaveGenerations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/RegularFile.h"
#include "playerdata/save/UserDataHandler.h"

namespace {

KeyValueStore& Store() { return KeyValueStore::Instance(); }

std::string TextKey(int slot) { return fmt::format("{}_Generation_{}", UserDataHandler::userSaveKey, slot); }

std::string TimeKey(std::string_view textKey) { return fmt::format("{}_Time", textKey); }

std::string NumberKey(std::string_view textKey) { return fmt::format("{}_Number", textKey); }

std::string CheckKey(std::string_view textKey) { return fmt::format("{}_Check", textKey); }

/// The decimal CRC-32 of the text.
std::string CheckOf(std::string_view text) { return ToText(Crc32(text)); }

/// The file's first line names what it holds, then comes the save text of that length.
constexpr std::string_view kFileHeading = "SaveUserData copy";
/// The text's checksum is joined to the word "copy" by this, so that the line keeps the five fields that a game from
/// before checksums reads.
constexpr std::string_view kCheckJoint = "copy:";

std::filesystem::path CopyFilePath(const std::filesystem::path& folder) { return folder / SaveGenerations::kFileName; }

std::string FileContents(const SaveGenerations::DueCopy& copy, const std::string& text, std::string_view check) {
  return fmt::format("{}:{} {} {} {}\n{}", kFileHeading, check, copy.number, copy.madeAt, text.size(), text);
}

/// Far beyond any number that a game can reach (a copy every frame at 60 frames a second for half a million years), and
/// far from overflowing. A copy that names a higher one has been damaged: its place in the sequence is not known.
constexpr int64_t kHighestNumber = 1'000'000'000'000'000;

/// Far more than any save holds; a copy's file that names more was not written by the game.
constexpr int64_t kMostCopyBytes = int64_t{64} << 20;

/// Room for the first line with its longest numbers.
constexpr size_t kMostHeadingBytes = 128;

std::optional<int64_t> KnownPlace(std::optional<int64_t> number) {
  return number <= kHighestNumber ? number : std::nullopt;
}

struct FileCopy {
  SaveGenerations::Generation generation;
  std::string text;
};

/// The copy in its own file, or why there is none to use.
struct CopyFileRead {
  std::optional<FileCopy> copy;
  /// Empty where the file is whole, or where there is none.
  std::string problem;
};

/// Closes the file when it goes.
struct OpenFile {
  explicit OpenFile(int descriptor) : descriptor(descriptor) {}
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  const int descriptor;
};

/// Up to `length` bytes from `offset` on; fewer where the file ends before.
std::string ReadAt(const OpenFile& file, int64_t offset, size_t length) {
  std::string bytes(length, '\0');
  size_t read = 0;
  while (read < length) {
    const ssize_t got = ::pread(file.descriptor, bytes.data() + read, length - read, offset + static_cast<off_t>(read));
    if (got == 0 || (got < 0 && errno != EINTR)) break;
    if (got > 0) read += static_cast<size_t>(got);
  }
  bytes.resize(read);
  return bytes;
}

/// The first line, "SaveUserData copy:CHECK NUMBER TIME LENGTH": the copy's checksum, place and time, and its text's
/// length. A copy from before checksums has "copy" alone.
struct CopyHeading {
  SaveGenerations::Generation generation;
  int64_t textAt = 0;
  int64_t length = 0;
};

std::optional<CopyHeading> ReadHeading(const OpenFile& file) {
  const std::string start = ReadAt(file, 0, kMostHeadingBytes);
  const size_t end = start.find('\n');
  if (end == std::string::npos || !start.starts_with(kFileHeading)) return std::nullopt;
  const std::vector<std::string> fields = Split(std::string_view(start).substr(0, end), ' ');
  if (fields.size() != 5) return std::nullopt;
  const std::optional<int64_t> number = TryParseInt64(fields[2]), madeAt = TryParseInt64(fields[3]),
                               length = TryParseInt64(fields[4]);
  if (!number || !madeAt || !length || *length < 0 || *length > kMostCopyBytes) return std::nullopt;
  std::optional<std::string> check;  // One damaged after "copy" matches no text.
  if (fields[1] != "copy") check = fields[1].starts_with(kCheckJoint) ? fields[1].substr(kCheckJoint.size()) : "";
  return CopyHeading{.generation = {.copiedAt = madeAt, .number = KnownPlace(number), .check = std::move(check)},
                     .textAt = static_cast<int64_t>(end) + 1,
                     .length = *length};
}

/// Only a regular file is read, and only as far as its first line says: a pipe, a device or an endless file is no
/// copy. The text is read only `withText`; the length that it must have is checked either way.
CopyFileRead ReadCopyFile(bool withText) {
  if (Store().Folder().empty()) return {};
  const std::filesystem::path path = CopyFilePath(Store().Folder());
  const RegularFile opened = OpenRegularFile(path, O_RDONLY);
  const OpenFile file(opened.descriptor);
  if (opened.otherKind) {
    return {.problem =
                fmt::format("The copy of the save in {} is not an ordinary file, and is not used.", path.string())};
  }
  struct stat status {};
  if (file.descriptor < 0 || ::fstat(file.descriptor, &status) != 0) return {};
  const std::string notWhole = fmt::format("The copy of the save in {} is not whole, and is not used.", path.string());
  const std::optional<CopyHeading> heading = ReadHeading(file);
  if (!heading || heading->textAt + heading->length != status.st_size) return {.problem = notWhole};
  FileCopy copy{.generation = heading->generation};
  if (withText) {
    copy.text = ReadAt(file, heading->textAt, static_cast<size_t>(heading->length));
    if (std::cmp_not_equal(copy.text.size(), heading->length)) return {.problem = notWhole};
  }
  return {.copy = std::move(copy)};
}

/// The copy in its own file, if there is one that is whole, and a warning if there is one that is not.
std::optional<FileCopy> UsableCopyFile(bool withText) {
  CopyFileRead read = ReadCopyFile(withText);
  if (!read.problem.empty()) Console::Warning("{}", read.problem);
  return std::move(read.copy);
}

/// Every slot in the store, present or not, in slot order.
std::vector<SaveGenerations::Generation> Slots() {
  std::vector<SaveGenerations::Generation> slots;
  for (int slot = 1; slot <= SaveGenerations::kCount; ++slot) {
    std::string key = TextKey(slot);
    const std::optional<int64_t> copiedAt = TryParseInt64(Store().GetText(TimeKey(key)));
    const std::optional<int64_t> number = KnownPlace(TryParseInt64(Store().GetText(NumberKey(key))));
    std::optional<std::string> check = SaveGenerations::StoredCheck(key);
    slots.push_back({.key = std::move(key), .copiedAt = copiedAt, .number = number, .check = std::move(check)});
  }
  return slots;
}

// A number says which of two copies came later even where the clock was set back in between. Copies made before they
// were numbered are older than any numbered one, and go by their time.
bool IsNewer(const SaveGenerations::Generation& a, const SaveGenerations::Generation& b) {
  if (a.number.has_value() != b.number.has_value()) return a.number.has_value();
  if (a.number) return *a.number > *b.number;
  return a.copiedAt.value_or(INT64_MIN) > b.copiedAt.value_or(INT64_MIN);
}

/// An empty slot first, then the one that comes last among the copies.
const SaveGenerations::Generation& Oldest(const std::vector<SaveGenerations::Generation>& slots) {
  const auto emptyFirst = [](const SaveGenerations::Generation& a, const SaveGenerations::Generation& b) {
    const bool aEmpty = !Store().Has(a.key), bEmpty = !Store().Has(b.key);
    if (aEmpty != bEmpty) return aEmpty;
    return IsNewer(b, a);
  };
  return *std::ranges::min_element(slots, emptyFirst);
}

/// The number of the copy in its own file, as it was read at the start (or when the copies were last listed) and then
/// kept as the copies are written: reading the file at every copy would cost the frame that makes it.
struct FileNumber {
  std::filesystem::path folder;
  int64_t number = 0;
};

FileNumber& KnownFileNumber() {
  static FileNumber known;
  return known;
}

int64_t FileCopyNumber() {
  FileNumber& known = KnownFileNumber();
  if (known.folder != Store().Folder()) {
    const std::optional<FileCopy> file = ReadCopyFile(false).copy;
    known = {.folder = Store().Folder(), .number = file ? file->generation.number.value_or(0) : 0};
  }
  return known.number;
}

// A copy numbered at the top of the range, which only damage leaves, would otherwise be followed by copies numbered
// past it, which rank below it. The slots that the next copy keeps are numbered again from 1 in their order, so that
// it can be numbered past them; the copy's file is written over with it. Returns the highest number that they now
// have.
int64_t RenumberTheKept(std::vector<SaveGenerations::Generation> slots,
                        const SaveGenerations::Generation& overwritten) {
  std::erase_if(slots, [&overwritten](const SaveGenerations::Generation& slot) {
    return slot.key == overwritten.key || !Store().Has(slot.key) || !slot.number;
  });
  std::ranges::sort(slots, [](const auto& a, const auto& b) { return IsNewer(b, a); });
  int64_t number = 0;
  for (const SaveGenerations::Generation& slot : slots) Store().SetText(NumberKey(slot.key), ToText(++number));
  KnownFileNumber().number = 0;
  Console::Warning("The save's copies are numbered again from 1, as one was numbered at the top of the range.");
  return number;
}

}  // namespace

namespace SaveGenerations {

bool IsSaveKey(std::string_view key) {
  if (key == UserDataHandler::userSaveKey) return true;
  for (int slot = 1; slot <= kCount; ++slot) {
    if (key == TextKey(slot)) return true;
  }
  return false;
}

std::string WriteCheck(std::string_view key, std::string_view text) {
  std::string check = CheckOf(text);
  Store().SetText(CheckKey(key), check);
  return check;
}

std::optional<std::string> StoredCheck(std::string_view key) {
  const std::string checkKey = CheckKey(key);
  return Store().Has(checkKey) ? std::optional(Store().GetText(checkKey)) : std::nullopt;
}

bool Matches(const std::optional<std::string>& check, std::string_view text) {
  return !check || *check == CheckOf(text);
}

void FinishWriting() { Store().FinishWritingFiles(); }

std::vector<Generation> Stored() {
  FinishWriting();
  std::vector<Generation> stored = Slots();
  std::erase_if(stored, [](const Generation& generation) { return !Store().Has(generation.key); });
  std::optional<FileCopy> file = UsableCopyFile(false);
  KnownFileNumber() = {.folder = Store().Folder(), .number = file ? file->generation.number.value_or(0) : 0};
  if (file) stored.push_back(std::move(file->generation));
  std::ranges::stable_sort(stored, IsNewer);
  return stored;
}

std::string Text(const Generation& generation) {
  if (!generation.key.empty()) return Store().GetText(generation.key);
  FinishWriting();
  std::optional<FileCopy> file = UsableCopyFile(true);
  return file ? std::move(file->text) : std::string();
}

std::optional<int64_t> NewestCopyTime() {
  const std::vector<Generation> stored = Stored();
  return stored.empty() ? std::nullopt : stored.front().copiedAt;
}

DueCopy NextCopy(int64_t now) {
  const std::vector<Generation> slots = Slots();
  int64_t last = 0;
  for (const Generation& slot : slots) {
    if (Store().Has(slot.key)) last = std::max(last, slot.number.value_or(0));
  }
  // A store that lost its copies still numbers past the one that the file keeps.
  last = std::max(last, FileCopyNumber());
  const Generation& oldest = Oldest(slots);
  if (last >= kHighestNumber) last = RenumberTheKept(slots, oldest);
  return {.key = oldest.key, .madeAt = now, .number = last + 1};
}

void Write(const DueCopy& copy, std::string text, std::string_view check) {
  FileCopyNumber();  // Read before it is overwritten.
  KnownFileNumber().number = std::max(KnownFileNumber().number, copy.number);
  Store().WriteFile(kFileName, FileContents(copy, text, check));
  Store().SetText(copy.key, std::move(text));
  Store().SetText(TimeKey(copy.key), ToText(copy.madeAt));
  Store().SetText(NumberKey(copy.key), ToText(copy.number));
  Store().SetText(CheckKey(copy.key), std::string(check));
}

void Remove(const Generation& generation) {
  if (generation.key.empty()) {
    Store().RemoveFile(kFileName);
    return;
  }
  Store().Delete(generation.key);
  Store().Delete(TimeKey(generation.key));
  Store().Delete(NumberKey(generation.key));
  Store().Delete(CheckKey(generation.key));
}

void RemoveAll() {
  for (const Generation& generation : Slots()) Remove(generation);
  Remove(Generation{});
}

}  // namespace SaveGenerations
