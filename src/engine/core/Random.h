// The game's dice: seedable, and the same on every platform. Not for keys or ids.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Random {

/// In [0, 1). No float from here ever reaches its upper end, so floor(Value() * n) is always an index.
float Value();
/// In [low, high); `low` if that range is empty.
int Range(int low, int high);
/// From `from` up to, but never, `to`.
float Range(float from, float to);

/// Restarts the sequence, and drops any replacement.
void Seed(uint64_t seed);
/// Lets a test choose every roll: `source` returns values in [0, 1).
void Replace(std::function<double()> source);

/// An empty list throws.
template <class T>
const T& Pick(const std::vector<T>& items) {
  return items.at(Range(0, static_cast<int>(items.size())));
}

template <class T>
void Shuffle(std::vector<T>& items) {
  for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
    std::swap(items[last], items[Range(0, last + 1)]);
}

}  // namespace Random
