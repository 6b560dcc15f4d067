// The server's rules for stages and gears, as the stand-alone game applies them to its own save.
#pragma once

#include "services/requests/GameRequests.h"

namespace LocalRules {

StartGame_ResponeData StartStage(const std::string& levelId, int levelDegree);
Gacha_ResponeData DrawGears(int lotteryType);
UpgradeFunGear_ResponeData UpgradeGear(std::string_view uuid);

}  // namespace LocalRules
