#include "ui/screens/events/holiday/TimeActivityTwoFunUI.h"

#include "views/TimeActivityTwoUI/UI_TimeActivityTwoFunUI.h"

REGISTER_SCREEN(TimeActivityTwoFunUI);

TimeActivityTwoFunUI::TimeActivityTwoFunUI()
    : HolidayPassScreen({.hubName = "TimeActivityTwoMainUI",
                         .banner = "Abattoir/cj_txz01_Abattoir",
                         .backdrop = "Abattoir/gw_txz_Abattoir",
                         .acceptsSecondHoliday = true}) {}
