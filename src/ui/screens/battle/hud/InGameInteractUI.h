// Carries the king's skill button and the heroes that he strengthens. MainInGameUISystem fills and places them.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_InGameInteractUI;

class InGameInteractUI : public GameScreen<UI_InGameInteractUI> {
 public:
  static constexpr std::string_view UIName = "InGameInteractUI";
};
