// A named record of the save. Each feature uses the fields it needs; KeyValues.h finds the records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

struct UserKVData {
  std::string key;
  /// A state word, a number as text, or a JSON sub-document.
  std::string s = {};
  /// A counter or flag.
  float v = 0;
  std::vector<std::string> list = {};
  /// Usually a time.
  int64_t l = 0;

  bool operator==(const UserKVData&) const = default;
  JSON_FIELDS(key, s, v, list, l)
};

using KVRecord = std::shared_ptr<UserKVData>;
