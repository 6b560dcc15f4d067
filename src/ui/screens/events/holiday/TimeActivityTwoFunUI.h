// The pass of the second generation of holidays.
#pragma once

#include "ui/screens/events/holiday/TimeActivityFunUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoFunUI;
}

class TimeActivityTwoFunUI : public HolidayPass<TimeActivityTwoUI::UI_TimeActivityTwoFunUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoFunUI";
};
