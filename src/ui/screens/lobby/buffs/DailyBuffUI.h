// Describes the boosted heroes of the week and of the day, and names tomorrow's.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_DailyBuffUI;

class DailyBuffUI : public GameScreen<UI_DailyBuffUI> {
 public:
  static constexpr std::string_view UIName = "DailyBuffUI";

 private:
  void OnLoad() override;
};
