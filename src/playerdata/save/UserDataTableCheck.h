// A loaded save is held once against the tables, which a content update may have changed since it was written, and
// which a damaged write never matched. Every screen may then take what it names for granted.
#pragma once

#include <string_view>

#include "playerdata/save/UserItemData.h"

struct UserData;

namespace UserDataTableCheck {

/// The save record that keeps the inventory entries that the tables lack, until a table that has them comes back.
inline constexpr std::string_view kSetAsideKey = "SetAsideItems";

/// That record's sub-document.
struct SetAsideItems {
  ItemList items;
  JSON_FIELDS(items)
};

/// Puts back what the tables know again, sets aside what they lack, brings levels and indexes into their tables,
/// negative counts up to 0, short slot lists up to the length that `fresh` has and the chosen stages into their
/// campaigns. One warning for each change. Returns how many counts were negative: values that no game writes, and
/// that are lost.
int Check(const UserData& fresh);

}  // namespace UserDataTableCheck
