// The toast. It stays shown, with an idle view, between messages.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_TopMessageUI;

class TopMessageUI : public GameScreen<UI_TopMessageUI> {
 public:
  static constexpr std::string_view UIName = "TopMessageUI";

  void ShowMessage(std::string_view info);
};
