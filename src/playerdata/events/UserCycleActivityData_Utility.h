// The player's data of the four rotating events. See docs/events.md.
#pragma once

#include "playerdata/events/cycle/CycleTurns.h"
#include "playerdata/events/cycle/Exploration.h"
#include "playerdata/events/cycle/ExplorationRules.h"
#include "playerdata/events/cycle/Pickaxes.h"
#include "playerdata/events/cycle/Sprint.h"
#include "playerdata/events/cycle/SprintRacers.h"
#include "playerdata/events/cycle/SprintRewards.h"
#include "playerdata/events/cycle/ThemeChallenge.h"
#include "playerdata/events/cycle/ThemeChests.h"
