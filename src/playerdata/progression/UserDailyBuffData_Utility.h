// The buffed heroes of the day, the week and the king, and the red dots clicked today.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace UserDailyBuffData_Utility {

std::vector<std::string> GetEndlessModeNotOccupyHero();
std::vector<std::string> GetEndlessModeDoublingHero();

void InitData();
void SetKingBuffHeroData();
bool GetRedPosClick(std::string_view positionKey);

/// The hero's boost of the main or the endless mode, whose `data` names the upgrade; null without one.
ItemPtr GetIsDailyBuffHero(bool isEnd, std::string_view heroID, bool takeEffect, bool isEndlessUI);
ItemPtr GetDailyBuffHeroByID(std::string_view heroID);
ItemPtr GetWeekBuffHeroByID(std::string_view heroID);
ItemPtr GetKingBuffHeroByID(std::string_view heroID);

/// The boosts in force, index for index.
struct BoostedUpgrades {
  std::vector<std::string> rogueIds;
  std::vector<std::string> heroIds;
};
BoostedUpgrades GetDailyBuffHeroRogue(bool isInft);
BoostedUpgrades GetWeekBuffHeroRogue(bool isInft);
BoostedUpgrades GetKingBuffHeroRogue(bool isInft);

}  // namespace UserDailyBuffData_Utility
