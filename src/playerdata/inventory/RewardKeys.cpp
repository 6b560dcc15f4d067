/*
 * Turns lists of reward keys into item records, and grants, merges, filters or copies such lists.
 * Parsing comes first, then the draw of random kinds, then the grant, as GrantRewardKeys chains
 * them. Lists hold shared pointers, so a change made through one list shows in every other that
 * holds the record.
 */
#include "playerdata/inventory/RewardKeys.h"

#include <numeric>

#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/Debuger.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/ItemIdentity.h"
#include "playerdata/inventory/RandomRewards.h"

namespace UserItemData_Utility {
namespace {

/// Folds each record into the first earlier one that it `belongsTo`.
ItemList MergeWhere(const ItemList& items, auto belongsTo, bool joinData) {
  // The result shares its records with the input, so merging the same input again adds the later
  // counts again: 100 and 50 give 150, then 200.
  ItemList merged;
  for (const ItemPtr& item : items) {
    if (!item) continue;
    const ItemPtr kept = FindItem(merged, [&](const UserItemData& earlier) { return belongsTo(*item, earlier); });
    if (!kept) {
      merged.push_back(item);
      continue;
    }
    kept->count = SaturatingAdd(kept->count, item->count);
    if (joinData && !item->data.empty()) kept->data += (kept->data.empty() ? "" : ",") + item->data;
  }
  return merged;
}

}  // namespace

ItemList CreatUserItemListByKey(const std::vector<std::string>& keys) {
  ItemList items;
  // An unreadable key leaves a null here, which RemoveRepeat drops without a warning.
  for (const std::string& key : keys) items.push_back(CreatUserItemDataByKey(key));
  return RemoveRepeat(items);
}

ItemList GetItemsByKeyList(const std::vector<std::string>& keys, bool getFnialReward) {
  ItemList items;
  for (const std::string& key : keys) {
    if (key.empty()) continue;
    if (ItemPtr item = CreatUserItemDataByKey(key)) {
      items.push_back(std::move(item));
    } else {
      Debuger::Warn("GetItemsByKeyList 无法解析奖励Key: " + key);
    }
  }
  return getFnialReward ? ResolveRandomRewards(items) : items;
}

ItemList GrantRewardKeys(const std::vector<std::string>& keys) {
  const ItemList items = GetItemsByKeyList(keys, true);
  // The inventory gets the copies, because a granted record may become a live entry and change.
  // The returned list keeps the counts to show.
  AddUserItemData(CopyItemList(items));
  return items;
}

ItemList RemoveRepeat(const ItemList& items, std::string_view dataCombin) {
  const auto isRepeatOf = [](const UserItemData& item, const UserItemData& kept) {
    // Rarity is compared because random placeholders of one type share a uuid and differ only in
    // `rare`.
    return kept.type != UserItemType::Hero && IsSameItem(kept, item) && kept.type == item.type &&
           kept.rare == item.rare;
  };
  return MergeWhere(items, isRepeatOf, dataCombin == ",");
}

ItemList MergeItem(const ItemList& items) { return MergeWhere(items, IsSameItem, false); }

ItemList GetNewListFromItemList(const ItemList& items) {
  ItemList unowned;
  std::ranges::copy_if(items, std::back_inserter(unowned), [](const ItemPtr& item) {
    // Ownership is read now, so call this before granting; afterwards the list would come out
    // empty.
    return item && (IsHeroOrKing(*item) || item->type == UserItemType::FunGear) && !GetItem(item->uuid);
  });
  return unowned;
}

int GetRandomIndexByList(const std::vector<float>& weights) {
  const float roll = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
  float reached = 0;
  for (int index = 0; index < Count(weights); ++index) {
    reached += weights[index];
    // The weight test keeps a zero weight from winning on a roll of 0. With weights 0, 3 and 1, a
    // roll of 0 gives index 1 and a roll of 3.5 gives index 2. If all weights are 0, the result is
    // 0.
    if (weights[index] > 0 && roll <= reached) return index;
  }
  return 0;
}

ItemPtr CreateItem(std::string_view uuid, std::string_view type, int count) {
  return std::make_shared<UserItemData>(
      UserItemData{.type = std::string(type), .count = count, .uuid = std::string(uuid)});
}

ItemPtr CopyUserItemData(const ItemPtr& item) { return item ? std::make_shared<UserItemData>(*item) : nullptr; }

ItemList CopyItemList(const ItemList& items) {
  ItemList copies;
  std::ranges::transform(items, std::back_inserter(copies), CopyUserItemData);
  return copies;
}

}  // namespace UserItemData_Utility
