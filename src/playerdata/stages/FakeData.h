// A line of the rankings: a generated rival, or the player.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

struct FakeLevelTypeData {
  /// The best stage's id as a number, and the seconds that it took.
  int maxLevel = 0;
  int64_t timeDate = 0;

  JSON_FIELDS(maxLevel, timeDate)
};

struct FakeData {
  std::string name;
  std::string iconUrl;
  int intensity = 0;
  FakeLevelTypeData ordinaryData, eliteData, nightmareData;

  JSON_FIELDS(name, iconUrl, intensity, ordinaryData, eliteData, nightmareData)
};
