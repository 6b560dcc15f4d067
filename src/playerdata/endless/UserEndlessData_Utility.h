// The seasons and offers of the endless mode.
#pragma once

#include "playerdata/save/UserItemData.h"

namespace UserEndlessData_Utility {

void InitData();
void SetAddEndlessChallengeRefresh(int number);

/// A new entry with the level and rarity that heroes have in the endless mode.
ItemPtr GetEndlessHeroLevel();

}  // namespace UserEndlessData_Utility
