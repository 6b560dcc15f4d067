// The endless mode between battles: its seasons, and what it offers each day.
#pragma once

#include "playerdata/endless/EndlessDay.h"
#include "playerdata/endless/EndlessOffers.h"
#include "playerdata/endless/EndlessSeason.h"
