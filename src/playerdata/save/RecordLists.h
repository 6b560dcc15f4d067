// Lookups in the small lists of records that the save and its sub-documents are made of.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"

/// The first record whose text field equals `key`, or null: `FindBy(hub.fireUp, &KeyIntEntry::key, key)`.
template <class List, class Record>
auto* FindBy(List& list, std::string Record::*field, std::string_view key) {
  const auto found = std::ranges::find(list, key, field);
  return found == list.end() ? nullptr : &*found;
}

/// The same, appending a record with that key if there is none. The reference is good until the list grows.
template <class Record>
Record& FindOrAppend(std::vector<Record>& list, std::string Record::*field, std::string_view key) {
  if (Record* found = FindBy(list, field, key)) return *found;
  Record& added = list.emplace_back();
  added.*field = key;
  return added;
}

inline int CountOf(const std::vector<std::string>& list, std::string_view text) {
  return static_cast<int>(std::ranges::count(list, text));
}
