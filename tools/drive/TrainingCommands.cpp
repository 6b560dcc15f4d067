// The set-up command that stands in for weeks of play, for balancing.
#include "config/tables/units/RareData.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/save/UserData.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenCommands.h"

namespace {

/// Every owned hero and king gets the level and the stars that it takes; the castle keeps step.
void TrainArmy(Driver& driver, const Words& words) {
  constexpr int kWallLevelsPerHeroLevel = 4;
  constexpr int kWallLevelsPerCastleLevel = 10;
  AwaitStartUp(driver);
  const int level = words.Integer(0);
  int stars = 1;
  while (RareDataHandler::Instance().GetRareDataByRare(stars)->LevelMax < level) ++stars;

  for (const ItemPtr& item : EditUserDoc().itemList) {
    if (item->type != UserItemType::Hero && item->type != UserItemType::King) continue;
    item->level = level;
    item->rare = stars;
  }
  UserCastleData& castle = UserDoc().castle;
  castle.hpLevel = 1 + (level - 1) * kWallLevelsPerHeroLevel;
  castle.level = 1 + (castle.hpLevel - 1) / kWallLevelsPerCastleLevel;
  UserKingData_Utility::UpdateAllCombatValue();
}

const DriveCommand kTrain("train LEVEL", "brings every owned hero and king to that level, and the castle along",
                          TrainArmy);

}  // namespace
