// The player's data of the holiday events. See docs/events.md.
#pragma once

#include "playerdata/events/holiday/HolidayDraws.h"
#include "playerdata/events/holiday/HolidayPacks.h"
#include "playerdata/events/holiday/HolidayPass.h"
#include "playerdata/events/holiday/HolidayPopUps.h"
#include "playerdata/events/holiday/HolidayRedDots.h"
#include "playerdata/events/holiday/HolidaySignIn.h"
#include "playerdata/events/holiday/HolidayStore.h"
#include "playerdata/events/holiday/HolidayTasks.h"
