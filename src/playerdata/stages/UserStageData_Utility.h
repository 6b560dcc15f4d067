// Progress through the campaign.
#pragma once

#include "playerdata/stages/DifficultyTasks.h"
#include "playerdata/stages/PlayerRanking.h"
#include "playerdata/stages/StageNotices.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/stages/StageRewards.h"
