// The pause menu of an endless run, with the rewards collected so far.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GameInftPausedUI;

class GameInftPausedUI : public GameScreen<UI_GameInftPausedUI> {
 public:
  static constexpr std::string_view UIName = "GameInftPausedUI";

 private:
  void OnLoad() override;
  void ShowRewardsSoFar();
};
