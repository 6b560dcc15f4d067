// The set-up command that stands in for weeks of play, for balancing.
#include "config/tables/units/KingRareData.h"
#include "config/tables/units/RareData.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/save/UserData.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenCommands.h"

namespace {

/// The fewest stars that allow a level, which heroes and kings must both have.
int StarsFor(int level) {
  const RareDataHandler& rarities = RareDataHandler::Instance();
  int top = 1;
  while (rarities.GetRareDataByRare(top + 1, /*showLog=*/false)) ++top;
  const int highest = std::min(rarities.LevelCap(top), KingRareDataHandler::Instance().LevelCap(top));
  if (level < 1 || level > highest) throw DriveError(fmt::format("heroes and kings have levels 1 to {}", highest));
  int stars = 1;
  while (rarities.LevelCap(stars) < level) ++stars;
  return stars;
}

/// Every owned hero and king gets the level and the stars that it takes; the castle keeps step.
void TrainArmy(Driver& driver, const Words& words) {
  constexpr int kWallLevelsPerHeroLevel = 4;
  constexpr int kWallLevelsPerCastleLevel = 10;
  AwaitStartUp(driver);
  const int level = words.Integer(0);
  const int stars = StarsFor(level);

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
