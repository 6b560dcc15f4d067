// The lobby's main page.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_CoverUI;

class CoverUI : public GameScreen<UI_CoverUI> {
 public:
  static constexpr std::string_view UIName = "CoverUI";

  /// Shows the boosted heroes anew.
  void DailyRefresh();
};
