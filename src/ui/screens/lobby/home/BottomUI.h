// The lobby's tab bar.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_BottomUI;

class BottomUI : public GameScreen<UI_BottomUI> {
 public:
  static constexpr std::string_view UIName = "BottomUI";

  int nowTouchTabIndex = 0;
};
