// The player's own line in the rankings.
#pragma once

#include <string_view>

#include "playerdata/stages/FakeData.h"

namespace UserStageData_Utility {

FakeData GetLevelDatas();
/// After a win: records the stage and the battle's length, unless an earlier win ranks higher.
void SaveLevelDatas(int difficulty, std::string_view stageId);
void SetPlayerDataIcon(std::string_view iconUrl);
/// The hero whose picture stands for the player.
void SetPlayerIiconDatas(std::string_view heroId);

}  // namespace UserStageData_Utility
