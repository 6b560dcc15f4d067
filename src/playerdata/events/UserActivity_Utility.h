// When the holiday and cycle events are open, and the names that belong to each holiday. See docs/events.md.
#pragma once

#include "playerdata/events/cycle/CycleSchedule.h"
#include "playerdata/events/holiday/HolidayRegistry.h"
#include "playerdata/events/holiday/HolidaySchedule.h"
