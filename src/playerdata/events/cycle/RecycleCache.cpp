/*
 * Saves items as JSON texts, reads them back, and pays a list by adding copies to the inventory.
 */
#include "playerdata/events/cycle/RecycleCache.h"

#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/SubDocument.h"

ItemList RecycleCache::Read(const std::vector<std::string>& cache) {
  ItemList items;
  for (const UserItemData& item : ParseSubDocuments<UserItemData>(cache))
    items.push_back(std::make_shared<UserItemData>(item));
  return items;
}

void RecycleCache::Append(std::vector<std::string>& cache, const ItemList& items) {
  for (const ItemPtr& item : items) cache.push_back(json::Stringify(*item));
}

ItemList RecycleCache::Take(std::string_view key) {
  const ItemList items = UserItemData_Utility::RemoveRepeat(Read(GetUserKVData(key)->list));
  // The items are in hand before the record is cleared; from here on only the returned list holds
  // them.
  ClearUserKVData(key);
  return items;
}

ClaimedItems RecycleCache::Grant(const ItemList& items) {
  if (items.empty()) return std::nullopt;
  // The inventory gets copies, so the list returned for showing stays separate.
  UserItemData_Utility::AddUserItemData(UserItemData_Utility::CopyItemList(items));
  return items;
}
