/*
 * Registers the screen, whose whole behaviour is inherited from HolidayPass.
 */
#include "ui/screens/events/holiday/TimeActivityTwoFunUI.h"

#include "views/TimeActivityTwoUI/UI_TimeActivityTwoFunUI.h"

REGISTER_SCREEN(TimeActivityTwoFunUI);
