// What a king's unlocked abilities add up to, a line for each kind of bonus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct KingShutItemData {
  std::string modePage;  ///< "entry", or the id of one of the castle's three bonuses.
  std::string info, value;
  std::vector<std::string> mergeEntryList;
};

/// The castle's bonuses come first, the others as they were unlocked. Skills and the bonuses for all heroes are left
/// out.
std::vector<KingShutItemData> BuildEntryInfoList(std::string_view kingId, int level, int rare);
