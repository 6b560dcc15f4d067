// The draws of kings, heroes and gears.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_DivinationUI;

class DivinationUI : public GameScreen<UI_DivinationUI> {
 public:
  static constexpr std::string_view UIName = "DivinationUI";

  enum DrawPage { kKingDraw, kHeroDraw, kGearDraw };

  /// Switches to that DrawPage.
  void JumpTypeUI(int type);
};
