// Array and stream shorthands.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <stdexcept>
#include <vector>

namespace Extensions {

/// A copy of `count` items from `start` on. A range beyond the array throws.
template <class T>
std::vector<T> sub(const std::vector<T>& items, int start, int count) {
  if (start < 0 || count < 0 || count > std::ssize(items) - start) throw std::out_of_range("Extensions::sub");
  return {items.begin() + start, items.begin() + start + count};
}

inline void writeAll(std::ostream& stream, std::span<const std::uint8_t> bytes) {
  stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

}  // namespace Extensions
