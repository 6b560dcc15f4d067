// Tells the player that the chosen difficulty has no stages left.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_MainLevelPassTipUI;

class MainLevelPassTipUI : public GameScreen<UI_MainLevelPassTipUI> {
 public:
  static constexpr std::string_view UIName = "MainLevelPassTipUI";

 private:
  void OnLoad() override;
};
