// The hub of the second generation of holidays.
#pragma once

#include "kernel/ui/GameScreen.h"

class TimeActivityTwoMainUI : public UILogicBase {
 public:
  static constexpr std::string_view UIName = "TimeActivityTwoMainUI";

  void Init(std::string_view activityType);
};
