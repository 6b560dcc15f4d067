// One inventory entry, or one line of a reward.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

struct UserItemData {
  /// A UserItemType.
  std::string type;
  /// For an owned hero or king: the copies beyond the first.
  int count = 0;
  /// Free text; "1" marks a sticker as new.
  std::string data;
  std::string tableID;
  int rare = 0;
  /// -1 for a castle skin that is owned but not activated.
  int level = 0;
  /// The table id for heroes, kings, gears, skins and stickers; the type for currencies; type_rarity for splinters.
  std::string uuid;

  bool operator==(const UserItemData&) const = default;
  JSON_FIELDS(type, count, data, tableID, rare, level, uuid)
};

using ItemPtr = std::shared_ptr<UserItemData>;
using ItemList = std::vector<ItemPtr>;
