#pragma once

#include "config/tables/TableHandler.h"

/// An item type.
struct ItemData {
  std::string ID;                     ///< A UserItemType.
  std::string name, Info;             ///< Go into the play-test log; screens use the text tables.
  std::string Type;                   ///< The same as ID.
  int ShowRare = 0;                   ///< The rarity frame.
  std::vector<std::string> ToTarget;  ///< Where to get it, each as rarity|targets; rarity 0 stands for all.

  JSON_FIELDS(ID, name, Info, Type, ShowRare, ToTarget)
};

class ItemDataHandler : public TableHandler<ItemData> {
 public:
  ItemDataHandler() : TableHandler("ItemData") {}
  static ItemDataHandler& Instance();
};
