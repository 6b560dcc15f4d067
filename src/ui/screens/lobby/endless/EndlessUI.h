// The endless mode's page.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_EndlessUI;

class EndlessUI : public GameScreen<UI_EndlessUI> {
 public:
  static constexpr std::string_view UIName = "EndlessUI";

  /// Shows the boosted heroes anew.
  void DailyRefresh();
};
