// The line-up that goes into battle. Seat 0 is the king's; a seat holds an id, empty text or kLockedSlot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace UserHeroData_Utility {

/// A copy of the seats. `onlyHeroID` leaves out the open and locked ones, `NoKingID` the king's.
std::vector<std::string> GetGroupList(bool onlyHeroID, bool NoKingID);
void SaveNewGroup(const std::vector<std::string>& groupList);
/// Replaces whoever sits there, and looks at no other seat. False if the seat is not for that kind of unit.
bool HeroJoinInGroup(const ItemPtr& item, int index);
/// Opens the seats that are earned by reaching that wave of that stage.
void UnlockEmptySeats(std::string_view nowLevel, int nowWave);
bool IsHeroInGroup(std::string_view heroid);

}  // namespace UserHeroData_Utility
