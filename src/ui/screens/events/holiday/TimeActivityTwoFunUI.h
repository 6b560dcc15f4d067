// The pass of the second generation of holidays.
#pragma once

#include "ui/screens/events/holiday/TimeActivityFunUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoFunUI;
}

class TimeActivityTwoFunUI : public HolidayPassScreen<TimeActivityTwoUI::UI_TimeActivityTwoFunUI> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoFunUI";
  TimeActivityTwoFunUI();
};
