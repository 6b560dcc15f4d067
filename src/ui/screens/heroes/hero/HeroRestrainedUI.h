// The chart of which class counters which. Its layout holds all of it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_HeroRestrainedUI;

class HeroRestrainedUI : public GameScreen<UI_HeroRestrainedUI> {
 public:
  static constexpr std::string_view UIName = "HeroRestrainedUI";

 private:
  void OnLoad() override;
};
