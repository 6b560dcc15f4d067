// The hub of the second generation of holidays.
#pragma once

#include "ui/screens/events/holiday/HolidayHub.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoMainUI;
}

class TimeActivityTwoMainUI : public HolidayHub<TimeActivityTwoUI::UI_TimeActivityTwoMainUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoMainUI";
};
