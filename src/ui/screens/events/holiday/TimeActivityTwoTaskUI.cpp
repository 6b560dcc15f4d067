/*
 * Registers the task board as a screen; its behaviour comes from HolidayTaskBoard.
 */
#include "ui/screens/events/holiday/TimeActivityTwoTaskUI.h"

#include "views/TimeActivityTwoUI/UI_TimeActivityTwoTaskUI.h"

REGISTER_SCREEN(TimeActivityTwoTaskUI);
