// Three pages on how the gear board works.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_InGameGearHelpUI;

class InGameGearHelpUI : public GameScreen<UI_InGameGearHelpUI> {
 public:
  static constexpr std::string_view UIName = "InGameGearHelpUI";

 private:
  void OnLoad() override;
  void ShowEffect(int number);
  void TurnTo(int number);

  int nowIndex = 1;
};
