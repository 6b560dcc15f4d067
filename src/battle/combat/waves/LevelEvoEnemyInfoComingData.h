// One line in the preview of the coming wave.
#pragma once

#include <string>

struct LevelEvoEnemyInfoComingData {
  std::string enemyID;
  bool isBoss = false;
  int num = 0;  ///< How many of this kind the wave brings.
  std::string iconPath;
  std::string occupation;
  int rare = 1;
  int groupTrack = 0;
};
