// The pause menu of the campaign and the duel. The battle stands still while it is shown.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GamePausedUI;

class GamePausedUI : public GameScreen<UI_GamePausedUI> {
 public:
  static constexpr std::string_view UIName = "GamePausedUI";

 private:
  void OnLoad() override;
};

/// Opens the pause menu of the running battle's mode.
void ShowPauseMenu();
