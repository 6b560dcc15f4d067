#include "playerdata/save/SaveGenerations.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/store/KeyValueStore.h"
#include "playerdata/save/UserDataHandler.h"

namespace {

KeyValueStore& Store() { return KeyValueStore::Instance(); }

std::string TextKey(int slot) { return fmt::format("{}_Generation_{}", UserDataHandler::userSaveKey, slot); }

std::string TimeKey(std::string_view textKey) { return fmt::format("{}_Time", textKey); }

/// Every slot, present or not, in slot order.
std::vector<SaveGenerations::Generation> Slots() {
  std::vector<SaveGenerations::Generation> slots;
  for (int slot = 1; slot <= SaveGenerations::kCount; ++slot) {
    std::string key = TextKey(slot);
    const std::optional<int64_t> copiedAt = TryParseInt64(Store().GetText(TimeKey(key)));
    slots.push_back({.key = std::move(key), .copiedAt = copiedAt});
  }
  return slots;
}

/// Newest first, those of unknown age last.
bool IsNewer(const SaveGenerations::Generation& a, const SaveGenerations::Generation& b) {
  return a.copiedAt.value_or(INT64_MIN) > b.copiedAt.value_or(INT64_MIN);
}

/// An empty slot first, then one of unknown age, then the one copied longest ago.
const SaveGenerations::Generation& Oldest(const std::vector<SaveGenerations::Generation>& slots) {
  const auto emptyFirst = [](const SaveGenerations::Generation& a, const SaveGenerations::Generation& b) {
    const bool aEmpty = !Store().Has(a.key), bEmpty = !Store().Has(b.key);
    if (aEmpty != bEmpty) return aEmpty;
    return IsNewer(b, a);
  };
  return *std::ranges::min_element(slots, emptyFirst);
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

std::vector<Generation> Stored() {
  std::vector<Generation> stored = Slots();
  std::erase_if(stored, [](const Generation& generation) { return !Store().Has(generation.key); });
  std::ranges::stable_sort(stored, IsNewer);
  return stored;
}

std::optional<int64_t> NewestCopyTime() {
  const std::vector<Generation> stored = Stored();
  return stored.empty() ? std::nullopt : stored.front().copiedAt;
}

DueCopy NextCopy(int64_t now) { return {.key = Oldest(Slots()).key, .madeAt = now}; }

void Write(const DueCopy& copy, std::string text) {
  Store().SetText(copy.key, std::move(text));
  Store().SetText(TimeKey(copy.key), ToText(copy.madeAt));
}

void Remove(const Generation& generation) {
  Store().Delete(generation.key);
  Store().Delete(TimeKey(generation.key));
}

void RemoveAll() {
  for (const Generation& generation : Slots()) Remove(generation);
}

}  // namespace SaveGenerations
