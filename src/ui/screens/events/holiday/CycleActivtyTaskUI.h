// A third task board, the first generation's under a name of its own. Nothing registers it, so no name opens it: a
// caller makes it with ScreenRegistry::CreatUINode and places it in a screen tree itself.
#pragma once

#include "ui/screens/events/holiday/TimeActivityTaskUI.h"

class CycleActivtyTaskUI : public HolidayTaskBoard<NewYearUI::UI_TimeActivityTaskUI, HolidayOne> {
 public:
  static constexpr std::string_view UIName = "CycleActivtyTaskUI";
};
