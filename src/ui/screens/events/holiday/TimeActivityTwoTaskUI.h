// The task board of the second generation of holidays.
#pragma once

#include "ui/screens/events/holiday/TimeActivityTaskUI.h"

namespace TimeActivityTwoUI {
class UI_TimeActivityTwoTaskUI;
}

class TimeActivityTwoTaskUI : public HolidayTaskBoard<TimeActivityTwoUI::UI_TimeActivityTwoTaskUI, HolidayTwo> {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoTaskUI";
};
