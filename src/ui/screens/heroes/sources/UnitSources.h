// Searches the tables for the places that give out a hero or king.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

struct ShopData;

/// Also the page of the source's icon.
enum class EGetHeroUIType {
  DailyAdventureChest,
  EliteChest,
  DreamNightmareChest,
  Shop,
  Fun,
  RiskFun,
  MainStorylineChest,
  NewYearHoliday,
  Abattoir,
  Endless,
  Divine,
  King,
  EndFund
};

struct GetHeroData {
  EGetHeroUIType getHeroUIType;
  std::string_view nameKey, infoKey;
  std::string_view jump;  ///< A JumpUIType.
  std::string data = {};  ///< For the shop, the pack's id.
};

std::vector<GetHeroData> FindUnitSources(std::string_view id);
/// One of the packs with the unit whose price is nearest to what the player has spent so far; null if there is none.
Ptr<const ShopData> DrawPackWith(std::string_view id);
