// The player's heroes: the formation, levels and rarities, and the upgrades that those unlock.
#pragma once

#include "playerdata/progression/Formation.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/HeroUpgrades.h"
