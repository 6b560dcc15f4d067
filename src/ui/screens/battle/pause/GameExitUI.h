// Asks whether the player means to leave the battle, and leaves it.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GameExitUI;

class GameExitUI : public GameScreen<UI_GameExitUI> {
 public:
  static constexpr std::string_view UIName = "GameExitUI";

 private:
  void OnLoad() override;
  void Stay();
  void AbandonBattle();
  void EndEndlessRun();

  bool isInft = false;
};
