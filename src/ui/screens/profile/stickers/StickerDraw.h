#pragma once

#include <string>
#include <vector>

#include "playerdata/save/UserItemData.h"

/// What some packs held, in the order of opening.
struct StickerDraw {
  /// Grants nothing yet. A pack whose pool yields no sticker leaves no trace.
  static StickerDraw From(std::string_view pool, int packs);

  std::vector<std::string> rewardIds;
  std::vector<bool> convertList;  ///< For each result, whether it was a spare and turned into something else.
  std::vector<std::string> convertedIds;
  ItemList items;
  int coins = 0;
};
