// Sorts the rows of a collection (heroes, kings, gears) into what the player has and lacks. Both keep table order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"

template <class Rows>
std::vector<std::string> OwnedIds(const Rows& rows, const std::vector<std::string>& except = {}) {
  std::vector<std::string> ids;
  for (const auto& row : rows) {
    if (UserItemData_Utility::GetItem(row->ID) && !Contains(except, row->ID)) ids.push_back(row->ID);
  }
  return ids;
}

template <class Rows>
std::vector<std::string> MissingIds(const Rows& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) {
    if (!UserItemData_Utility::GetItem(row->ID)) ids.push_back(row->ID);
  }
  return ids;
}
