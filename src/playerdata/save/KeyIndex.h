// Speeds up finding shared records by key in a list that anybody may edit or replace.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

/// Remembers where each key was last found. The place is checked on every use, so the index never needs telling
/// about a change, and holds nothing that a restart would have to clear.
template <class Record, std::string Record::*Key>
class KeyIndex {
 public:
  std::shared_ptr<Record> Find(const std::vector<std::shared_ptr<Record>>& records, std::string_view key) {
    if (const auto known = places.find(key); known != places.end()) {
      const size_t place = known->second;
      if (place < records.size() && (*records[place]).*Key == key) return records[place];
    }
    for (size_t place = 0; place < records.size(); ++place) {
      if ((*records[place]).*Key != key) continue;
      places.insert_or_assign(std::string(key), place);
      return records[place];
    }
    return nullptr;
  }

 private:
  TextMap<size_t> places;
};
