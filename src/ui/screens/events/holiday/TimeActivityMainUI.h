// The hub of the first generation of holidays.
#pragma once

#include "ui/screens/events/holiday/HolidayHub.h"

namespace NewYearUI {
class UI_TimeActivityMainUI;
}

class TimeActivityMainUI : public HolidayHub<NewYearUI::UI_TimeActivityMainUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "TimeActivityMainUI";
};
