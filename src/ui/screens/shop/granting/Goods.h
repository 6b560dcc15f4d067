// What each kind of shop row gives.
#pragma once

#include <string>
#include <vector>

#include "playerdata/save/UserItemData.h"

struct ShopData;

namespace Goods {

/// Grants and books the row, whatever its limit.
void Grant(const ShopData& pack);

/// Grants the items and shows them. Returns copies of them as they were.
ItemList AddRewardToUser(const ItemList& items);
/// The same for reward keys, whose random kinds are drawn.
ItemList AddRewardKeysToUser(const std::vector<std::string>& keys);
/// Grants the items before showing them, so that the pop-up leads on to no reveal of new heroes, kings or gears.
ItemList AddRewardToUserUnrevealed(const ItemList& items);

/// The count in a key like "Gem_100".
int AmountOf(std::string_view key);

/// What a gem bundle gives now, bonus included.
int GemsOf(const ShopData& bundle);

}  // namespace Goods
