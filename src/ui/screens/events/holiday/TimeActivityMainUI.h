// The hub of the first generation of holidays.
#pragma once

#include "kernel/ui/GameScreen.h"

class TimeActivityMainUI : public UILogicBase {
 public:
  static constexpr std::string_view UIName = "TimeActivityMainUI";

  void Init(std::string_view activityType);
};
