// An item held during a battle.
#pragma once

#include <string>
#include <vector>

struct InGameItemData {
  std::string type;
  std::string id;
  int count = 0;
  std::string icon;
  bool single = true;
  float cdTime = 0;
  float maxCDTime = 0;
  float cost = 0;
  int rare = 0;
  std::vector<std::string> exEntry;
  std::string element;

  static InGameItemData Create(std::string type, std::string id, int count) {
    return {std::move(type), std::move(id), count};
  }
  /// A copy of all but `maxCDTime`.
  InGameItemData Clone() const {
    InGameItemData copy = *this;
    copy.maxCDTime = 0;
    return copy;
  }
};
