// The player's standing in one include: feature gates, tutorial flags, play counters and the day rollover.
#pragma once

#include "playerdata/features/FeatureGates.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/features/RatingPrompt.h"
#include "playerdata/time/DayRollover.h"
