// The screens that the holiday schedule opens.
#include "pending/Pending.h"
#include "ui/screens/events/holiday/TimeActivityMainUI.h"
#include "ui/screens/events/holiday/TimeActivityTwoMainUI.h"

PENDING void TimeActivityMainUI::Init(std::string_view) { NotBuiltYet(); }
PENDING void TimeActivityTwoMainUI::Init(std::string_view) { NotBuiltYet(); }
