// When two item records are the same thing.
#pragma once

#include "config/vocabulary/UserItemType.h"
#include "playerdata/save/UserItemData.h"

/// An avatar or a frame. All of a kind share one uuid.
inline bool IsCosmetic(const UserItemData& item) {
  return item.type == UserItemType::Head || item.type == UserItemType::HeadFrame;
}

inline bool IsHeroOrKing(const UserItemData& item) {
  return item.type == UserItemType::Hero || item.type == UserItemType::King;
}

inline bool IsSameItem(const UserItemData& a, const UserItemData& b) {
  return a.uuid == b.uuid && (!IsCosmetic(a) || a.tableID == b.tableID);
}

/// The first record that `matches`, or null.
ItemPtr FindItem(const ItemList& items, auto matches) {
  for (const ItemPtr& item : items) {
    if (item && matches(*item)) return item;
  }
  return nullptr;
}
