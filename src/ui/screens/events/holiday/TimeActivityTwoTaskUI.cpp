#include "ui/screens/events/holiday/TimeActivityTwoTaskUI.h"

#include "views/TimeActivityTwoUI/UI_TimeActivityTwoTaskUI.h"

REGISTER_SCREEN(TimeActivityTwoTaskUI);

TimeActivityTwoTaskUI::TimeActivityTwoTaskUI()
    : HolidayTaskBoardScreen({.hubName = "TimeActivityTwoMainUI",
                              .backdrop = "Abattoir/cj_wjtz03_Abattoir",
                              .banner = "Abattoir/gw_hdrw_Abattoir",
                              .acceptsSecondHoliday = true,
                              .countsUpOnClaim = true}) {}
