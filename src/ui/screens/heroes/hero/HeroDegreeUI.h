// A hero's forms.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_HeroDegreeUI;

class HeroDegreeUI : public GameScreen<UI_HeroDegreeUI> {
 public:
  static constexpr std::string_view UIName = "HeroDegreeUI";

  void ShowHeroDegreeInfo(std::string_view heroID);
};
