// Rewards that a turn left unclaimed wait as a list of JSON texts, one for each item, until they are paid.
#pragma once

#include <optional>

#include "playerdata/save/UserItemData.h"

/// What a claim granted, as copies for showing; nothing if the claim was refused.
using ClaimedItems = std::optional<ItemList>;

namespace RecycleCache {

/// Texts that cannot be read are skipped.
ItemList Read(const std::vector<std::string>& cache);
void Append(std::vector<std::string>& cache, const ItemList& items);
/// Empties the key/value record's cache, and returns what it held, merged.
ItemList Take(std::string_view key);
/// Refuses an empty list.
ClaimedItems Grant(const ItemList& items);

}  // namespace RecycleCache
