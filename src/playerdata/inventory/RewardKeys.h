// Reward keys ("Gem_5000", "Hero_10003_1", "KingSplinter_2_1") and the item lists made from them.
// docs/save.md has the grammar. Only GrantRewardKeys grants; hand the other lists to AddUserItemData to grant them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace UserItemData_Utility {

/// Null for a key of unknown type or wrong shape. Parsing a hero, king or gear that is not owned marks it as new.
ItemPtr CreatUserItemDataByKey(std::string_view key);
/// True for a type whose keys hold only a count ("Gem_500"), so that a rarity given beside it chooses nothing.
bool IsCountedType(std::string_view type);
/// The records of the keys with equal items merged. Random kinds stay placeholders.
ItemList CreatUserItemListByKey(const std::vector<std::string>& keys);
/// A record per key. With `getFnialReward` the random kinds are drawn, and follow the plain records.
ItemList GetItemsByKeyList(const std::vector<std::string>& keys, bool getFnialReward);
/// Draws the random kinds, grants everything, and returns copies of the records as they were granted, for showing.
ItemList GrantRewardKeys(const std::vector<std::string>& keys);

/// Merges records of the same uuid, type and rarity into the first, which changes in place. Heroes stay apart.
/// With `dataCombin` "," their `data` texts are joined too.
ItemList RemoveRepeat(const ItemList& items, std::string_view dataCombin = {});
/// Merges records of the same uuid into the first, which changes in place.
ItemList MergeItem(const ItemList& items);
/// The heroes, kings and gears of the list that the player does not own.
ItemList GetNewListFromItemList(const ItemList& items);

/// An index drawn by weight; 0 for an empty list.
int GetRandomIndexByList(const std::vector<float>& weights);

ItemPtr CreateItem(std::string_view uuid, std::string_view type, int count);
ItemPtr CopyUserItemData(const ItemPtr& item);
/// New records with the same values, for a list that is shown, merged or granted a second time.
ItemList CopyItemList(const ItemList& items);

}  // namespace UserItemData_Utility
