// Questions that game code keeps asking of a vector, answered with plain ints.
#pragma once

#include <algorithm>
#include <vector>

template <class Container>
int Count(const Container& items) {
  return static_cast<int>(items.size());
}

template <class Container>
bool HasIndex(const Container& items, int index) {
  return index >= 0 && index < Count(items);
}

/// -1 if it is not there.
template <class T, class Value>
int IndexOf(const std::vector<T>& items, const Value& value) {
  const auto found = std::find(items.begin(), items.end(), value);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T, class Value>
bool Contains(const std::vector<T>& items, const Value& value) {
  return IndexOf(items, value) >= 0;
}

/// Returns whether it was there.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& items, const Value& value) {
  const int index = IndexOf(items, value);
  if (index >= 0) items.erase(items.begin() + index);
  return index >= 0;
}

/// Returns whether it was new.
template <class T, class Value>
bool AddUnique(std::vector<T>& items, const Value& value) {
  if (Contains(items, value)) return false;
  items.emplace_back(value);
  return true;
}

/// `more` must be another list.
template <class T>
void Append(std::vector<T>& items, const std::vector<T>& more) {
  items.insert(items.end(), more.begin(), more.end());
}
